#include "core/file_type.h"

QString LowerAsciiExtension(QStringView path) {
    const QStringView name = path.sliced(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    // Only A-Z fold: a letter such as the Kelvin sign, which Unicode folds to "k", must not
    // make a file look like KML.
    QString ext = name.sliced(dot).toString();
    for (QChar& c : ext) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return ext;
}

QString ExtensionOf(TFileType type) {
    switch (type) {
    case TFileType::Kml:
        return QStringLiteral(".kml");
    case TFileType::Kmz:
        return QStringLiteral(".kmz");
    case TFileType::Gpx:
        return QStringLiteral(".gpx");
    case TFileType::Sdf:
        return QStringLiteral(".sdf");
    case TFileType::Other:
        break;
    }
    return {};
}

TFileType FileTypeOf(QStringView path) {
    const QString ext = LowerAsciiExtension(path);
    for (const TFileType type : {TFileType::Kml, TFileType::Kmz, TFileType::Gpx, TFileType::Sdf}) {
        if (ext == ExtensionOf(type))
            return type;
    }
    return TFileType::Other;
}
