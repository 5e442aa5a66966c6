// ISO 8601 (XML Schema) date-time texts as KML writes them, and their display.
#pragma once

#include "core/records.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

// Never fails for a text that is not a date-time (Exists stays false); throws
// EConvertError for a six-character zone whose hours or minutes are not numbers.
TDateTimeZ ParseIsoDateTime(QStringView text);
// The same over UTF-8 bytes, never throwing: a text ParseIsoDateTime refuses gives a
// default TDateTimeZ (what a file's texts hold never fails it).
TDateTimeZ ReadIsoDateTime(QByteArrayView utf8);

// The system's current offset from UTC in minutes, east positive.
qint16 LocalTimeZoneBias();

// "GMT", "GMT+2", "GMT-5:30", "GMT+0:45".
QString TimeZoneText(qint16 minutes);

// Empty when !Exists; else the date and time in the user's short formats, a space and
// TimeZoneText.
QString FormatDateTimeZ(const TDateTimeZ& value);

// Days since 1899-12-30 00:00 (fraction = time of day) <-> a clock date-time (no zone
// conversion: the result is marked Qt::UTC only as a neutral carrier).
QDateTime DaysToDateTime(double days);
double DateTimeToDays(const QDateTime& clock);
