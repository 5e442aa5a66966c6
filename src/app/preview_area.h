// The window's preview: PreviewPanel beside the waypoint list, hidden at start, and two
// controls that show and hide it and always agree: the check box PreviewCheck ("Preview")
// beside the list's route/track choice, and "Show preview" (PreviewBt) in the "+" menu, with
// Ctrl+P. The window grows by the panel's width (and shrinks back) so the list keeps its room.
// The panel follows the list itself; the area tells it the mode and the selection, and
// selects what a click in it names.
#pragma once

#include <QObject>

class QAction;
class QBoxLayout;
class QCheckBox;
class QMenu;
class QWidget;
class TPreviewPanel;
class TWaypointListArea;

class TPreviewArea : public QObject {
    Q_OBJECT
public:
    // Puts the panel at the end of row (the window's row of areas), PreviewCheck on the list's
    // SelPanel and PreviewBt, after a separator, at the end of menu. keepWidth is the part of
    // the row that keeps its width when the panel comes.
    TPreviewArea(TWaypointListArea& list, QMenu* menu, QBoxLayout* row, QWidget* keepWidth);

    TPreviewPanel* PreviewPanel = nullptr;
    QCheckBox* PreviewCheck = nullptr;
    QAction* PreviewBt = nullptr;

    void PreviewBtClick(bool shown);

private:
    // The row marked in the panel is the list's selected one, also after rows before it came
    // or went, moved or were reordered (which moves the selection without telling anyone).
    void showSelection();

    TWaypointListArea& m_list;
    QBoxLayout* m_row;
    QWidget* m_keepWidth;
    int m_growth = 0; // pixels the window grew when the panel was shown
};
