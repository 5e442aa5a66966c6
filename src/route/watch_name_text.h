// One name as the watch file can carry it. The file's route lines hold each name between
// double quotes in a comma-separated line of Windows-1252 bytes, so a name that holds a
// double quote, a comma or a control character breaks its line for other readers, and a
// character the code page lacks would come out as "?". Such a name is written converted:
//
// - `"` becomes `'`; `,` becomes `.` between two digits (a decimal comma: "1,5 km") and `;`
//   elsewhere; every run of control characters (TAB, CR, LF, the other C0 and C1 codes,
//   DEL, the line and paragraph separators) becomes one space.
// - A character outside Windows-1252 is transliterated to Latin letters with ICU: Chinese
//   characters to pinyin without tone marks ("Han-Latin; Latin-ASCII", syllables apart and a
//   space from neighbouring letters), other scripts with "Any-Latin" (Cyrillic by ISO 9);
//   what that leaves outside the code page goes through "Latin-ASCII" (`ń` to `n`, `Ŝ` to
//   `S`). The name is taken in Unicode's composed form first, so an `e` with a combining
//   accent is the `é` the code page has.
// - What has no transliteration: combining marks, joiners, variation selectors and modifier
//   letters and symbols (emoji skin tones) are dropped; a flag's regional indicator letters become
//   the capital letters they stand for; any other character becomes its Unicode name in lower case
//   between brackets
//   ("🍺" gives "[beer mug]"), or "[U+XXXX]" when it has none (private use, unassigned, a
//   lone surrogate). Never "?", which would make different names equal.
//
// Characters the code page has are never touched: é, ü, ß, € and “ ” stay.
#pragma once

#include "waypoints/wpt_text.h"

#include <QHash>
#include <QString>
#include <QStringView>

// True when the name goes into the file as it is: every character in Windows-1252 and none
// a double quote, comma or control character.
bool FitsWatchFile(TWptText name);

// Converts names that do not fit. ICU's transliterators are made on the first name that
// needs one (once per thread), and transliterated pieces are remembered (lists repeat
// them: "北京 1", "北京 2"...). Time is linear in the name's length. One converter is for one
// thread.
class TWatchNameConverter {
public:
    // The name as the file carries it; a name that fits comes back unchanged.
    QString convert(QStringView name);

private:
    struct TIcu;
    // The Latin text for a piece of characters outside the code page.
    const QString& transliterated(QStringView piece, bool han);
    static TIcu& icu();

    QHash<QString, QString> m_pieces; // piece -> its text, before the replacements
};

// The file's title as the route file's header carries it (its NAME line, the route's name on
// the watch): characters outside the code page transliterated and control characters
// replaced as in a name, so that a title in Chinese is not "???" and a line feed in a file
// name cannot start a header line of its own. The header's line has no fields, so `"` and
// `,` stay; a title that fits comes back unchanged.
QString WatchTitle(QStringView title);
