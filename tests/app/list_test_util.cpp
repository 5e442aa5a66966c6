/*
 * Fills the waypoint list and drives it as a user would, so that tests can set up rows, act on
 * them and read back what is left. Rows become model indexes through ListNode, and indexes become
 * viewport points for clicks and drops. The drop helpers ask the view whether it takes the drag
 * before they drop, and pass on a refusal as false.
 */
#include "list_test_util.h"

#include "app/kml_tree_model.h"
#include "app/kml_tree_view.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"

#include <QMimeData>

#include <memory>

// The third name (i = 2) gets "46.52", "7.27" and "1220".
void FillList(TWindow& w, const QStringList& names) {
    for (int i = 0; i < names.size(); ++i)
        w.waypoints().appendPoint(QString::number(46.5 + i * 0.01, 'f', 2),
                                  QString::number(7.25 + i * (i % 2 ? 0.02 : 0.01), 'f', 2),
                                  names[i], QString::number(1200 + i * 10));
    // The points went straight into the model, so the count is refreshed here, once after the
    // last.
    w.list().UpdateWaypointCount();
}

QStringList ListNames(const TWindow& w) {
    QStringList out;
    for (qsizetype row = 0; row < w.waypoints().count(); ++row)
        out.append(w.waypoints().name(row));
    return out;
}

QStringList Letters(const QString& s) {
    QStringList out;
    for (const QChar c : s)
        out.append(QString(c));
    return out;
}

QModelIndex ListNode(const TWindow& w, int row, int line) {
    const QModelIndex top = w.list().model()->waypointIndex(row);
    return line < 0 ? top : top.model()->index(line, 0, top);
}

QPoint OnPicture(const TWindow& w, const QModelIndex& node) {
    // Without the scroll, a row outside the viewport would give a point that no click can reach.
    w.list().SuuntoTree->scrollTo(node);
    const QRect r = w.list().SuuntoTree->visualRect(node);
    return QPoint(r.left() + 10, r.center().y());
}

void ClickRow(const TWindow& w, int row, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(w.list().SuuntoTree->viewport(), Qt::LeftButton, modifiers,
                      OnPicture(w, ListNode(w, row)));
}

QList<qsizetype> SelectedRows(const TWindow& w) {
    const TRowSet rows = w.list().selectedRows();
    return QList<qsizetype>(rows.begin(), rows.end());
}

void SelectRows(const TWindow& w, const QList<int>& rows) {
    w.list().SuuntoTree->selectionModel()->clear();
    // Select adds to the selection, so the rows pile up and the last one ends as the current row.
    for (int row : rows)
        w.list().SuuntoTree->selectionModel()->setCurrentIndex(ListNode(w, row),
                                                               QItemSelectionModel::Select);
}

bool Activate(TWindow& w) {
    w.form->activateWindow();
    return QTest::qWaitForWindowActive(w.form.get());
}

void ListKey(const TWindow& w, Qt::Key k, Qt::KeyboardModifiers modifiers) {
    w.list().SuuntoTree->setFocus();
    QTest::keyClick(w.list().SuuntoTree, k, modifiers);
}

// Nothing is scrolled here, unlike in OnPicture: the node must already be in view.
QPoint DropPoint(const TWindow& w, const QModelIndex& node, TAt part) {
    const QRect r = w.list().SuuntoTree->visualRect(node);
    return QPoint(r.left() + 10, part == TAt::Upper ? r.top() + 2 : r.bottom() - 2);
}

// This is below the rows only while the list is short enough to leave the bottom of the viewport
// free.
QPoint BelowTheRows(const TWindow& w) {
    return QPoint(30, w.list().SuuntoTree->viewport()->height() - 5);
}

bool DropOwnRows(const TWindow& w, const QPoint& pos) {
    TSuuntoTreeView* v = w.list().SuuntoTree;
    std::unique_ptr<QMimeData> data(v->rowsMimeData());
    if (!v->dragMoveAt(v, data.get(), pos))
        return false;
    return v->dropAt(v, data.get(), pos);
}

bool DropKmlNode(const TWindow& w, const QModelIndex& node, const QPoint& pos,
                 Qt::KeyboardModifiers modifiers) {
    // The drop handlers can work from the tree's current node, so it is set before the move.
    w.view()->setCurrentIndex(node);
    std::unique_ptr<QMimeData> data(w.model()->mimeData({node}));
    TSuuntoTreeView* v = w.list().SuuntoTree;
    if (!v->dragMoveAt(w.view(), data.get(), pos, modifiers))
        return false;
    return v->dropAt(w.view(), data.get(), pos, modifiers);
}
