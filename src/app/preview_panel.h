// PreviewPanel: the preview of the output list beside it (plan view, elevation profile and
// the summary of the SDF header), drawn by TPreviewPicture. It is one of the list's
// observers: shown, it tells TPreviewSource each change by rows (so that it keeps what the
// change leaves alone) and works out the picture's data when it paints after a change;
// hidden, it keeps nothing. A click selects the nearest waypoint.
#pragma once

#include "preview/preview_data.h"
#include "preview_paint/preview_picture.h"
#include "sdf/sdf_format.h"
#include "waypoints/waypoint_list.h"

#include <QWidget>

class TPreviewPanel : public QWidget, private TWaypointListObserver {
    Q_OBJECT
public:
    // list must outlive the panel.
    explicit TPreviewPanel(TWaypointList& list, QWidget* parent = nullptr);
    ~TPreviewPanel() override;

    void setMode(TSdfMode mode);
    // The waypoint marked in both views, -1 for none.
    void setSelectedRow(qsizetype row);
    // A second line over the list's (the rows a thinning would leave, ascending), until it is
    // cleared or the list changes; null clears it.
    void setOverlay(std::shared_ptr<const std::vector<qsizetype>> rows);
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
    // The list's changes, as it announces them; every change makes the picture stale. The
    // rows inserted or removed go to the source once the change is done, while shown.
    void waypointsAboutToBeInserted(qsizetype firstRow, qsizetype count) override;
    void waypointsInserted() override;
    void waypointsAboutToBeRemoved(qsizetype firstRow, qsizetype count) override;
    void waypointsRemoved() override;
    // Moved waypoints keep their numbers; only the pairs that changed are worked out again.
    void waypointsAboutToBeMoved(qsizetype firstRow, qsizetype count,
                                 qsizetype destination) override;
    void waypointsMoved() override;
    void waypointsAboutToBeReordered(qsizetype firstRow, qsizetype count) override;
    void waypointsReordered() override;
    // Changed waypoints are read again; after a reset the whole list is.
    void waypointsChanged(qsizetype firstRow, qsizetype count) override;
    void listAboutToBeReset() override;
    void listReset() override;

    void listChanged();
    void refresh();

    TWaypointList& m_list;
    // The rows of the change announced and not yet done.
    qsizetype m_changeFirst = 0;
    qsizetype m_changeCount = 0;
    TPreviewSource m_source;
    TPreviewPicture m_picture;
    TSdfMode m_mode = TSdfMode::Route;
    qsizetype m_selected = -1;
    bool m_stale = true;
};
