/*
 * Builds KML, GPX and KMZ fixtures in memory, writes them to files, and drives a main window with
 * a fake user answering its prompts. A test makes a TWindow, opens a written fixture through it,
 * then finds tree nodes by their texts and sends mouse events to the tree's viewport. The
 * accessors ask the window anew at each call instead of keeping views or models of their own.
 */
#include "app_test_util.h"

#include "app/kml_tree_commands.h"
#include "app/kml_tree_model.h"
#include "app/kml_tree_view.h"
#include "app/list_recovery.h"
#include "app/waypoint_list_area.h"
#include "zip_builder.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

// P2's time carries an offset: 09:30 at +02:00 is 07:30 UTC. The polygon's ring repeats 9,48 as
// its fourth point, so it has three distinct corners.
QByteArray RichKml() {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2">
<Document>
  <name>Doc</name>
  <Folder>
    <name>Folder</name>
    <Placemark><name>P1</name><Snippet>Short</Snippet><description>About P1</description>
      <Point><coordinates>7.5,46.5,1200</coordinates></Point></Placemark>
    <Placemark><name>P2</name><TimeStamp><when>2024-07-14T09:30:00+02:00</when></TimeStamp>
      <Point><coordinates>7.6,46.6,1300</coordinates></Point></Placemark>
    <Placemark><name>Trail</name>
      <LineString><coordinates>7,46 7.1,46.1 7.2,46.2 7.3,46.3 7.4,46.4</coordinates></LineString></Placemark>
  </Folder>
  <Placemark><name>Track</name>
    <MultiGeometry>
      <LineString><coordinates>8,47 8.1,47.1 8.2,47.2</coordinates></LineString>
      <Point><coordinates>8.5,47.5,10</coordinates></Point>
    </MultiGeometry></Placemark>
  <Placemark><name>Area</name>
    <Polygon><outerBoundaryIs><LinearRing><coordinates>9,48 9.1,48 9.1,48.1 9,48</coordinates></LinearRing></outerBoundaryIs></Polygon></Placemark>
  <GroundOverlay><name>Overlay</name><Icon><href>a.png</href></Icon></GroundOverlay>
</Document>
</kml>
)";
}

// The second route point has neither name nor elevation, and the 40 minutes from 08:20 to 09:00
// fall between the two track segments.
QByteArray RichGpx() {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test" xmlns="http://www.topografix.com/GPX/1/1">
  <metadata><name>Trip</name></metadata>
  <wpt lat="46.5" lon="7.5"><ele>1200</ele><name>Hut</name><desc>About the hut</desc></wpt>
  <rte><name>Way</name>
    <rtept lat="46.6" lon="7.6"><ele>1300</ele><name>Pass</name></rtept>
    <rtept lat="46.7" lon="7.7"/>
  </rte>
  <trk><name>Ridge</name>
    <trkseg>
      <trkpt lat="47" lon="8"><ele>500</ele><time>2024-07-14T08:00:00Z</time></trkpt>
      <trkpt lat="47.1" lon="8.1"><ele>650.5</ele><time>2024-07-14T08:20:00Z</time></trkpt>
    </trkseg>
    <trkseg>
      <trkpt lat="47.2" lon="8.2"><ele>700</ele><time>2024-07-14T09:00:00Z</time></trkpt>
    </trkseg>
  </trk>
</gpx>
)";
}

// Longitude grows by 0.001 a point and the altitude is the point's index, so three points give
// "7.000,46,0 7.001,46,1 7.002,46,2 "; a count of zero leaves the coordinates empty.
QByteArray PathKml(int points) {
    QByteArray coords;
    for (int i = 0; i < points; ++i)
        coords += QByteArray::number(7 + i * 0.001, 'f', 3) + ",46," + QByteArray::number(i) + ' ';
    return "<kml><Document><name>Long</name><Placemark><name>Path</name><LineString><coordinates>" +
           coords + "</coordinates></LineString></Placemark></Document></kml>";
}

QByteArray KmzHolding(const QByteArray& kml) {
    ZipBuilder zip;
    zip.add("doc.kml", kml);
    return zip.build().bytes;
}

