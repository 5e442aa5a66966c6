// Reading one line of an SDF file's [POINTS] section. The forms, as Suunto's software and
// this program write them (other writers add fields after these, write four-digit years or
// leave the quotes off):
//
//   "WP","Name",Lat,Lon,Ele                          a route's waypoint
//   "AP","Name",Lat,Lon,Ele,Radius                   a route's alarm point (radius in metres)
//   "TP",dd.mm.yy,hh:nn.ss,Lat,Lon,Ele,Speed,Heading  a track point, local clock time
//   "MP","Name",Lat,Lon,Ele  or  "MP",dd.mm.yy,hh:nn.ss,Lat,Lon,Ele,...  a marked point
//
// Names are written between quotes without any escaping, so a name may hold quotes and
// commas of its own: it ends at the quote before the comma after which the line has exactly
// the fields of its form, when those are numbers (a point off the globe there is skipped, not
// looked for inside the name); else, as other writers add fields, at the first quote and
// comma after which the numbers of a point follow.
#pragma once

#include <QByteArrayView>

struct TSdfClock {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

struct TSdfPointLine {
    bool named = false;   // WP, AP and the named MP form: name holds the name's bytes
    bool tracked = false; // TP and the timed MP form
    bool alarm = false;   // AP
    QByteArrayView name;
    // The numbers as the file writes them, untrimmed: a point written again is written as read.
    QByteArrayView lat, lon, ele;
    QByteArrayView radius; // AP: the sixth field as written (empty when the line ends before)
    // The timed forms' clock time, when its date and time read as a real calendar time.
    bool hasTime = false;
    TSdfClock time;
};

// Reads a point line (without its line end). False when it is none of the forms, when a
// field the form needs is missing, or when a number is not a number or lies off the globe
// (latitude beyond ±90, longitude beyond ±180) or beyond any elevation: such a line is
// skipped. A date or time that does not read (31.02.99) leaves the point without a time.
bool ReadSdfPointLine(QByteArrayView line, TSdfPointLine& out);

// A number as the SDF writer reads one: blanks around it, a sign, digits with at most one
// ".", an optional exponent. value is its value; false for anything else and for a value
// that is not finite.
bool ReadSdfNumber(QByteArrayView text, double& value);

// Whether text is word (given in capitals) in any case of the ASCII letters.
bool EqualsAsciiCaseless(QByteArrayView text, const char* word);
// text without the spaces and TABs around it.
QByteArrayView TrimmedSdfBlanks(QByteArrayView text);

// Two-digit years as the watches write them: 00-79 are 2000-2079, 80-99 are 1980-1999 (the
// first Suunto wrist computers with a PC link are from the 1990s).
int SdfFullYear(int year, int digits);
