// The points an add operation leaves out because they have no place on the globe (their
// latitude or longitude is not a number or lies beyond +-90 or +-180 degrees): how many, and
// the first few with their texts as the file has them, for the one message of the add.
#pragma once

#include "core/message.h"
#include "core/records.h"

#include <QString>
#include <QStringList>

#include <optional>

// Whether the item's point lies on the globe (IsGlobeCoordinate of its Lat and Lon).
bool IsItemOnGlobe(const TKmlItem& item);

class TOffGlobePoints {
public:
    // The points the message names; the others are counted.
    static constexpr int kNamed = 3;

    // One point left out, named name.
    void add(const QString& name, const TCoord& point);
    // Every point of a path that lies off the globe (points.offGlobe()).
    void addPathPoints(const TPointList& points);

    qsizetype count() const { return m_count; }
    // "2 points lie off the globe and were left out: Point 3 (100, 13.5); Point 7 (?, 4)",
    // "; ..." after the named ones when there are more.
    // Nothing when no point was left out.
    std::optional<TMessage> message() const;

private:
    qsizetype m_count = 0;
    QStringList m_named;
};
