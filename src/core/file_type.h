// Which kind of file a path names, by its extension alone: the file's content is never
// looked at here.
#pragma once

#include <QString>
#include <QStringView>

// The text from the last "." of the file name on (the dot included), its ASCII letters
// lower-cased and every other character kept as it is; empty when the file name has no
// ".". The file name is the part after the path's last "/".
QString LowerAsciiExtension(QStringView path);

enum class TFileType { Kml, Kmz, Other };

// Kml for ".kml", Kmz for ".kmz" (any case of the ASCII letters), Other for anything else.
TFileType FileTypeOf(QStringView path);
