// The pictures of the About box, painted in code so that the program carries no image files.
#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

// The program's picture, a globe with a track across it: the About box shows it, and the
// installed icons (PNG and SVG) are rendered from the same painting.
constexpr int IconPictureSize = 128;
// Paints it into the square (0, 0)-(128, 128) of p's coordinates; scale p for other sizes.
void PaintIconPicture(QPainter& p);
QPixmap IconPicture();  // 128 x 128, antialiased
QPixmap QuillPicture(); // 48 x 30: a quill
QIcon HomePicture();
QIcon ContactPicture();
QIcon GpsUtilsPicture();
