// The pictures of the program: ItemImages (the 13 node pictures both trees share), the
// pictures of the KML tree's popup menu (PopupImages) and those of buttons and menus.
#pragma once

#include "doc/kml_tree.h"

#include <QIcon>

// Node pictures, 16 x 16 design:
//  0 blue globe (document)          1 folder                        2 yellow pushpin (point)
//  3 green dots joined by lines     4 walking figure (track)        5 frame with blue cross-hair
//  6 two small dots, green and red  7 question mark in a circle     8 pale blue-white square
//  9 the same with a white lower-right corner                       10 blue polygon with handles
// 11 stacked green rectangles (overlays)                            12 building (3D model)
QIcon ItemImage(TNodeImage image);

// Popup pictures: 0 expand, 1 contract, 2 count, 3 add.
constexpr int PopupImageCount = 4;
QIcon PopupImage(int index);

enum class TButtonPicture {
    About,        // AboutBt
    KmlOptions,   // KmlOptionsBt
    OpenGe,       // OpenGeBt
    LoadMyPlaces, // LoadMyPlacesBt
    Help,         // HelpImage, 32 x 32
    Program,      // the window's icon
};
QIcon ButtonPicture(TButtonPicture which);
