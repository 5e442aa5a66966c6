// The window's preview: PreviewPanel beside the waypoint list, hidden at start, and "Show
// preview" (PreviewBt) in the "+" menu that shows and hides it. The window grows by the
// panel's width (and shrinks back) so the list keeps its room. The panel follows the list
// itself; the area tells it the mode and the selection, and selects what a click in it names.
#pragma once

#include <QObject>

class QAction;
class QBoxLayout;
class QMenu;
class QWidget;
class TPreviewPanel;
class TWaypointListArea;

class TPreviewArea : public QObject {
    Q_OBJECT
public:
    // Puts the panel at the end of row (the window's row of areas) and PreviewBt, after a
    // separator, at the end of menu. keepWidth is the part of the row that keeps its width
    // when the panel comes.
    TPreviewArea(TWaypointListArea& list, QMenu* menu, QBoxLayout* row, QWidget* keepWidth);

    TPreviewPanel* PreviewPanel = nullptr;
    QAction* PreviewBt = nullptr;

    void PreviewBtClick(bool shown);

private:
    QBoxLayout* m_row;
    QWidget* m_keepWidth;
    int m_growth = 0; // pixels the window grew when the panel was shown
};
