#include "cli/tree_output.h"

#include "core/iso8601.h"

#include <QByteArray>

#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The two characters a tree line writes for a backslash, TAB, LF or CR; null for any other.
const char* TreeEscape(char16_t c) {
    switch (c) {
    case u'\\':
        return "\\\\";
    case u'\t':
        return "\\t";
    case u'\n':
        return "\\n";
    case u'\r':
        return "\\r";
    default:
        return nullptr;
    }
}

void AppendDecimal(std::string& out, qint64 n) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, size_t(end - digits));
}

// Collects output and hands it to the device in large pieces. A plain byte string: a tree
// line is appended a character at a time, and QByteArray checks more on each append.
class Sink {
public:
    explicit Sink(QIODevice& out) : m_out(out) { m_buf.reserve(kChunk + 4096); }
    ~Sink() { flush(); }
    void add(const QByteArray& b) { add(b.constData(), b.size()); }
    void add(const char* s) { add(s, qsizetype(std::strlen(s))); }
    void add(const char* s, qsizetype n) {
        m_buf.append(s, size_t(n));
        maybeFlush();
    }
    void add(char c) { m_buf.push_back(c); }
    void add(QStringView s) { add(s.toUtf8()); }
    void addNumber(qint64 n) { AppendDecimal(m_buf, n); }
    // A tree line's text: escaped as EscapeTreeText does and in UTF-8, straight into the
    // buffer when it is ASCII (as nearly every node text is).
    void addEscaped(QStringView s) {
        for (QChar c : s) {
            if (c.unicode() >= 0x80) {
                add(QStringView(EscapeTreeText(s)));
                return;
            }
        }
        for (QChar c : s) {
            if (const char* escape = TreeEscape(c.unicode()))
                m_buf.append(escape, 2);
            else
                m_buf.push_back(char(c.unicode()));
        }
        maybeFlush();
    }
    // The same for a Latin-1 text: its upper half takes two UTF-8 bytes. A text with none of
    // those and nothing to escape (every coordinate text) goes in as it is.
    void addEscaped(QLatin1StringView s) {
        bool plain = true;
        for (const char b : s) {
            const auto c = static_cast<unsigned char>(b);
            if (c >= 0x80 || TreeEscape(c)) {
                plain = false;
                break;
            }
        }
        if (plain) {
            m_buf.append(s.data(), size_t(s.size()));
            maybeFlush();
            return;
        }
        for (const char b : s) {
            const auto c = static_cast<unsigned char>(b);
            if (const char* escape = TreeEscape(c)) {
                m_buf.append(escape, 2);
            } else if (c < 0x80) {
                m_buf.push_back(char(c));
            } else {
                m_buf.push_back(char(0xC0 | (c >> 6)));
                m_buf.push_back(char(0x80 | (c & 0x3F)));
            }
        }
        maybeFlush();
    }
    void addRtePointName(qint64 number) {
        char name[kRtePointNameSize];
        m_buf.append(name, size_t(WriteRtePointName(name, quint64(number))));
    }
    void flush() {
        if (!m_buf.empty())
            m_out.write(m_buf.data(), qint64(m_buf.size()));
        m_buf.clear();
    }

private:
    static constexpr size_t kChunk = 1 << 20;
    void maybeFlush() {
        if (m_buf.size() >= kChunk)
            flush();
    }
    QIODevice& m_out;
    std::string m_buf;
};

void addJsonString(Sink& sink, QStringView s) {
    QString esc;
    esc.reserve(s.size() + 2);
    esc.append(u'"');
    for (QChar c : s) {
        switch (c.unicode()) {
        case u'"':
            esc.append(u"\\\"");
            break;
        case u'\\':
            esc.append(u"\\\\");
            break;
        case u'\n':
            esc.append(u"\\n");
            break;
        case u'\r':
            esc.append(u"\\r");
            break;
        case u'\t':
            esc.append(u"\\t");
            break;
        default:
            if (c.unicode() < 0x20 || c.isSurrogate()) {
                // Lone surrogates would not survive UTF-8; escaping keeps every unit.
                esc.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
            } else {
                esc.append(c);
            }
        }
    }
    esc.append(u'"');
    sink.add(QStringView(esc));
}

