// An alarm point's radius: how near the wearer comes to the point before the watch sounds its
// alarm, in metres, written as a whole number into the alarm point's line of the SDF file.
//
// A radius is a whole number from kAlarmRadiusMin to kAlarmRadiusMax. A wrist GPS is good to
// some metres, so a fraction of a metre means nothing; a radius of 0 or below never sounds; and
// beyond 10 km an alarm no longer marks a point on a route (it would sound at once, most of
// the route lying inside it). Four digits also fit any integer a reader of the file may keep
// the field in (a 16-bit one too), where a text like "1e9" or "abc" reads as nothing or as a
// wrong radius. An empty radius is no radius: the writer puts its default in the file.
#pragma once

#include "core/message.h"

#include <QString>
#include <QStringView>

#include <optional>

constexpr int kAlarmRadiusMin = 1;
constexpr int kAlarmRadiusMax = 9999;

// Whether a stored radius may go into a file as it is: empty (the writer's default), or a
// radius in its plain form, ASCII digits without a leading zero ("250", not "0250" or " 250").
bool IsAlarmRadiusText(QStringView radius);

// The radius an alarm point read from a file keeps in the list: a number of metres (any
// decimal form, "050", "50.0", " 75 ") rounded half to even to a whole number in range, in
// the plain form; empty (the writer's default) for anything else ("abc", "-5", "0", "1e9").
// Other programs' files are the only source of such texts, and a radius the watch's software
// can't read must not reach a file again.
QString FileAlarmRadius(QStringView radius);

// What the edit area stores for a radius the user typed: empty stays empty; a whole number
// of metres in range, in ASCII digits or in the form of the user's locale (its digits and
// digit grouping: "1,500" in English), with blanks around it, is stored in the plain form
// ("0250 " gives "250"). Nothing for any other text ("abc", "-5", "2.5", "1e9", "10000").
std::optional<QString> TypedAlarmRadius(QStringView typed);

// The message for a typed radius that TypedAlarmRadius refuses: an error with the message
// caption and OK alone, naming the text and the range (numbers in the locale's form).
TMessage AlarmRadiusMessage(const QString& typed);
