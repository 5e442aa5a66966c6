/*
 * Reads freedesktop key files and turns an application entry into a command. ReadKeyFile and
 * ParseKeyFile keep the values raw, ReadDesktopEntry picks the fields and undoes their string
 * escapes, and ParseExecLine then splits the Exec text and replaces its field codes. The escapes
 * must be undone exactly once and before the splitting, because quoting inside Exec is a second
 * layer with backslashes of its own.
 */
#include "desktop/desktop_entry.h"

#include <QFile>

namespace {

constexpr qint64 MaxKeyFileSize = 1024 * 1024;

bool IsTrue(const QString& raw) {
    return raw.trimmed() == QLatin1String("true");
}

// Splits at unquoted blanks and undoes the quoting; false on an open quote.
bool SplitArguments(const QString& exec, QStringList& args) {
    QString current;
    bool inArgument = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuotes) {
            if (c == u'"') {
                inQuotes = false;
            } else if (c == u'\\' && i + 1 < exec.size() &&
                       QStringView(u"\"`$\\").contains(exec[i + 1])) {
                current += exec[++i];
            } else {
                current += c;
            }
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            // The flag, not the text collected, decides whether an argument exists, so a quoted ""
            // counts as an empty argument while a run of blanks adds nothing.
            if (inArgument)
                args.append(current);
            current.clear();
            inArgument = false;
        } else if (c == u'"') {
            inQuotes = true;
            inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
    }
    // args may already hold the arguments before the open quote; the caller must discard them on
    // false.
    if (inQuotes)
        return false;
    if (inArgument)
        args.append(current);
    return true;
}

} // namespace

TKeyFile ParseKeyFile(const QByteArray& text) {
    TKeyFile file;
    QHash<QString, QString>* group = nullptr;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            // A group name seen again continues the same group. Adding a group can move the others
            // within the hash, so the pointer is valid only until the next header, where it is set
            // anew.
            group = &file[QString::fromUtf8(line.mid(1, line.size() - 2))];
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // This skips lines before the first header, lines without '=' and lines with nothing
        // before it.
        if (group == nullptr || eq <= 0)
            continue;
        const QString key = QString::fromUtf8(line.left(eq).trimmed());
        if (!group->contains(key))
            group->insert(key, QString::fromUtf8(line.mid(eq + 1).trimmed()));
    }
    return file;
}

TKeyFile ReadKeyFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxKeyFileSize)
        return {};
    // The limit is repeated here so that a file growing after the size test still can't deliver
    // more than 1 MiB.
    return ParseKeyFile(f.read(MaxKeyFileSize));
}

QString UnescapeValue(const QString& raw) {
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // A backslash at the very end has nothing to escape and stays as it is.
        if (raw[i] != u'\\' || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        const QChar next = raw[++i];
        switch (next.unicode()) {
        case 's':
            out += u' ';
            break;
        case 'n':
            out += u'\n';
            break;
        case 't':
            out += u'\t';
            break;
        case 'r':
            out += u'\r';
            break;
        case '\\':
            out += u'\\';
            break;
        // An unknown escape keeps both characters, so "\d" stays "\d".
        default:
            out += u'\\';
            out += next;
        }
    }
    return out;
}

// Splitting goes before unescaping, item by item: "a\;b;c;" gives "a;b" and "c", and the empty
// item after the last ';' is removed.
QStringList SplitListValue(const QString& raw) {
    QStringList items;
    QString current;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == u'\\' && i + 1 < raw.size() && raw[i + 1] == u';') {
            current += u';';
            ++i;
        } else if (raw[i] == u'\\' && i + 1 < raw.size()) {
            // Kept for UnescapeValue, so that "\\;" stays a backslash before a separator.
            current += raw[i];
            current += raw[++i];
        } else if (raw[i] == u';') {
            items.append(UnescapeValue(current));
            current.clear();
        } else {
            current += raw[i];
        }
    }
    items.append(UnescapeValue(current));
    items.removeAll(QString());
    return items;
}

bool ReadDesktopEntry(const QString& path, const QString& id, TDesktopEntry& entry) {
    const TKeyFile file = ReadKeyFile(path);
    const auto group = file.constFind(QStringLiteral("Desktop Entry"));
    if (group == file.cend() || group->value(QStringLiteral("Type")).trimmed() != "Application")
        return false;
    // Clears what an earlier entry left in a reused object. The false return above leaves entry
    // untouched. A hidden entry still returns true, so the caller has to look at the flag.
    entry = TDesktopEntry();
    entry.id = id;
    entry.path = path;
    entry.name = UnescapeValue(group->value(QStringLiteral("Name")));
    entry.icon = UnescapeValue(group->value(QStringLiteral("Icon")));
    // Only the first layer goes here: four backslashes in the file become two, and inside quotes
    // SplitArguments makes them one.
    entry.exec = UnescapeValue(group->value(QStringLiteral("Exec")));
    entry.workingFolder = UnescapeValue(group->value(QStringLiteral("Path")));
    entry.mimeTypes = SplitListValue(group->value(QStringLiteral("MimeType")));
    entry.hidden = IsTrue(group->value(QStringLiteral("Hidden")));
    return true;
}

QStringList ParseExecLine(const QString& exec, const TDesktopEntry& entry) {
    QStringList raw;
    if (!SplitArguments(exec, raw))
        return {};
    QStringList args;
    for (const QString& arg : raw) {
        // Only a "%i" standing alone can become two arguments; within a longer argument the code
        // is dropped below. Without an icon it yields nothing.
        if (arg == QLatin1String("%i")) {
            if (!entry.icon.isEmpty())
                args << QStringLiteral("--icon") << entry.icon;
            continue;
        }
        QString out;
        // Tells an argument emptied by a dropped code from one that was written empty: "%U"
        // vanishes, "--file=%f" stays as "--file=", and a quoted "" is kept.
        bool dropped = false;
        for (qsizetype i = 0; i < arg.size(); ++i) {
            if (arg[i] != u'%') {
                out += arg[i];
                continue;
            }
            // A '%' at the end of an argument has no code, which makes the whole line invalid.
            if (++i == arg.size())
                return {};
            switch (arg[i].unicode()) {
            case '%':
                out += u'%';
                break;
            case 'c':
                // The name is inserted after the splitting, so blanks or quotes in it can't break
                // it into several arguments.
                out += entry.name;
                break;
            case 'k':
                out += entry.path;
                break;
            case 'f':
            case 'F':
            case 'u':
            case 'U':
            case 'd':
            case 'D':
            case 'n':
            case 'N':
            case 'v':
            case 'm':
            case 'i':
                dropped = true;
                break;
            default:
                return {};
            }
        }
        // An argument that was only a file code ("%U") goes with the file list it stood for.
        if (!(dropped && out.isEmpty()))
            args.append(out);
    }
    // The first argument is the program, so an empty one leaves nothing to start.
    if (args.isEmpty() || args.first().isEmpty())
        return {};
    return args;
}