void addTime(Sink& sink, const char* key, const TDateTimeZ& t) {
    sink.add(key);
    if (!t.Exists) {
        sink.add("{\"Exists\": false}");
        return;
    }
    sink.add("{\"Exists\": true, \"DateTime\": ");
    addJsonString(sink,
                  DaysToDateTime(t.DateTime).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
    sink.add(", \"TimeZone\": ");
    sink.addNumber(t.TimeZone);
    sink.add('}');
}

void addItem(Sink& sink, const TKmlItem& it) {
    sink.add("{\"Name\": ");
    addJsonString(sink, it.Name);
    sink.add(", \"Description\": ");
    addJsonString(sink, it.Description);
    sink.add(", \"Snippet\": ");
    addJsonString(sink, it.Snippet);
    sink.add(", \"Open\": ");
    addJsonString(sink, it.Open);
    sink.add(", \"Visibility\": ");
    addJsonString(sink, it.Visibility);
    sink.add(", \"StyleUrl\": ");
    addJsonString(sink, it.StyleUrl);
    sink.add(", \"Kind\": ");
    addJsonString(sink, KindName(it.Kind));
    sink.add(", \"Point\": {\"Lat\": ");
    addJsonString(sink, it.Point.Lat);
    sink.add(", \"Lon\": ");
    addJsonString(sink, it.Point.Lon);
    sink.add(", \"Alt\": ");
    addJsonString(sink, it.Point.Alt);
    sink.add('}');
    addTime(sink, ", \"TimeWhen\": ", it.Time.TimeWhen);
    addTime(sink, ", \"TimeBegin\": ", it.Time.TimeBegin);
    addTime(sink, ", \"TimeEnd\": ", it.Time.TimeEnd);
    sink.add(", \"DataSet\": ");
    if (it.DataSet)
        sink.addNumber(it.DataSet->count());
    else
        sink.add("null");
    sink.add('}');
}

} // namespace

QString EscapeTreeText(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (const char* escape = TreeEscape(c.unicode()))
            out.append(QLatin1StringView(escape, 2));
        else
            out.append(c);
    }
    return out;
}

void WriteTreeLines(const TKmlTree& tree, QIODevice& out) {
    Sink sink(out);
    // Iterative pre-order walk: documents nest deeply and paths hold millions of points.
    // The line's path ("1.2.3") is one buffer that each level extends and cuts back.
    struct Frame {
        TKmlNodeRef ref;
        qint64 next;
        qsizetype pathSize; // the parent's path, with its "." when it has one
    };
    std::vector<Frame> stack;
    stack.push_back({TKmlNodeRef{}, 0, 0});
    std::string path;
    // The kind names as bytes, made once each.
    std::array<QByteArray, 256> kindNames;
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next >= tree.childCount(top.ref)) {
            stack.pop_back();
            continue;
        }
        const qint64 row = top.next++;
        const TKmlNodeRef node = tree.child(top.ref, row);
        path.resize(size_t(top.pathSize));
        AppendDecimal(path, row + 1);
        sink.add(path.data(), qsizetype(path.size()));
        sink.add('\t');
        sink.addNumber(int(tree.image(node)));
        sink.add('\t');
        if (tree.hasItem(node)) {
            QByteArray& kind = kindNames[size_t(tree.kind(node))];
            if (kind.isEmpty())
                kind = KindName(tree.kind(node)).toLatin1();
            sink.add(kind);
        } else {
            sink.add('-');
        }
        sink.add('\t');
        // Derived nodes (four in five lines of a long path) are written from the point
        // list's own texts.
        TKmlTree::TDerivedText derived;
        if (!tree.derivedText(node, derived))
            sink.addEscaped(tree.text(node));
        else if (derived.pointNumber > 0)
            sink.addRtePointName(derived.pointNumber);
        else {
            sink.addEscaped(derived.prefix);
            sink.addEscaped(derived.text);
        }
        sink.add('\n');
        if (tree.childCount(node) > 0) {
            path.push_back('.');
            stack.push_back({node, 0, qsizetype(path.size())});
        }
    }
}

void WriteTreeJson(const TKmlTree& tree, std::optional<TParseStatus> result, QIODevice& out) {
    Sink sink(out);
    sink.add("{\"result\": ");
    if (result)
        sink.addNumber(int(*result)); // the status's documented number
    else
        sink.add("null");
    sink.add(", \"nodes\": [");
    struct Frame {
        TKmlNodeRef ref;
        qint64 next;
    };
    std::vector<Frame> stack;
    stack.push_back({TKmlNodeRef{}, 0});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next >= tree.childCount(top.ref)) {
            stack.pop_back();
            sink.add(stack.empty() ? "]" : "]}");
            continue;
        }
        const qint64 row = top.next++;
        if (row > 0)
            sink.add(", ");
        const TKmlNodeRef node = tree.child(top.ref, row);
        sink.add("{\"text\": ");
        addJsonString(sink, tree.text(node));
        sink.add(", \"image\": ");
        sink.addNumber(int(tree.image(node)));
        sink.add(", \"kind\": ");
        if (tree.hasItem(node)) {
            addJsonString(sink, KindName(tree.kind(node)));
            sink.add(", \"item\": ");
            addItem(sink, tree.item(node));
        } else {
            sink.add("null, \"item\": null");
        }
        sink.add(", \"children\": [");
        stack.push_back({node, 0});
    }
    sink.add("}\n");
}
