// The named entities that HTML descriptions are read with, as numeric character references.
#pragma once

#include <QStringView>

#include <array>
#include <string_view>

struct THtmlEntity {
    std::u16string_view Name; // "&" and ";" included
    int Code;                 // the decimal code of the "&#...;" reference that replaces it
};

// In the order the reading has always used; the first row with a matching name wins.
extern const std::array<THtmlEntity, 134> HtmlEntityTable;

// The code of the first row whose name equals text (letter case significant), or -1.
int HtmlEntityCode(QStringView text);
