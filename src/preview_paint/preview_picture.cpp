/*
 * Lays out and paints the summary band, the plan and the elevation profile of one prepared set of
 * data. setData, setSize and setFont each run relayout, which stores the rectangles, scales and
 * tick steps. Painting, planPoint, profilePoint and rowAt read these stored values, so a click is
 * matched against the same positions that were drawn. The selected row and the overlay do not
 * influence the layout and are simply stored. The lines are thinned again on each paint, from the
 * pixel positions of the current layout.
 */
#include "preview_paint/preview_picture.h"

#include "preview/decimate.h"
#include "preview/preview_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMargin = 8.0;
constexpr double kPlanPadding = 14.0; // room for markers and circles around the fitted path
constexpr double kTextGap = 24.0;     // between the summary's texts on a line
constexpr double kTick = 4.0;
constexpr double kMarkerRadius = 5.0;
constexpr double kMaxCircle = 100000.0; // pixels
// Above this many corners left after thinning, the plan's path is drawn with a hairline.
constexpr qsizetype kDenseLine = 4000;
// Below this many points every point of the plan gets a dot of its own.
constexpr qsizetype kDotLimit = 300;
// The smallest span the plan shows (a single point, or points on one spot): one kilometre.
constexpr double kMinPlanSpan = 1000.0 / kPreviewMetresPerDegree;

// A long polyline stroked in pieces: the stroker's cost grows faster than the number of
// points of one path, a wide pen's pieces join without a seam where they share a point.
void StrokeInPieces(QPainter& p, const QPolygonF& line) {
    constexpr qsizetype kPiece = 128;
    // Each piece takes one point more than the step, so it starts on the point where the last one
    // ended. 300 points give the pieces 0 to 128, 128 to 256 and 256 to 299.
    for (qsizetype from = 0; from + 1 < line.size(); from += kPiece) {
        const qsizetype count = std::min(kPiece + 1, line.size() - from);
        p.drawPolyline(line.constData() + from, int(count));
    }
    // A single point makes no segment and would vanish in the loop above; drawn as a point it
    // leaves a dot as wide as the pen.
    if (line.size() == 1)
        p.drawPoint(line.first());
}

// Leaves its own pen and brush set on the painter, so whatever is drawn after a marker has to set
// its own.
void Marker(QPainter& p, QPointF at, const QColor& fill, double radius) {
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(fill);
    p.drawEllipse(at, radius, radius);
}

// The summary's texts laid out on lines no wider than width.
std::vector<QStringList> SummaryLines(const QStringList& texts, const QFontMetricsF& fm,
                                      double width) {
    // Starts with one empty line, so the result has at least one line even without texts.
    std::vector<QStringList> lines(1);
    double used = 0.0;
    for (const QString& t : texts) {
        const double w = fm.horizontalAdvance(t);
        // The gap counts only between two texts: with a width of 200, two texts of 90 need 204 and
        // are split. A text wider than the whole line stays alone on its line and is not broken.
        if (!lines.back().isEmpty() && used + kTextGap + w > width) {
            lines.emplace_back();
            used = 0.0;
        }
        used += (lines.back().isEmpty() ? 0.0 : kTextGap) + w;
        lines.back().append(t);
    }
    return lines;
}

} // namespace

TPreviewPicture::TPreviewPicture() {
    relayout();
}

void TPreviewPicture::setData(std::shared_ptr<const TPreviewData> data) {
    m_data = std::move(data);
    // The selection survives new data as long as its row still exists: row 9 stays with 10 rows
    // and is dropped with 8. Otherwise planPoint would index past the end of the arrays.
    if (m_selected >= (m_data ? m_data->count : 0))
        m_selected = -1;
    relayout();
}

// The overlay is not checked against the data here. It may have been worked out for a longer list;
// overlayLine cuts it to the present count when it is drawn.
void TPreviewPicture::setOverlay(std::shared_ptr<const std::vector<qsizetype>> rows) {
    m_overlay = std::move(rows);
}

