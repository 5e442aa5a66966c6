#include "waypoints/off_globe_points.h"

#include "core/globe_coordinate.h"

#include <QCoreApplication>

#include <limits>

namespace {

// A text of the file as the message shows it: "?" for none, a long one cut (a garbled
// coordinate text may run on for pages).
QString Shown(const QString& text, qsizetype longest) {
    if (text.isEmpty())
        return QStringLiteral("?");
    if (text.size() <= longest)
        return text;
    return text.left(longest) + QStringLiteral("...");
}

} // namespace

bool IsItemOnGlobe(const TKmlItem& item) {
    return IsGlobeCoordinate(QStringView(item.Point.Lat), QStringView(item.Point.Lon));
}

void TOffGlobePoints::add(const QString& name, const TCoord& point) {
    if (m_named.size() < kNamed)
        m_named.append(QStringLiteral("%1 (%2, %3)")
                           .arg(Shown(name, 60), Shown(point.Lat, 24), Shown(point.Lon, 24)));
    ++m_count;
}

void TOffGlobePoints::addPathPoints(const TPointList& points) {
    const std::vector<qsizetype>& off = points.offGlobe();
    for (size_t k = 0; k < off.size() && m_named.size() < kNamed; ++k) {
        const qsizetype i = off[k];
        const QString own = points.name(i);
        add(own.isEmpty() ? RtePointName(i + 1) : own, points.coord(i));
        --m_count;
    }
    m_count += qsizetype(off.size());
}

std::optional<TMessage> TOffGlobePoints::message() const {
    if (m_count == 0)
        return std::nullopt;
    QString list = m_named.join(QStringLiteral("; "));
    if (m_count > m_named.size())
        list += QStringLiteral("; ...");
    // English has its own sentence for one point; the translations' plural forms take %n
    // (counted in int by Qt).
    const int count = int(qMin<qsizetype>(m_count, std::numeric_limits<int>::max()));
    const QString text =
        count == 1
            ? QCoreApplication::translate("Waypoints",
                                          "1 point lies off the globe and was left out: %1")
                  .arg(list)
            : QCoreApplication::translate(
                  "Waypoints", "%n points lie off the globe and were left out: %1", nullptr, count)
                  .arg(list);
    return InformationMessage(text);
}