void RunUntilIdle() {
    // QTest::qWait only polls; an event loop that runs out of work blocks, and the idle
    // handler runs then.
    QEventLoop loop;
    // The timer is what ends exec; its 20 ms leave the loop time to run out of work and block
    // first.
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

QString WriteFixture(const QDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

namespace {

// The window made with $XDG_STATE_HOME set to home, which the window reads once, as made.
std::unique_ptr<TMainForm> FormWithStateHome(TPrompts& prompts, const QString& home) {
    // Asked apart from the value because qgetenv gives an empty array both for an unset variable
    // and for an empty one, and each has to be put back as it was.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    const QByteArray before = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(home));
    auto form = std::make_unique<TMainForm>(prompts);
    if (wasSet)
        qputenv("XDG_STATE_HOME", before);
    else
        qunsetenv("XDG_STATE_HOME");
    return form;
}

} // namespace

// Members are built in declaration order (ownState, prompts, form), so the folder and the prompts
// exist before the form is given them; destruction runs in reverse and frees the form first.
TWindow::TWindow(const QString& stateHome, const QList<TMessageAnswer>& startAnswers)
    : ownState(stateHome.isEmpty() ? std::make_unique<QTemporaryDir>() : nullptr),
      form(FormWithStateHome(prompts, ownState ? ownState->path() : stateHome)) {
    prompts.messageAnswers = startAnswers;
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("window not exposed");
    // The start's own work, which waits for the event loop (the recovery offer).
    QCoreApplication::processEvents();
}

QString TWindow::recoveryFolder() const {
    return form->recovery().store().folder();
}

TWindow::~TWindow() = default;

TKmlTreeView* TWindow::view() const {
    return form->kmlTree().view();
}

TKmlTreeModel* TWindow::model() const {
    return form->kmlTree().model();
}

TWaypointListArea& TWindow::list() const {
    return form->waypointList();
}

TWaypointList& TWindow::waypoints() const {
    return form->waypointList().waypoints();
}

void TWindow::open(const QString& path) {
    prompts.openAnswers.append(path);
    form->OpenKmlFile();
}

// Goes down one level per text: "Doc/Folder/P1" looks for Doc among the top rows, Folder among its
// children, then P1. Of siblings with the same text the first is taken, and a text that itself
// holds a slash cannot be found.
QModelIndex TWindow::node(const QString& path) const {
    QModelIndex at;
    for (const QString& text : path.split(u'/')) {
        QModelIndex found;
        for (int row = 0; row < model()->rowCount(at) && !found.isValid(); ++row) {
            const QModelIndex child = model()->index(row, 0, at);
            if (child.data().toString() == text)
                found = child;
        }
        if (!found.isValid())
            return {};
        at = found;
    }
    return at;
}

QStringList TWindow::topTexts() const {
    QStringList texts;
    for (int row = 0; row < model()->rowCount(); ++row)
        texts.append(model()->index(row, 0).data().toString());
    return texts;
}

QPoint TWindow::onPicture(const QModelIndex& index) const {
    // Scrolling comes first because visualRect is relative to the viewport and changes as the view
    // scrolls.
    view()->scrollTo(index);
    const QRect rect = view()->visualRect(index);
    return QPoint(rect.left() + 10, rect.center().y());
}

void TWindow::press(const QModelIndex& index, Qt::MouseButton button) const {
    QTest::mouseClick(view()->viewport(), button, Qt::NoModifier, onPicture(index));
}

void TWindow::rightClickAt(const QPoint& pos) const {
    QTest::mousePress(view()->viewport(), Qt::RightButton, Qt::NoModifier, pos);
    // The simulated press brings no menu request of its own, so one is sent by hand. sendEvent
    // returns once the request is handled, so the release comes after that.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, pos, view()->viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(view()->viewport(), &menu);
    QTest::mouseRelease(view()->viewport(), Qt::RightButton, Qt::NoModifier, pos);
}

QString TWindow::selectedText() const {
    const TKmlNodeRef ref = form->kmlTree().TreeSelected;
    // The placeholder keeps no selection distinct from a selected node whose text is empty.
    return ref.isValid() ? form->kmlTree().tree().text(ref) : QStringLiteral("(none)");
}