QPolygonF TPreviewPicture::overlayLine(bool plan) const {
    QPolygonF line;
    if (!m_overlay || !m_data)
        return line;
    const std::vector<qsizetype>& rows = *m_overlay;
    // The rows within the data (they are ascending, so those beyond come last).
    const qsizetype n =
        qsizetype(std::lower_bound(rows.begin(), rows.end(), m_data->count) - rows.begin());
    // k counts within the overlay's rows, not within the list: for the rows 0, 5 and 9, k = 1
    // stands for row 5. The thinning therefore works on 0 to n - 1 and yields such indices too.
    auto at = [&](qsizetype k) {
        return plan ? planPoint(rows[size_t(k)]) : profilePoint(rows[size_t(k)]);
    };
    auto project = [&](qsizetype k, double& x, double& y) {
        const QPointF q = at(k);
        x = q.x();
        y = q.y();
    };
    // The predicate marks no row here, while paintPlan marks the data's four planExtremes.
    const std::vector<qsizetype> kept =
        DecimateByPixel(n, project, [](qsizetype) { return false; });
    line.reserve(qsizetype(kept.size()));
    for (qsizetype k : kept)
        line.append(at(k));
    return line;
}

void TPreviewPicture::setSize(QSize size) {
    m_size = size;
    relayout();
}

void TPreviewPicture::setFont(const QFont& font) {
    m_font = font;
    relayout();
}

void TPreviewPicture::setSelectedRow(qsizetype row) {
    // Checked against the data held now, so the data must be set first: with no data, any row ends
    // up as -1.
    m_selected = m_data && row >= 0 && row < m_data->count ? row : -1;
}

QStringList TPreviewPicture::summaryTexts() const {
    // The order matters: no rows comes first, then a missing summary, because the summary is
    // dereferenced below.
    if (!m_data || m_data->count == 0)
        return {PreviewEmptyText()};
    if (!m_data->summary)
        return {PreviewNotNumberText()};
    QStringList texts = PreviewSummaryTexts(*m_data->summary, m_data->mode);
    // Points off the globe do not suppress the summary; the notice is added behind its values.
    if (!m_data->onGlobe)
        texts.append(PreviewOffGlobeText());
    return texts;
}

// Works from top to bottom, since each part needs the one before: the number of summary lines
// decides where the plan starts, and the profile's left margin depends on the elevation range
// chosen for its axis. Without drawable data the old scales and steps stay as they were; paint and
// rowAt do not use them then.
void TPreviewPicture::relayout() {
    const QFontMetricsF fm(m_font);
    const QRectF all(0, 0, m_size.width(), m_size.height());
    const QRectF inner = all.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // paintSummary breaks the lines again with the same font and width, so the height reserved
    // here fits the lines it draws.
    const size_t lines = SummaryLines(summaryTexts(), fm, inner.width()).size();
    m_summaryRect =
        QRectF(inner.left(), inner.top(), inner.width(), double(lines) * fm.lineSpacing());

    const double top = m_summaryRect.bottom() + kMargin;
    const double rest = std::max(0.0, inner.bottom() - top);
    // Of 500 pixels left the plan gets 300, and the profile 192 after the margin between them.
    const double planHeight = std::floor(rest * 0.6);
    m_planRect = QRectF(inner.left(), top, inner.width(), planHeight);
    m_profileRect = QRectF(inner.left(), top + planHeight + kMargin, inner.width(),
                           std::max(0.0, rest - planHeight - kMargin));
    m_planArea = m_planRect.adjusted(kPlanPadding, kPlanPadding, -kPlanPadding, -kPlanPadding);

    const TPreviewData* d = m_data.get();
    const bool drawable = d && d->drawable();
    // Plan: the same scale on both axes, the points' box centred.
    if (drawable) {
        const QRectF b = d->planBounds;
        // Widening a small span keeps the scale finite, as a single point has a box of zero width
        // and height.
        const double spanX = std::max(b.width(), kMinPlanSpan);
        const double spanY = std::max(b.height(), kMinPlanSpan);
        // The tighter direction decides: an area of 800 by 400 pixels for a box of 2 by 2 units
        // gives min(400, 200) = 200 pixels per unit. In a window too small for the padding the
        // area's size turns negative, and the scale becomes 0.
        m_planScale =
            std::max(0.0, std::min(m_planArea.width() / spanX, m_planArea.height() / spanY));
        m_planCentre = b.center();
    }

    // Profile: elevations between ticks, the distance from 0 to the end.
    if (drawable) {
        double lo = d->lowest, hi = d->highest;
        // A nearly flat list gets an axis of at least 10 m, so that small differences are not
        // blown up to full height. With both ends at 1200 the axis runs from 1195 to 1205 in steps
        // of 5.
        if (hi - lo < 10.0) {
            const double mid = (hi + lo) / 2.0;
            lo = mid - 5.0;
            hi = mid + 5.0;
        }
        // The ends are moved outwards to whole steps: 1200 to 1316 gives 116 / 4 = 29, a step of
        // 50 and an axis from 1200 to 1350.
        m_eleStep = NiceStep(hi - lo, 4);
        m_eleMin = std::floor(lo / m_eleStep) * m_eleStep;
        m_eleMax = std::ceil(hi / m_eleStep) * m_eleStep;
        m_alongMax = d->along.back();
        // A list without length takes 1000 m in place of its length, which gives a step of 200. A
        // length of 1890 m gives 378 and so a step of 500.
        m_alongStep = NiceStep(m_alongMax > 0.0 ? m_alongMax : 1000.0, 5);
    }
    // Takes the wider of the labels at the two ends of the axis, so the elevation range above must
    // be settled first.
    double labelWidth = 0.0;
    for (double v : {m_eleMin, m_eleMax})
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(PreviewElevation(v)));
    // Labels are centred on their ticks, so half a line at the top and half a distance label at
    // the right keep the outermost ones inside the profile's rectangle.
    m_profileArea = m_profileRect.adjusted(labelWidth + kTick + 4.0, fm.height() / 2.0,
                                           -fm.horizontalAdvance(QStringLiteral("00.00 km")) / 2.0,
                                           -(fm.height() + kTick + 2.0));
}

