// PreviewPanel: the preview of the output list beside it (plan view, elevation profile and
// the summary of the SDF header), drawn by TPreviewPicture. Shown, it follows the list through
// its model's signals (TPreviewSource keeps what a change leaves alone) and works out the
// picture's data when it paints after a change; hidden, it keeps nothing. A click selects
// the nearest waypoint.
#pragma once

#include "preview/preview_data.h"
#include "preview_paint/preview_picture.h"
#include "sdf/sdf_format.h"

#include <QWidget>

class TWaypointListModel;

class TPreviewPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPreviewPanel(const TWaypointListModel& model, QWidget* parent = nullptr);

    void setMode(TSdfMode mode);
    // The waypoint marked in both views, -1 for none.
    void setSelectedRow(qsizetype row);
    // Whether the panel is still reading a change of the list (and shows the picture from
    // before it).
    bool isReading() const { return m_stale; }
    // The picture as the panel paints it (its data brought up to date first, which a hidden
    // panel leaves until it is shown).
    const TPreviewPicture& picture();

    QSize sizeHint() const override { return QSize(480, 416); }
    QSize minimumSizeHint() const override { return QSize(240, 240); }

Q_SIGNALS:
    // A click in the plan or the profile, with the row of the waypoint nearest to it.
    void rowClicked(qsizetype row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void listChanged();
    void refresh();

    const TWaypointListModel& m_model;
    TPreviewSource m_source;
    TPreviewPicture m_picture;
    TSdfMode m_mode = TSdfMode::Route;
    qsizetype m_selected = -1;
    bool m_stale = true;
};
