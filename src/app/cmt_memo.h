// CmtMemo, the read-only information strip under the KML tree. Its tag tells its state:
// 0 the grey placeholder "Additional information...", 1 the details of a KML item in black.
#pragma once

#include <QPlainTextEdit>

class TCmtMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TCmtMemo(QWidget* parent = nullptr);

    int tag() const { return m_tag; }
    // The text as it was given (lines broken by CR LF), "" in the placeholder state.
    QString infoText() const { return m_info; }

    void ShowPlaceholder();
    void ShowInfo(const QString& text);
    // The height that shows two whole lines of its font (at least the designed 25 pixels).
    int twoLineHeight() const;

private:
    void setTextColor(const QColor& color);
    int m_tag = 0;
    QString m_info;
};