// Answers 0 when the plan has no usable scale. paintPlan tests for this before dividing by it, and
// leaves out the alarm circles and the scale bar.
double TPreviewPicture::planMetresPerPixel() const {
    return m_planScale > 0.0 ? kPreviewMetresPerDegree / m_planScale : 0.0;
}

// Does not check its argument: there must be data, and row must lie within its count.
QPointF TPreviewPicture::planPoint(qsizetype row) const {
    const TPreviewData& d = *m_data;
    const QPointF c = m_planArea.center();
    // North is up but the y of the screen grows downwards, hence the minus here against the plus
    // for x.
    return {c.x() + (d.planX[size_t(row)] - m_planCentre.x()) * m_planScale,
            c.y() - (d.planY[size_t(row)] - m_planCentre.y()) * m_planScale};
}

QPointF TPreviewPicture::profilePoint(qsizetype row) const {
    const TPreviewData& d = *m_data;
    const QRectF& a = m_profileArea;
    // Without any length, as with a single point, there is nothing to divide by and the points
    // stand in the middle of the area.
    const double x = m_alongMax > 0.0 ? a.left() + d.along[size_t(row)] / m_alongMax * a.width()
                                      : a.center().x();
    // Keeps the division valid should both ends of the axis coincide. paintProfile uses the same
    // fallback for its grid, so curve and grid lines stay in step.
    const double span = m_eleMax > m_eleMin ? m_eleMax - m_eleMin : 1.0;
    const double y = a.bottom() - (d.elevation[size_t(row)] - m_eleMin) / span * a.height();
    return {x, y};
}

QImage TPreviewPicture::render() const {
    QImage image(m_size, QImage::Format_RGB32);
    image.fill(kPreviewBackground);
    QPainter p(&image);
    paint(p);
    return image;
}

// The save and restore give the caller's painter back with its own font and pen. Without drawable
// data just the background and the summary band appear, the latter with its placeholder or notice.
void TPreviewPicture::paint(QPainter& p) const {
    p.save();
    p.setFont(m_font);
    p.fillRect(QRectF(0, 0, m_size.width(), m_size.height()), kPreviewBackground);
    paintSummary(p);
    if (m_data && m_data->drawable()) {
        paintPlan(p);
        paintProfile(p);
    }
    p.restore();
}

