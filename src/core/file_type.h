// Which kind of file a path names, by its extension alone: the file's content is never
// looked at here.
#pragma once

#include <QString>
#include <QStringView>

// The text from the last "." of the file name on (the dot included), its ASCII letters
// lower-cased and every other character kept as it is; empty when the file name has no
// ".". The file name is the part after the path's last "/".
QString LowerAsciiExtension(QStringView path);

// The types of file the program opens; Other for every other file.
enum class TFileType { Kml, Kmz, Gpx, Sdf, Other };

// Kml for ".kml", Kmz for ".kmz", Gpx for ".gpx", Sdf for ".sdf" (any case of the ASCII
// letters), Other for anything else.
TFileType FileTypeOf(QStringView path);

// The extension of a type as the program writes it: ".kml", ".kmz", ".gpx", ".sdf"; empty for
// Other.
QString ExtensionOf(TFileType type);
