// The undo history of the waypoint list. Every edit the window makes comes back from the
// list's operations as one step (a TListEdit, or null when nothing changed); the history
// keeps the last kUndoLimit of them on a QUndoStack, and names, enables and runs the list
// menu's "Undo ..." and "Redo ..." entries, whose keys (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y) work
// wherever the focus is in the window, but for the text fields, which undo their own typing.
//
// A step that finds the list not as it left it (changed past the history) takes nothing back
// and the history is cleared: its older steps could not be taken back either.
#pragma once

#include "waypoints/list_operations.h"

#include <QObject>
#include <QUndoStack>

class QAction;
class QWidget;

class TListUndo : public QObject {
    Q_OBJECT
public:
    // undoCmd and redoCmd are the menu's entries; keys is the widget whose window their keys
    // work in. list must outlive the history.
    TListUndo(TWaypointList& list, QAction* undoCmd, QAction* redoCmd, QWidget* keys,
              QObject* parent = nullptr);
    ~TListUndo() override;

    // The step of a change the list has made, named text ("delete of 12 waypoints"; the
    // step's own text when empty). Nothing for null.
    void push(TListEditPtr edit, const QString& text = {});
    void undo();
    void redo();
    // Forgets every step (the list was replaced, the window closes).
    void clear();
    // The list as it is now is saved: the history's clean state.
    void setClean() { m_stack.setClean(); }
    const QUndoStack& stack() const { return m_stack; }

Q_SIGNALS:
    // An undo or redo ran (or found the list changed past it, and the history was cleared).
    void listRestored();

private:
    friend class TListStep;
    void showTexts();

    TWaypointList& m_list;
    QUndoStack m_stack;
    QAction* m_undoCmd;
    QAction* m_redoCmd;
    bool m_failed = false; // set by a step that could not run
};
