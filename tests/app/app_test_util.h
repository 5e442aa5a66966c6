// Fixtures and helpers shared by the window tests.
#pragma once

#include "app/main_form.h"
#include "fake_prompts.h"

#include <QByteArray>
#include <QDir>
#include <QModelIndex>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TKmlTreeModel;
class TKmlTreeView;
class TWaypointListArea;

// A document with a folder (two point placemarks, one with a snippet and a description, one
// with a time, and a path of 5 points), a multi-geometry track (a path of 3 points and a
// point), a polygon of 4 points and a ground overlay.
QByteArray RichKml();
// A GPX 1.1 document "Trip": a waypoint "Hut", a route "Way" of two points (the first named
// "Pass") and a track "Ridge" of two segments (two points and one), with elevations and times.
QByteArray RichGpx();
// A document holding one path of `points` points.
QByteArray PathKml(int points);
// A KMZ archive holding `kml` as doc.kml at its root.
QByteArray KmzHolding(const QByteArray& kml);

// Runs the event loop until it has waited for events once (the window's idle moment).
void RunUntilIdle();

QString WriteFixture(const QDir& dir, const QString& name, const QByteArray& bytes);

// The window with a fake user, shown (offscreen) so that its views lay out their rows. Its
// list's recovery files go to stateHome/trailbeam (as $XDG_STATE_HOME gives the program's),
// by default in a temporary folder of its own that goes with it: no window sees another's
// files, nor the user's.
struct TWindow {
    std::unique_ptr<QTemporaryDir> ownState;
    TFakePrompts prompts;
    std::unique_ptr<TMainForm> form;

    // startAnswers: the fake user's answers to the questions of the start (the recovery
    // offer), given before the window is shown.
    explicit TWindow(const QString& stateHome = {}, const QList<TMessageAnswer>& startAnswers = {});
    ~TWindow();
    // The folder of the list's recovery files.
    QString recoveryFolder() const;
    TKmlTreeView* view() const;
    TKmlTreeModel* model() const;
    // The output list with its edit area, and the list it shows.
    TWaypointListArea& list() const;
    TWaypointList& waypoints() const;
    template <class T> T* child(const char* name) const {
        return form->findChild<T*>(QLatin1String(name));
    }
    // Opens path through the open dialog.
    void open(const QString& path);
    // The node at a path of texts ("Doc/Folder/P1"), invalid when there is none.
    QModelIndex node(const QString& path) const;
    QStringList topTexts() const;
    // A point on the node's picture (made visible first).
    QPoint onPicture(const QModelIndex& index) const;
    void press(const QModelIndex& index, Qt::MouseButton button = Qt::LeftButton) const;
    // A right-click at pos of the tree's viewport, as the platform delivers it: the press,
    // then the context-menu request.
    void rightClickAt(const QPoint& pos) const;
    QString selectedText() const;
};
