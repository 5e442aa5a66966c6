// A text as the waypoint list stores it: one byte per character (Latin-1) when every
// character fits, which is the rule for coordinates and nearly every name, else UTF-16.
// It is a view: it stays valid until the waypoint it belongs to changes or goes.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

class TWptText {
public:
    constexpr TWptText() = default;
    TWptText(QLatin1StringView s) : m_data(s.data()), m_size(s.size()) {}
    TWptText(QStringView s) : m_data(s.utf16()), m_size(s.size()), m_wide(true) {}
    TWptText(const QString& s) : TWptText(QStringView(s)) {}

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    bool isWide() const { return m_wide; }
    char16_t at(qsizetype i) const {
        return m_wide ? static_cast<const char16_t*>(m_data)[i]
                      : char16_t(static_cast<const unsigned char*>(m_data)[i]);
    }
    // Only for the form the text is in.
    QLatin1StringView latin1() const {
        return QLatin1StringView(static_cast<const char*>(m_data), m_size);
    }
    QStringView utf16() const { return QStringView(static_cast<const char16_t*>(m_data), m_size); }

    TWptText mid(qsizetype pos, qsizetype len) const {
        TWptText t = *this;
        t.m_data = static_cast<const char*>(m_data) + pos * (m_wide ? 2 : 1);
        t.m_size = len;
        return t;
    }

    QString toString() const { return m_wide ? utf16().toString() : QString(latin1()); }

    friend bool operator==(const TWptText& a, const TWptText& b) {
        if (a.m_size != b.m_size)
            return false;
        for (qsizetype i = 0; i < a.m_size; ++i) {
            if (a.at(i) != b.at(i))
                return false;
        }
        return true;
    }

private:
    const void* m_data = nullptr;
    qsizetype m_size = 0;
    bool m_wide = false;
};
