#include "kml/kml_open.h"

#include "kml/kml_parser.h"
#include "kml/kml_text.h"
#include "kmz/zip_directory.h"
#include "kmz/zip_extract.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString directoryMessage(int code) {
    switch (code) {
    case 1:
        return QStringLiteral("KMZ file not found");
    case 2:
        return QStringLiteral("Cannot open KMZ file");
    case 3:
        return QStringLiteral("KMZ structure error");
    default:
        return {};
    }
}

QString extractMessage(int code) {
    switch (code) {
    case ExtractArchiveNotFound:
        return QStringLiteral("KMZ file not found");
    case ExtractNoEntry:
        return QStringLiteral("Information about the file to extract not found");
    case ExtractCannotOpen:
        return QStringLiteral("Cannot open KMZ file");
    case ExtractUnknownHeader:
        return QStringLiteral("Unknown KMZ header");
    case ExtractNotAFile:
        return QStringLiteral("Not a valid file");
    case ExtractMethodUnsupported:
        return QStringLiteral("Compression method not supported");
    case ExtractCannotCreate:
        return QStringLiteral("Cannot create output file");
    case ExtractCannotDecompress:
        return QStringLiteral("Cannot decompress file");
    case ExtractCrcError:
        return QStringLiteral("CRC error");
    default:
        return {};
    }
}

QString lowerAsciiExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    QString ext = name.mid(dot);
    for (QChar& c : ext) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return ext;
}

void error(TOpenOutcome& outcome, const QString& text) {
    outcome.messages.append(TOpenMessage{text, IconError});
}

} // namespace

// The KML document of an archive is its first root-level ".kml" entry; documents in folders
// of the archive are not considered.
bool ExtractKmlFromKmz(const QString& path, QString& workPath, QList<TOpenMessage>& messages) {
    workPath.clear();
    QList<TZipFileInfo> entries;
    const int dirResult = ReadZipDirectory(path, entries);
    const TZipFileInfo* chosen = nullptr;
    if (dirResult == 0) {
        for (const TZipFileInfo& e : entries) {
            if (e.Path == u"\\" && lowerAsciiExtension(e.Name) == u".kml") {
                chosen = &e;
                break;
            }
        }
    } else if (const QString m = directoryMessage(dirResult); !m.isEmpty()) {
        messages.append(TOpenMessage{m, IconError});
    }
    if (!chosen) {
        messages.append(TOpenMessage{QStringLiteral("KML file not found."), IconError});
        return false;
    }
    const int result = ExtractZipEntryToWorkFile(path, chosen, workPath);
    if (result != ExtractOk) {
        if (const QString m = extractMessage(result); !m.isEmpty())
            messages.append(TOpenMessage{m, IconError});
        workPath.clear();
        return false;
    }
    return true;
}

TOpenOutcome OpenKmlPath(const QString& path, KmlTree& tree) {
    TOpenOutcome outcome;
    FreeKmlItems(tree);

    const QString ext = lowerAsciiExtension(path);
    QString textPath;
    bool isWorkFile = false;
    if (ext == u".kml") {
        textPath = path;
    } else if (ext == u".kmz") {
        outcome.recognised = true;
        if (!ExtractKmlFromKmz(path, textPath, outcome.messages))
            return outcome;
        isWorkFile = true;
    } else {
        return outcome;
    }
    outcome.recognised = true;

    KmlLines lines;
    const int loadResult = LoadKmlLines(textPath, lines);
    if (isWorkFile)
        QFile::remove(textPath);
    if (loadResult == -2) {
        error(outcome, QStringLiteral("Text encoding not supported"));
    } else if (loadResult == -1) {
        error(outcome, QStringLiteral("Cannot open file"));
    } else if (loadResult == 0) {
        const int parseResult = ParseKml(lines, tree);
        outcome.parseResult = parseResult;
        if (parseResult == ParseNotXml)
            error(outcome, QStringLiteral("Selected file is not a valid XML file."));
        else if (parseResult == ParseNoItems)
            outcome.messages.append(
                TOpenMessage{QStringLiteral("No items found."), IconInformation});
    }
    return outcome;
}