void TPreviewPicture::paintSummary(QPainter& p) const {
    const QFontMetricsF fm(m_font);
    p.setPen(kPreviewTextColour);
    // drawText takes the baseline, not the top edge, so the first line starts one ascent down.
    double y = m_summaryRect.top() + fm.ascent();
    for (const QStringList& line : SummaryLines(summaryTexts(), fm, m_summaryRect.width())) {
        double x = m_summaryRect.left();
        for (const QString& t : line) {
            p.drawText(QPointF(x, y), t);
            x += fm.horizontalAdvance(t) + kTextGap;
        }
        y += fm.lineSpacing();
    }
}

// Needs drawable data. The order of painting is the order of the layers: frame, alarm circles,
// path, dots, overlay, end markers, selected row, and finally the arrow and the scale bar, each
// covering what came before.
void TPreviewPicture::paintPlan(QPainter& p) const {
    const TPreviewData& d = *m_data;
    const qsizetype n = d.count;
    p.save();
    // Keeps large alarm circles from running into the summary and the profile.
    p.setClipRect(m_planRect);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(200, 200, 205), 1.0));
    p.setBrush(Qt::NoBrush);
    // Moved in by half a pixel so that the one pixel wide frame falls on whole pixels inside the
    // clip.
    p.drawRect(m_planRect.adjusted(0.5, 0.5, -0.5, -0.5));

    const double mpp = planMetresPerPixel();
    // Alarm circles to scale, under the path; those under a pixel across are left out.
    if (!d.alarms.empty() && mpp > 0.0) {
        QColor fill = kPreviewAlarmColour;
        fill.setAlpha(40);
        p.setPen(QPen(kPreviewAlarmColour, 1.0));
        p.setBrush(fill);
        for (const TPreviewAlarm& a : d.alarms) {
            // Metres become pixels: 500 m at 10 m per pixel gives a radius of 50. The test below
            // widens the plan by this radius on each side, so a circle centred outside the plan is
            // still drawn if it can reach into it.
            const double r = a.radius / mpp;
            const QPointF c = planPoint(a.row);
            // A circle far wider than the plan would only tint all of it.
            if (r < 0.5 || r > kMaxCircle || !m_planRect.adjusted(-r, -r, r, r).contains(c))
                continue;
            p.drawEllipse(c, r, r);
        }
    }

    auto project = [&](qsizetype i, double& x, double& y) {
        const QPointF q = planPoint(i);
        x = q.x();
        y = q.y();
    };
    const qsizetype* extremes = d.planExtremes;
    const std::vector<qsizetype> kept = DecimateByPixel(n, project, [extremes](qsizetype i) {
        return i == extremes[0] || i == extremes[1] || i == extremes[2] || i == extremes[3];
    });
    QPolygonF line;
    line.reserve(qsizetype(kept.size()));
    for (qsizetype i : kept)
        line.append(planPoint(i));
    p.setBrush(Qt::NoBrush);
    // Decided by the corners left after thinning, not by the length of the list: a million points
    // that fall on few pixels still get the wide pen.
    if (line.size() > kDenseLine) {
        // A scribble of this many corners covers its pixels either way; the hairline pen
        // draws it many times faster than the stroker draws a wide one.
        p.setPen(QPen(kPreviewPathColour, 0.0));
        p.drawPolyline(line);
    } else {
        p.setPen(QPen(kPreviewPathColour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        StrokeInPieces(p, line);
    }
    // Goes by the full count and draws every row, including those the thinning left out of the
    // line.
    if (n <= kDotLimit) {
        p.setPen(Qt::NoPen);
        p.setBrush(kPreviewPathColour);
        for (qsizetype i = 0; i < n; ++i)
            p.drawEllipse(planPoint(i), 2.5, 2.5);
    }
    // The line a thinning would leave, over the list's own.
    const QPolygonF overlay = overlayLine(true);
    if (!overlay.isEmpty()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kPreviewOverlayColour, overlay.size() > kDenseLine ? 0.0 : 2.0, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
        StrokeInPieces(p, overlay);
    }
    // The start is drawn before the end, so on a round trip that closes on itself the end's marker
    // lies on top. The selected row follows last and with a larger radius, so it shows over both.
    Marker(p, planPoint(0), QColor(30, 160, 60), 4.0);
    if (n > 1)
        Marker(p, planPoint(n - 1), QColor(60, 60, 60), 4.0);
    if (m_selected >= 0)
        Marker(p, planPoint(m_selected), kPreviewSelectedColour, kMarkerRadius);

    // North arrow at the top right, scale bar at the bottom left.
    const QFontMetricsF fm(m_font);
    p.setPen(QPen(kPreviewTextColour, 1.5));
    const QPointF tip(m_planRect.right() - 16.0, m_planRect.top() + 8.0);
    p.drawLine(tip, tip + QPointF(0, 22));
    p.drawLine(tip, tip + QPointF(-4, 7));
    p.drawLine(tip, tip + QPointF(4, 7));
    p.drawText(QPointF(tip.x() - 14.0 - fm.horizontalAdvance(u'N'), tip.y() + fm.ascent()),
               QStringLiteral("N"));
    if (mpp > 0.0) {
        // The bar takes at most a quarter of the plan's width: at 10 m per pixel and 1184 pixels
        // that is 2960 m, which NiceBelow lowers to 2000 m, a bar of 200 pixels.
        const double metres = NiceBelow(mpp * m_planRect.width() / 4.0);
        const double length = metres / mpp;
        const QPointF a(m_planRect.left() + 10.0, m_planRect.bottom() - 10.0);
        const QPointF b = a + QPointF(length, 0);
        p.drawLine(a, b);
        p.drawLine(a, a - QPointF(0, 5));
        p.drawLine(b, b - QPointF(0, 5));
        p.drawText(QPointF(a.x(), a.y() - 8.0), PreviewLength(metres));
    }
    p.restore();
}

void TPreviewPicture::paintProfile(QPainter& p) const {
    const TPreviewData& d = *m_data;
    const QRectF& a = m_profileArea;
    // The margins taken off in relayout can leave a tiny or even negative area in a small window,
    // where nothing sensible could be plotted.
    if (a.width() < 2.0 || a.height() < 2.0)
        return;
    const QFontMetricsF fm(m_font);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);

    // Grid, ticks and labels.
    p.setPen(QPen(kPreviewTextColour, 1.0));
    const double eleSpan = m_eleMax > m_eleMin ? m_eleMax - m_eleMin : 1.0;
    // Counted ticks: a step below the precision of huge values would never move on.
    const int eleTicks = int(std::clamp(std::round(eleSpan / m_eleStep), 0.0, 100.0));
    for (int k = 0; k <= eleTicks; ++k) {
        // Multiplied out from k and not added up, so rounding errors do not pile up along the
        // axis.
        const double v = m_eleMin + k * m_eleStep;
        const double y = a.bottom() - (v - m_eleMin) / eleSpan * a.height();
        p.setPen(QPen(QColor(225, 225, 230), 1.0));
        p.drawLine(QPointF(a.left(), y), QPointF(a.right(), y));
        p.setPen(QPen(kPreviewTextColour, 1.0));
        p.drawLine(QPointF(a.left() - kTick, y), QPointF(a.left(), y));
        const QString label = PreviewElevation(v);
        p.drawText(QPointF(a.left() - kTick - 3.0 - fm.horizontalAdvance(label),
                           y + fm.ascent() / 2.0 - 1.0),
                   label);
    }
    const double alongSpan = m_alongMax > 0.0 ? m_alongMax : 0.0;
    // Unlike the elevations, this axis ends at the true distance and not on a tick: 1890 m in
    // steps of 500 gives ticks at 0, 500, 1000 and 1500. The small addition saves the last tick
    // when a quotient such as 5 comes out just below it.
    const int alongTicks = int(std::clamp(std::floor(alongSpan / m_alongStep + 0.001), 0.0, 100.0));
    for (int k = 0; k <= alongTicks; ++k) {
        const double v = k * m_alongStep;
        const double x = alongSpan > 0.0 ? a.left() + v / alongSpan * a.width() : a.left();
        p.drawLine(QPointF(x, a.bottom()), QPointF(x, a.bottom() + kTick));
        const QString label = PreviewLength(v);
        p.drawText(
            QPointF(x - fm.horizontalAdvance(label) / 2.0, a.bottom() + kTick + 1.0 + fm.ascent()),
            label);
    }
    p.drawLine(a.bottomLeft(), a.bottomRight());
    p.drawLine(a.bottomLeft(), a.topLeft());

    // The curve, thinned per column, filled down to the axis.
    auto project = [&](qsizetype i, double& x, double& y) {
        const QPointF q = profilePoint(i);
        x = q.x();
        y = q.y();
    };
    const std::vector<qsizetype> kept = DecimateByColumn(d.count, project);
    QPolygonF curve;
    curve.reserve(qsizetype(kept.size()) + 2);
    for (qsizetype i : kept)
        curve.append(profilePoint(i));
    // The filled shape is the curve closed by two corners on the axis, below its last and its
    // first point. It needs a curve with at least one point. It is filled without a pen, and the
    // curve is stroked afterwards, so its sides and bottom get no outline.
    QPolygonF area = curve;
    area.append(QPointF(curve.last().x(), a.bottom()));
    area.append(QPointF(curve.first().x(), a.bottom()));
    QColor fill = kPreviewPathColour;
    fill.setAlpha(50);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(area);
    p.setPen(QPen(kPreviewPathColour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    StrokeInPieces(p, curve);
    const QPolygonF overlay = overlayLine(false);
    if (!overlay.isEmpty()) {
        p.setPen(QPen(kPreviewOverlayColour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        StrokeInPieces(p, overlay);
    }

    // The dashed line spans the full height, so the row can be found even where its marker sits in
    // a dense part of the curve.
    if (m_selected >= 0) {
        const QPointF s = profilePoint(m_selected);
        p.setPen(QPen(kPreviewSelectedColour, 1.0, Qt::DashLine));
        p.drawLine(QPointF(s.x(), a.top()), QPointF(s.x(), a.bottom()));
        Marker(p, s, kPreviewSelectedColour, kMarkerRadius);
    }
    p.restore();
}

// Tests the whole rectangles, not just the plotted areas, so clicks in the padding or on the axis
// labels count as well.
qsizetype TPreviewPicture::rowAt(QPointF pos) const {
    if (!m_data || !m_data->drawable())
        return -1;
    const TPreviewData& d = *m_data;
    if (m_planRect.contains(pos)) {
        // Nearest on the screen: a linear scan, once per click.
        qsizetype best = 0;
        // A negative value means that no row was measured yet. Squared distances are enough for
        // comparing, and with equal ones the first row wins.
        double bestD = -1.0;
        for (qsizetype i = 0; i < d.count; ++i) {
            const QPointF q = planPoint(i);
            const double dx = q.x() - pos.x();
            const double dy = q.y() - pos.y();
            const double dist = dx * dx + dy * dy;
            if (bestD < 0.0 || dist < bestD) {
                bestD = dist;
                best = i;
            }
        }
        return best;
    }
    if (m_profileRect.contains(pos) && m_profileArea.width() > 0.0) {
        // The distance under the pointer; the rows are in order of it.
        const double target =
            std::clamp((pos.x() - m_profileArea.left()) / m_profileArea.width(), 0.0, 1.0) *
            m_alongMax;
        // Finds the first row at or beyond the target; the step back below then picks the nearer
        // neighbour. With distances 0, 100 and 250 and a target of 160 it finds row 2, but 60 to
        // row 1 is less than 90, so row 1 is returned. A tie goes to the earlier row.
        const auto it = std::lower_bound(d.along.begin(), d.along.end(), target);
        qsizetype row = qsizetype(it - d.along.begin());
        if (row >= d.count)
            row = d.count - 1;
        if (row > 0 && target - d.along[size_t(row - 1)] <= d.along[size_t(row)] - target)
            --row;
        return row;
    }
    return -1;
}
