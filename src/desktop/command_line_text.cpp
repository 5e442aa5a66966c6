/*
 * Turns Windows command lines and association templates into a program path and a parameter text.
 * ExtractProgramPath and BuildLaunchCommand both expand %NAME% references and look up a program
 * named without a folder through FindInSystemFolders. They differ when that lookup fails: the
 * first returns the bare name, the second leaves Program empty. In BuildLaunchCommand the
 * expansion comes before the document is inserted, so percent signs in a document's name are never
 * taken for references.
 */
#include "desktop/command_line_text.h"

#include <QProcessEnvironment>

namespace {

// Windows' buffer for an expanded text holds 1024 characters with the terminating zero.
constexpr qsizetype MaxExpandedLength = 1023;

// A colon counts too, so a drive-relative name such as "c:app.exe" is not looked up in the system
// folders.
bool HasFolderPart(const QString& path) {
    return path.contains(u'\\') || path.contains(u'/') || path.contains(u':');
}

// These are Windows paths, so a folder written with backslashes is joined with one; a folder
// given in '/' form (as a test or another platform may name it) keeps its own separator.
QString JoinFolder(const QString& folder, const QString& name) {
    if (folder.endsWith(u'\\') || folder.endsWith(u'/'))
        return folder + name;
    const QChar sep = folder.contains(u'/') && !folder.contains(u'\\') ? u'/' : u'\\';
    return folder + sep + name;
}

QString Quoted(const QString& text) {
    QString q = text;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

} // namespace

TEnvironmentLookup ProcessEnvironment() {
    // The returned function holds its own copy of the environment, so later changes to the process
    // environment don't show in it.
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    return [env](const QString& name) -> std::optional<QString> {
        // An exact match goes first; the slower scan without regard to case runs only when there
        // is none.
        if (env.contains(name))
            return env.value(name);
        for (const QString& key : env.keys()) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return env.value(key);
        }
        return std::nullopt;
    };
}

QString ExpandEnvironmentText(const QString& Text, const TEnvironmentLookup& env) {
    QString out;
    qsizetype i = 0;
    const qsizetype n = Text.size();
    while (i < n) {
        // Checked on every pass so that a long text stops early instead of being expanded to its
        // end.
        if (out.size() > MaxExpandedLength)
            return Text;
        if (Text[i] != u'%') {
            out += Text[i++];
            continue;
        }
        const qsizetype close = Text.indexOf(u'%', i + 1);
        // A '%' with no partner is plain text, which is how the "%1" of a simple template comes
        // through the expansion unchanged.
        if (close < 0) {
            out += QStringView(Text).mid(i);
            break;
        }
        const QString name = Text.mid(i + 1, close - i - 1);
        const std::optional<QString> value =
            name.isEmpty() ? std::nullopt : std::optional<QString>(env(name));
        if (value) {
            out += *value;
            i = close + 1;
        } else {
            // As Windows does: an unknown reference stays, and its closing '%' may open the
            // next one ("%1 %PATH%").
            out += u'%' + name;
            i = close;
        }
    }
    // The last piece added has not been measured by the loop. The length counts before trimming:
    // 1023 characters pass, 1024 return Text as it came.
    if (out.size() > MaxExpandedLength)
        return Text;
    return out.trimmed();
}

QString ExpandEnvironmentText(const QString& Text) {
    return ExpandEnvironmentText(Text, ProcessEnvironment());
}

QString FindInSystemFolders(const QString& FileName, const TSystemFolders& folders) {
    if (FileName.isEmpty())
        return {};
    // The order matters: a file present in both folders is reported from the system folder.
    for (const QString& folder : {folders.SystemFolder(), folders.WindowsFolder()}) {
        if (folder.isEmpty())
            continue;
        const QString path = JoinFolder(folder, FileName);
        if (folders.FileExists(path))
            return path;
    }
    return {};
}

