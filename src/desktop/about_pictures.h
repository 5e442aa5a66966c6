// The pictures of the About box, painted in code so that the program carries no image files.
#pragma once

#include <QIcon>
#include <QPixmap>

QPixmap IconPicture();  // 128 x 128: a globe with a track across it
QPixmap QuillPicture(); // 48 x 30: a quill
QIcon HomePicture();
QIcon ContactPicture();
QIcon GpsUtilsPicture();
