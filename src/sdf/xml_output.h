// What the GPX and KML writers share: a buffered UTF-8 output with XML escaping, the list's
// number texts in a form every XML reader takes, times in UTC, and the clock of a track's
// points as the SDF track states it.
#pragma once

#include "sdf/list_writer.h"
#include "sdf/sdf_numbers.h"
#include "sdf/sdf_summary.h"
#include "waypoints/wpt_text.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>

#include <cstring>
#include <vector>

class TXmlOutput {
public:
    explicit TXmlOutput(QIODevice& device);

    template <size_t N> void put(const char (&s)[N]) { put(s, N - 1); }
    void put(const char* s, size_t n) {
        ensure(n);
        std::memcpy(m_p, s, n);
        m_p += n;
    }
    void put(const QByteArray& s) { put(s.constData(), size_t(s.size())); }

    // A text as element content or as an attribute value in double quotes: UTF-8, with "&",
    // "<", ">" and (in attributes) '"' as references, and CR (and, in attributes, TAB and LF)
    // as character references so that a reader's normalisation gives them back. Characters
    // XML 1.0 cannot hold (most C0 controls, unpaired surrogates, U+FFFE, U+FFFF) become
    // U+FFFD.
    void text(TWptText t) { escaped(t, false); }
    void attribute(TWptText t) { escaped(t, true); }

    // A number text of the list (ParseSdfNumber's form) as written, without the blanks around
    // it; one with an exponent, which xsd:decimal and KML's tuples do not take, with the
    // decimal point moved instead: the same digits, the same value.
    void number(TWptText t);

    // "yyyy-mm-ddThh:mm:ssZ" of a UTC clock time, the milliseconds dropped.
    void utcTime(TClockMsecs time);

    // Hands the buffer to the device; false once any write fell short.
    bool flush();
    // False once a write to the device fell short (the buffer goes out when it fills).
    bool ok() const { return m_ok; }

private:
    void ensure(size_t n) {
        if (size_t(m_buf.data() + m_buf.size() - m_p) < n)
            grow(n);
    }
    void grow(size_t n);
    void escaped(TWptText t, bool attribute);
    void escapedOne(char32_t c, bool attribute);
    void codePoint(char32_t c);

    QIODevice& m_device;
    std::vector<char> m_buf;
    char* m_p;
    bool m_ok = true;
    // The date of the last time written, asked of the calendar once a day.
    qint64 m_day = -1;
    char m_date[10] = {};
};

// The number text as TXmlOutput::number writes it.
QByteArray PlainDecimal(TWptText number);

// A track's start (local time) as the UTC clock time of its first point.
TClockMsecs UtcClockMsecsOf(const QDateTime& start);

// Whether every row of list reads as WriteSdf needs it (Lat, Lon, Ele numbers, the elevation
// within whole 64-bit numbers): the writers refuse the lists the SDF writer refuses.
bool ListReadsAsNumbers(const TWaypointList& list);

// The parts of a GPX or KML file: what comes before the route or track (given the file's
// title), the route, the track (its points' times from the SDF track's clock) and the closing
// tags. The route and the track give Ok, WriteFailed once the output fell short, or
// BadNumbers where a track's step does not fit (as in the SDF writer).
struct TXmlListForm {
    void (*header)(TXmlOutput& out, const QString& title);
    TSaveStatus (*route)(TXmlOutput& out, const TWaypointList& list, const QString& title);
    TSaveStatus (*track)(TXmlOutput& out, const TWaypointList& list, const QString& title,
                         const QDateTime& start, const TSdfSummary& summary);
    const char* footer;
};

// What the GPX and KML writers share around their parts: the lists the SDF writer refuses
// are refused (BadNumbers) before any byte is written, a track is summarised for its clock,
// and a device that did not take every byte is WriteFailed with its error string.
TSaveResult WriteXmlList(const TWaypointList& list, const TWriteSettings& settings,
                         QIODevice& device, const TXmlListForm& form);