QString ExtractProgramPath(const QString& CommandLine, const TSystemFolders& folders,
                           const TEnvironmentLookup& env) {
    const QString s = CommandLine.trimmed().toLower();
    const qsizetype dot = s.indexOf(u'.');
    if (dot < 0)
        return {};
    QString program;
    // The search starts at the first dot, so blanks in the folder names before it don't end the
    // program: "C:\My Apps\App.exe" /x gives c:\my apps\app.exe.
    const qsizetype space = s.indexOf(u' ', dot);
    if (space >= 0) {
        program = s.left(space);
    } else {
        // With no blank after the dot, a closing quote ends the program, and text stuck to that
        // quote is left out.
        const qsizetype quote = s.indexOf(u'"', dot);
        program = quote >= 0 ? s.left(quote + 1) : s;
    }
    program.remove(u'"');
    if (program.isEmpty())
        return {};
    // References are looked up in lower case here because the line was lowered first; the lookup
    // from ProcessEnvironment copes with that.
    program = ExpandEnvironmentText(program, env);
    if (HasFolderPart(program))
        return program;
    const QString found = FindInSystemFolders(program, folders);
    return found.isEmpty() ? program : found;
}

namespace {

// Puts Document in place of the first placeholder (|1 after the '%' became '|') and drops
// the others. `p` is the first placeholder's position.
QString FillPlaceholders(const QString& params, qsizetype p, const QString& document) {
    const qsizetype n = params.size();
    // The placeholder reaches up to the next quote, or else the next blank, or else the end. That
    // delimiter is not skipped, so the quote closing "|1" is copied after the document.
    qsizetype cutEnd = params.indexOf(u'"', p + 1);
    if (cutEnd < 0) {
        cutEnd = params.indexOf(u' ', p + 1);
        if (cutEnd < 0)
            cutEnd = n;
    }
    QString out = params.left(p) + document;
    // The document is not searched for further placeholders: a '|' in a file name or an
    // address is the user's, not the template's.
    const qsizetype documentEnd = out.size();
    bool quoteAhead = true; // false once a search found no further quote
    qsizetype k = cutEnd;
    while (k < n) {
        if (params[k] != u'|') {
            out += params[k++];
            continue;
        }
        // A later placeholder is removed together with its quotes. With /o "|1" "|2" the loop has
        // copied the quote before |2 when it gets here; the search runs through the closing quote
        // and the chop below takes back the opening one, leaving /o "document" and a blank.
        qsizetype stop = quoteAhead ? params.indexOf(u'"', k + 1) : -1;
        if (stop >= 0) {
            ++stop; // through the quote
        } else {
            quoteAhead = false;
            stop = params.indexOf(u' ', k + 1);
            if (stop < 0)
                stop = n;
        }
        // The size test keeps a quote that belongs to the document itself from being chopped.
        if (out.size() > documentEnd && out.back() == u'"')
            out.chop(1);
        k = stop;
    }
    return out;
}

} // namespace

void BuildLaunchCommand(const QString& CommandTemplate, const QString& Document, QString& Program,
                        QString& Parameters, const TSystemFolders& folders,
                        const TEnvironmentLookup& env) {
    const QString t = ExpandEnvironmentText(CommandTemplate, env);
    Program.clear();
    Parameters.clear();
    const qsizetype exe = t.indexOf(QStringLiteral(".exe"), 0, Qt::CaseInsensitive);
    if (exe >= 0) {
        // The name must end right after ".exe", at a quote or at a blank. Otherwise Program and
        // Parameters both stay empty.
        const qsizetype end = exe + 4;
        if (end == t.size()) {
            Program = t;
        } else if (t[end] == u'"' || t[end] == u' ') {
            Program = t.left(end);
            if (Program.startsWith(u'"'))
                Program.remove(0, 1);
            Parameters = t.mid(end + 1);
        }
    }
    // A bare name found in neither folder becomes empty while Parameters may still be filled, so
    // callers must test Program.
    if (!HasFolderPart(Program))
        Program = FindInSystemFolders(Program, folders).trimmed();
    Parameters = Parameters.trimmed().replace(u'%', u'|');

    if (!Parameters.isEmpty()) {
        const qsizetype p = Parameters.indexOf(u'|');
        // A template with arguments but no placeholder, such as app.exe /open, gets the document
        // appended: /open "document".
        if (p < 0) {
            if (!Parameters.endsWith(u' '))
                Parameters += u' ';
            Parameters += Quoted(Document);
        } else {
            Parameters = FillPlaceholders(Parameters, p, Document);
        }
        Parameters = Parameters.trimmed();
    }
    if (Parameters.isEmpty() && !Program.isEmpty())
        Parameters = Document;
    // With no usable template, a document that is itself an .exe becomes the program and runs
    // without parameters.
    if (Parameters.isEmpty() && Program.isEmpty() &&
        Document.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        Program = Document;
}
