// The preview's picture of the output list, painted with QPainter on any device (a widget,
// a QImage): the summary on top, the plan view (north up, scale bar, alarm circles to scale)
// and the elevation profile (distance along the list against elevation, with ticks and
// labels) below it, the selected waypoint marked in both. Long lists are thinned per pixel
// column before they are drawn (DecimateByColumn), so a million points paint in a few
// milliseconds; the data is worked out once per change of the list (PreparePreview).
#pragma once

#include "preview/preview_data.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;

// The colours the picture uses; tests look for them.
inline const QColor kPreviewBackground{255, 255, 255};
inline const QColor kPreviewPathColour{30, 90, 200};
inline const QColor kPreviewSelectedColour{220, 20, 60};
inline const QColor kPreviewAlarmColour{230, 130, 0};
inline const QColor kPreviewTextColour{40, 40, 40};
inline const QColor kPreviewOverlayColour{200, 0, 120};

class TPreviewPicture {
public:
    TPreviewPicture();

    // The data drawn (shared with whoever prepared it; none draws the empty placeholder).
    void setData(std::shared_ptr<const TPreviewData> data);
    const TPreviewData* data() const { return m_data.get(); }
    void setSize(QSize size);
    QSize size() const { return m_size; }
    void setFont(const QFont& font);
    // The row marked in both views, or -1 for none.
    void setSelectedRow(qsizetype row);
    qsizetype selectedRow() const { return m_selected; }

    // A second line drawn over the list's in both views: the rows given (ascending), as a
    // thinning would leave them; none (or null) for no overlay. Rows beyond the data are
    // left out.
    void setOverlay(std::shared_ptr<const std::vector<qsizetype>> rows);
    const std::vector<qsizetype>* overlay() const { return m_overlay.get(); }

    // Paints the whole picture into the rectangle (0, 0, size()).
    void paint(QPainter& painter) const;
    // The same into a new image of size().
    QImage render() const;

    // The row nearest to a position in the plan or the profile, or -1 for a position outside
    // both (or nothing drawn).
    qsizetype rowAt(QPointF pos) const;

    // Where the parts lie: the summary band, the box the plan's points are fitted into
    // (centred, same scale on both axes), the profile's plotting area (the axes on its left
    // and bottom edges).
    QRectF summaryRect() const { return m_summaryRect; }
    QRectF planArea() const { return m_planArea; }
    QRectF profileArea() const { return m_profileArea; }
    // A row's position in the plan and in the profile.
    QPointF planPoint(qsizetype row) const;
    QPointF profilePoint(qsizetype row) const;
    // Metres per pixel of the plan.
    double planMetresPerPixel() const;
    // The texts of the summary band, in order.
    QStringList summaryTexts() const;

private:
    void relayout();
    void paintSummary(QPainter& p) const;
    void paintPlan(QPainter& p) const;
    void paintProfile(QPainter& p) const;
    // The overlay's rows within the data, thinned to what the pixels show of them.
    QPolygonF overlayLine(bool plan) const;

    std::shared_ptr<const TPreviewData> m_data;
    std::shared_ptr<const std::vector<qsizetype>> m_overlay;
    QSize m_size{1200, 800};
    QFont m_font;
    qsizetype m_selected = -1;

    // Layout, from size, font and data.
    QRectF m_summaryRect;
    QRectF m_planRect;
    QRectF m_planArea;
    QRectF m_profileRect;
    QRectF m_profileArea;
    double m_planScale = 1.0; // pixels per unit of the plan (a degree of latitude)
    QPointF m_planCentre;     // plan units at the centre of m_planArea
    double m_alongMax = 0.0;
    double m_eleMin = 0.0, m_eleMax = 1.0, m_eleStep = 1.0;
    double m_alongStep = 1.0;
};
