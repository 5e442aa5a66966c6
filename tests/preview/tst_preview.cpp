// The preview picture: the summary is the writer's, the plan and the profile put the points
// where they belong, long lists keep their extremes, clicks find the nearest row.
#include "open/open_file.h"
#include "preview/decimate.h"
#include "preview/preview_data.h"
#include "preview/preview_text.h"
#include "preview_paint/preview_picture.h"
#include "sdf/sdf_summary.h"
#include "sdf/sdf_writer.h"
#include "waypoints/waypoint_add.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

struct TPt {
    TPt(const char* lat_, const char* lon_, const char* ele_, qint16 type_ = 0,
        const char* radius_ = "")
        : lat(lat_), lon(lon_), ele(ele_), type(type_), radius(radius_) {}
    QString lat, lon, ele;
    qint16 type = 0;
    QString radius;
};
using TPts = QList<TPt>;

void fill(TWaypointList& list, const TPts& points) {
    int i = 0;
    for (const TPt& p : points) {
        TWpt w;
        w.Name = QStringLiteral("P%1").arg(++i);
        w.Lat = p.lat;
        w.Lon = p.lon;
        w.Ele = p.ele;
        w.PointType = p.type;
        w.Radius = p.radius;
        list.append(w);
    }
}

QByteArray header(const QByteArray& file, const char* key) {
    for (const QByteArray& line : file.split('\n')) {
        const QByteArray l = line.trimmed();
        if (l.startsWith(QByteArray(key) + '='))
            return l.mid(qsizetype(qstrlen(key)) + 1);
    }
    return "<none>";
}

std::shared_ptr<const TPreviewData> prepared(const TWaypointList& list,
                                             TSdfMode mode = TSdfMode::Route) {
    return std::make_shared<const TPreviewData>(PreparePreview(list, mode));
}

// The square of 0.01 degrees around (0, 0): south-west, north-west, north-east, south-east and
// back to the start.
TPts square() {
    return {{"-0.005", "-0.005", "0"},
            {"0.005", "-0.005", "0"},
            {"0.005", "0.005", "0"},
            {"-0.005", "0.005", "0"},
            {"-0.005", "-0.005", "0"}};
}

bool isBackground(const QImage& image, QPoint at) {
    return image.pixelColor(at) == kPreviewBackground;
}

// Within d pixels of at, a pixel of the path's colour (anti-aliased edges aside).
bool pathNear(const QImage& image, QPointF at, int d) {
    const QPoint c = at.toPoint();
    for (int y = c.y() - d; y <= c.y() + d; ++y)
        for (int x = c.x() - d; x <= c.x() + d; ++x)
            if (image.rect().contains(x, y) && image.pixelColor(x, y) == kPreviewPathColour)
                return true;
    return false;
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void summaryIsTheHeader_data();
    void summaryIsTheHeader();
    void placeholders();
    void hostileNumbers_data();
    void hostileNumbers();
    void lengths_data();
    void lengths();
    void squareCorners();
    void selectedMarker();
    void overlayDrawsTheThinnedLine();
    void alarmRadiusToScale();
    void decimationKeepsRunExtremes();
    void planThinningKeepsOutermost();
    void millionPointsKeepExtremes();
    void clickSelectsNearest();
    void acrossTheDateLine();
    void sourceFollowsChanges();
    void warmsInSlices();
    void everyCorpusFile();
};

// Distance, ascent, descent, lowest and highest (and a track's duration) read as the header of
// the file that the same list saves states them.
void TestPreview::summaryIsTheHeader_data() {
    QTest::addColumn<TPts>("points");
    QTest::newRow("flat") << TPts{
        {"46.5", "7.25", "500"}, {"46.51", "7.27", "500"}, {"46.52", "7.3", "500"}};
    QTest::newRow("one climb") << TPts{
        {"46.5", "7.25", "1200.4"}, {"46.51", "7.27", "1315.6"}, {"46.52", "7.28", "2250"}};
    QTest::newRow("out and back") << TPts{{"46.5", "7.25", "1000"},
                                          {"46.55", "7.3", "1800"},
                                          {"46.6", "7.35", "2500.5"},
                                          {"46.55", "7.3", "1800"},
                                          {"46.5", "7.25", "1000"}};
    QTest::newRow("single point") << TPts{{"46.5", "7.25", "1200.4"}};
    QTest::newRow("without altitude")
        << TPts{{"60.1", "24.9", "0"}, {"60.2", "25.0", "0"}, {"60.25", "25.2", "0"}};
    QTest::newRow("long track") << TPts{{"0", "0", "-10.5"}, {"0", "1", "3.5"}, {"1", "1", "2.5"}};
}

void TestPreview::summaryIsTheHeader() {
    QFETCH(TPts, points);
    TWaypointList list;
    fill(list, points);
    for (TSdfMode mode : {TSdfMode::Route, TSdfMode::Track}) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(
            WriteSdf(list, mode, QDateTime(QDate(2026, 12, 14), QTime(10, 0)), "t", buffer).ok());
        const QByteArray file = buffer.data();

        TPreviewPicture picture;
        picture.setData(prepared(list, mode));
        QStringList expected{
            "Distance: " + PreviewLength(header(file, "DISTANCE").toDouble()),
            "Ascent: " + header(file, "TOTASC") + " m",
            "Descent: " + header(file, "TOTDSC") + " m",
            "Lowest: " + header(file, "MINALT") + " m",
            "Highest: " + header(file, "MAXALT") + " m",
        };
        if (mode == TSdfMode::Track)
            expected << "Duration: " + PreviewDuration(header(file, "DURATION").toLongLong());
        QCOMPARE(picture.summaryTexts(), expected);
        QCOMPARE(picture.data()->summary->distance, header(file, "DISTANCE").toFloat());
    }
}

void TestPreview::placeholders() {
    TPreviewPicture picture;
    QCOMPARE(picture.summaryTexts(), QStringList{PreviewEmptyText()});
    TWaypointList list;
    picture.setData(prepared(list));
    QCOMPARE(picture.summaryTexts(), QStringList{PreviewEmptyText()});
    QCOMPARE(picture.rowAt(QPointF(100, 100)), qsizetype(-1));
    fill(list, {{"46.5", "7.25", "100"}, {"north", "7.25", "100"}});
    picture.setData(prepared(list));
    QCOMPARE(picture.summaryTexts(), QStringList{PreviewNotNumberText()});
    QCOMPARE(picture.rowAt(picture.planArea().center()), qsizetype(-1));
    // Nothing of a path is drawn, only the text.
    const QImage image = picture.render();
    for (int y = int(picture.planArea().top()); y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            QVERIFY(isBackground(image, QPoint(x, y)));
}

// Numbers the writer saves but no map holds: the picture paints in a bounded time, with the
// summary, and a plan only for points on the globe.
void TestPreview::hostileNumbers_data() {
    QTest::addColumn<TPts>("points");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("latitude beyond the pole") << TPts{{"91", "7", "0"}, {"46", "7", "0"}} << false;
    QTest::newRow("huge longitude") << TPts{{"46", "1e300", "0"}, {"46", "7", "0"}} << false;
    QTest::newRow("longitude beyond double") << TPts{{"46", "1e4000", "0"}} << false;
    QTest::newRow("elevations at the 64-bit edge")
        << TPts{{"46", "7", "9.2e18"}, {"46.1", "7", "-9.2e18"}} << true;
    QTest::newRow("one huge elevation")
        << TPts{{"46", "7", "9.2e18"}, {"46.1", "7", "9.2e18"}} << true;
    QTest::newRow("tiny steps") << TPts{{"46", "7", "1e-300"}, {"46.0000000001", "7", "0"}} << true;
    QTest::newRow("huge radius") << TPts{{"46", "7", "0", 1, "1e300"},
                                         {"46", "7.1", "0", 1, "1e4000"}}
                                 << true;
    QTest::newRow("date line and poles")
        << TPts{{"-90", "180", "0"}, {"90", "-180", "0"}, {"0", "0", "0"}} << true;
}

void TestPreview::hostileNumbers() {
    QFETCH(TPts, points);
    QFETCH(bool, drawn);
    TWaypointList list;
    fill(list, points);
    for (TSdfMode mode : {TSdfMode::Route, TSdfMode::Track}) {
        TPreviewPicture picture;
        picture.setSize(QSize(640, 480));
        picture.setData(prepared(list, mode));
        QCOMPARE(picture.data()->drawable(), drawn);
        if (!drawn)
            QCOMPARE(picture.summaryTexts().last(), PreviewOffGlobeText());
        const QImage image = picture.render();
        QCOMPARE(image.size(), QSize(640, 480));
        if (!drawn)
            QVERIFY(isBackground(image, picture.planArea().center().toPoint()));
        picture.setSelectedRow(0);
        QVERIFY(!picture.render().isNull());
        if (drawn)
            QCOMPARE(picture.rowAt(picture.planPoint(0)), qsizetype(0));
    }
}

void TestPreview::lengths_data() {
    QTest::addColumn<double>("metres");
    QTest::addColumn<QString>("text");
    QTest::newRow("metres") << 850.4 << "850 m";
    QTest::newRow("one km") << 1000.0 << "1 km";
    QTest::newRow("two decimals") << 1894.05 << "1.89 km";
    QTest::newRow("one decimal") << 12360.0 << "12.4 km";
    QTest::newRow("whole") << 250400.0 << "250 km";
    QTest::newRow("below sea") << -20.0 << "-20 m";
}

void TestPreview::lengths() {
    QFETCH(double, metres);
    QFETCH(QString, text);
    QCOMPARE(PreviewLength(metres), text);
}

// North up, the same scale on both axes: the square's corners at the corners of the largest
// centred square of the plan's box, its middle empty.
void TestPreview::squareCorners() {
    TWaypointList list;
    fill(list, square());
    TPreviewPicture picture;
    picture.setSize(QSize(1200, 800));
    picture.setData(prepared(list));
    const QImage image = picture.render();
    QCOMPARE(image.size(), QSize(1200, 800));

    const QRectF area = picture.planArea();
    const double half = std::min(area.width(), area.height()) / 2.0;
    const QPointF c = area.center();
    const QPointF sw(c.x() - half, c.y() + half), nw(c.x() - half, c.y() - half),
        ne(c.x() + half, c.y() - half), se(c.x() + half, c.y() + half);
    QVERIFY(QLineF(picture.planPoint(1), nw).length() < 1.0);
    QVERIFY(QLineF(picture.planPoint(3), se).length() < 1.0);
    // Start and end markers cover the south-west corner; the path shows at the three others
    // and along each side.
    for (QPointF corner : {nw, ne, se})
        QVERIFY2(pathNear(image, corner, 2),
                 qPrintable(QString("corner %1,%2").arg(corner.x()).arg(corner.y())));
    QVERIFY(!isBackground(image, sw.toPoint()));
    for (QPointF mid : {(sw + nw) / 2, (nw + ne) / 2, (ne + se) / 2, (se + sw) / 2})
        QVERIFY(pathNear(image, mid, 2));
    QVERIFY(isBackground(image, c.toPoint()));
    // Outside the square, beside it, nothing.
    QVERIFY(isBackground(image, QPointF(c.x() - half - 12, c.y()).toPoint()));
    QVERIFY(isBackground(image, QPointF(c.x(), c.y() - half - 12).toPoint()));
    // The square is 0.01 degrees (1113 m) across: the scale agrees.
    QVERIFY(std::fabs(picture.planMetresPerPixel() * 2 * half - 0.01 * kPreviewMetresPerDegree) <
            1.0);
}

void TestPreview::selectedMarker() {
    TWaypointList list;
    fill(list, {{"46.5", "7.25", "1000"}, {"46.51", "7.26", "1500"}, {"46.52", "7.25", "1200"}});
    TPreviewPicture picture;
    picture.setSize(QSize(800, 600));
    picture.setData(prepared(list));
    const QImage plain = picture.render();
    picture.setSelectedRow(1);
    QCOMPARE(picture.selectedRow(), qsizetype(1));
    const QImage marked = picture.render();
    for (QPointF at : {picture.planPoint(1), picture.profilePoint(1)}) {
        QCOMPARE(marked.pixelColor(at.toPoint()), kPreviewSelectedColour);
        QVERIFY(plain.pixelColor(at.toPoint()) != kPreviewSelectedColour);
    }
    // The highest point is at the top of the profile, the first at its left.
    QCOMPARE(picture.profilePoint(0).x(), picture.profileArea().left());
    QVERIFY(picture.profilePoint(1).y() < picture.profilePoint(2).y());
    QVERIFY(picture.profilePoint(2).y() < picture.profilePoint(0).y());
    // A row beyond the list marks nothing.
    picture.setSelectedRow(3);
    QCOMPARE(picture.selectedRow(), qsizetype(-1));
}

// The line a thinning would leave, drawn over the list's in the plan and the profile; rows
// beyond the data are left out, and without an overlay nothing has its colour.
void TestPreview::overlayDrawsTheThinnedLine() {
    TWaypointList list;
    fill(list, square());
    TPreviewPicture picture;
    picture.setSize(QSize(800, 600));
    picture.setData(prepared(list));
    const auto hasOverlay = [](const QImage& image, QPointF at) {
        const QPoint c = at.toPoint();
        for (int y = c.y() - 1; y <= c.y() + 1; ++y)
            for (int x = c.x() - 1; x <= c.x() + 1; ++x)
                if (image.pixelColor(x, y) == kPreviewOverlayColour)
                    return true;
        return false;
    };
    const QPointF diagonal = (picture.planPoint(0) + picture.planPoint(2)) / 2.0;
    const QPointF side = (picture.planPoint(0) + picture.planPoint(1)) / 2.0;
    const QPointF profile = (picture.profilePoint(1) + picture.profilePoint(2)) / 2.0;
    const QImage plain = picture.render();
    QVERIFY(!hasOverlay(plain, diagonal) && !hasOverlay(plain, profile));
    picture.setOverlay(
        std::make_shared<const std::vector<qsizetype>>(std::vector<qsizetype>{0, 2, 4, 99}));
    QCOMPARE(picture.overlay()->size(), size_t(4));
    const QImage thinned = picture.render();
    QVERIFY(hasOverlay(thinned, diagonal));
    QVERIFY(!hasOverlay(thinned, side));
    QVERIFY(pathNear(thinned, side, 1));
    QVERIFY(hasOverlay(thinned, profile));
    picture.setOverlay(nullptr);
    QCOMPARE(picture.render(), plain);
}

void TestPreview::alarmRadiusToScale() {
    TWaypointList list;
    // Two points 0.02 degrees apart; the first an alarm point of 300 m, the second of the
    // writer's default radius (empty), a third with a radius that is no number.
    fill(list,
         {{"0", "0", "0", 1, "300"}, {"0", "0.02", "0", 1, ""}, {"0.001", "0.01", "0", 1, "x"}});
    TPreviewPicture picture;
    picture.setSize(QSize(1000, 700));
    picture.setData(prepared(list));
    QCOMPARE(picture.data()->alarms.size(), size_t(2));
    const QImage image = picture.render();
    const double mpp = picture.planMetresPerPixel();
    for (auto [row, metres] : {std::pair{0, 300.0}, std::pair{1, 100.0}}) {
        const QPointF c = picture.planPoint(row);
        const double r = metres / mpp;
        // Inside the circle (below the path) tinted, well outside it background.
        QVERIFY(!isBackground(image, (c + QPointF(0, r - 3)).toPoint()));
        QVERIFY(isBackground(image, (c + QPointF(0, r + 4)).toPoint()));
    }
    // A track has no alarm points.
    QVERIFY(prepared(list, TSdfMode::Track)->alarms.empty());
}

void TestPreview::decimationKeepsRunExtremes() {
    // x: columns 0,0,0,0,0 | 1 | 2,2,2; y with a low and a high inside the first run.
    const std::vector<double> xs{0.1, 0.5, 0.6, 0.7, 0.9, 1.2, 2.0, 2.5, 2.9};
    const std::vector<double> ys{5, 1, 9, 4, 6, 3, 7, 7, 2};
    const std::vector<qsizetype> kept =
        DecimateByColumn(qsizetype(xs.size()), [&](qsizetype i, double& x, double& y) {
            x = xs[size_t(i)];
            y = ys[size_t(i)];
        });
    QCOMPARE(QList<qsizetype>(kept.begin(), kept.end()), (QList<qsizetype>{0, 1, 2, 4, 5, 6, 8}));
    QVERIFY(DecimateByColumn(0, [](qsizetype, double&, double&) {}).empty());
}

// The plan keeps a point a pixel away from the last kept one, the ends, and the points
// named outermost even when they lie closer.
void TestPreview::planThinningKeepsOutermost() {
    const std::vector<double> xs{0.0, 0.3, 0.6, 1.7, 1.9, 1.95, 2.0, 2.2};
    const std::vector<double> ys{0.0, 0.2, 0.1, 0.0, 0.9, 0.95, 0.8, 0.5};
    auto project = [&](qsizetype i, double& x, double& y) {
        x = xs[size_t(i)];
        y = ys[size_t(i)];
    };
    const qsizetype n = qsizetype(xs.size());
    std::vector<qsizetype> kept = DecimateByPixel(n, project, [](qsizetype) { return false; });
    QCOMPARE(QList<qsizetype>(kept.begin(), kept.end()), (QList<qsizetype>{0, 3, 7}));
    kept = DecimateByPixel(n, project, [](qsizetype i) { return i == 5; });
    QCOMPARE(QList<qsizetype>(kept.begin(), kept.end()), (QList<qsizetype>{0, 3, 5, 7}));

    // On the picture: a hair-thin spike to the north, a hundredth of a pixel wide, stays.
    TWaypointList list;
    TPts points;
    for (int i = 0; i < 2000; ++i)
        points.append(TPt("46.5", "7.0", "0"));
    for (int i = 0; i < 2000; ++i)
        points[i].lon = QString::number(7.0 + i * 1e-5, 'f', 5);
    points[1000].lat = QStringLiteral("46.52");
    fill(list, points);
    const auto d = prepared(list);
    QCOMPARE(d->planExtremes[3], qsizetype(1000));
    TPreviewPicture picture;
    picture.setSize(QSize(800, 600));
    picture.setData(d);
    QVERIFY(std::fabs(picture.planPoint(1000).y() - picture.planArea().top()) < 0.01);
    QVERIFY(pathNear(picture.render(), picture.planPoint(1000) + QPointF(0, 3), 1));
}

// A million points: the drawn curve reaches the highest and the lowest elevation.
void TestPreview::millionPointsKeepExtremes() {
    const qsizetype n = 1000000;
    const qsizetype top = 612345, bottom = 87654;
    TWaypointList list;
    list.beginAppend(n);
    for (qsizetype i = 0; i < n; ++i) {
        const double ele = i == top ? 4807.0 : i == bottom ? -12.0 : 1000.0 + double(i % 97);
        const QString lat = QString::number(45.0 + double(i) * 1e-6, 'f', 6);
        list.appendPoint(TWptText(lat), TWptText(QStringLiteral("7.0")),
                         TWptText(QString::number(i)), TWptText(QString::number(ele)));
    }
    list.endAppend();
    TPreviewPicture picture;
    picture.setSize(QSize(1200, 800));
    picture.setData(prepared(list));
    QCOMPARE(picture.data()->highest, 4807.0);
    QCOMPARE(picture.data()->lowest, -12.0);
    const std::vector<qsizetype> kept = DecimateByColumn(n, [&](qsizetype i, double& x, double& y) {
        const QPointF p = picture.profilePoint(i);
        x = p.x();
        y = p.y();
    });
    QVERIFY(kept.size() < 5000);
    QVERIFY(std::binary_search(kept.begin(), kept.end(), top));
    QVERIFY(std::binary_search(kept.begin(), kept.end(), bottom));
    // In the picture: the curve's pixels at both extremes.
    const QImage image = picture.render();
    QVERIFY(pathNear(image, picture.profilePoint(top), 1));
    QVERIFY(pathNear(image, picture.profilePoint(bottom), 1));
}

void TestPreview::clickSelectsNearest() {
    TWaypointList list;
    fill(list, {{"46.5", "7.25", "1000"},
                {"46.51", "7.26", "1500"},
                {"46.52", "7.25", "1200"},
                {"46.53", "7.27", "900"}});
    TPreviewPicture picture;
    picture.setSize(QSize(600, 500));
    picture.setData(prepared(list));
    for (qsizetype row = 0; row < 4; ++row) {
        QCOMPARE(picture.rowAt(picture.planPoint(row) + QPointF(3, -2)), row);
        QCOMPARE(picture.rowAt(picture.profilePoint(row) + QPointF(2, 30)), row);
    }
    QCOMPARE(picture.rowAt(QPointF(-5, -5)), qsizetype(-1));
    QCOMPARE(picture.rowAt(picture.summaryRect().center()), qsizetype(-1));
}

// Points on both sides of the 180th meridian stay together on the plan.
void TestPreview::acrossTheDateLine() {
    TWaypointList list;
    fill(list, {{"-17", "179.99", "0"}, {"-17", "-179.99", "0"}});
    const auto d = prepared(list);
    QVERIFY(d->planBounds.width() < 0.03);
}

namespace {

// The summary and the drawn numbers as exact bits.
QByteArray fingerprint(const TPreviewData& d) {
    QByteArray out;
    auto put = [&](const void* p, size_t n) {
        out.append(static_cast<const char*>(p), qsizetype(n));
    };
    put(&d.count, sizeof d.count);
    if (!d.summary)
        return out + "no summary";
    const TSdfSummary& s = *d.summary;
    for (float f : {s.distance, s.ascent, s.descent, s.minAltitude, s.maxAltitude})
        put(&f, sizeof f);
    put(&s.durationSeconds, sizeof s.durationSeconds);
    put(s.rowDistances.data(), s.rowDistances.size() * sizeof(float));
    put(s.rowHeadings.data(), s.rowHeadings.size() * sizeof(float));
    put(s.rowElevations.data(), s.rowElevations.size() * sizeof(qint64));
    put(d.planX.data(), d.planX.size() * sizeof(double));
    put(d.planY.data(), d.planY.size() * sizeof(double));
    put(d.along.data(), d.along.size() * sizeof(double));
    for (const TPreviewAlarm& a : d.alarms)
        put(&a, sizeof a);
    return out;
}

} // namespace

// Told of each change, the source keeps what did not change and comes to the same bits as a
// fresh reading of the list, and the same summary as the writer's.
void TestPreview::sourceFollowsChanges() {
    TWaypointList list;
    TPreviewSource source;
    auto check = [&](TSdfMode mode) {
        const TPreviewData kept = source.prepare(list, mode);
        QCOMPARE(fingerprint(kept), fingerprint(PreparePreview(list, mode)));
        const std::optional<TSdfSummary> written = SummariseSdf(list, mode);
        QCOMPARE(kept.summary.has_value(), written.has_value());
        if (written)
            QCOMPARE(kept.summary->rowDistances, written->rowDistances);
    };
    check(TSdfMode::Route);
    fill(list,
         {{"46.5", "7.25", "1200.4"}, {"46.51", "7.27", "1315.6", 1}, {"46.52", "7.2", "900"}});
    source.rowsInserted(list, 0, 3);
    check(TSdfMode::Route);
    check(TSdfMode::Track);
    // Appended at the end, removed in the middle, at the front and at the end.
    fill(list, {{"46.6", "7.3", "1500"}, {"46.61", "7.31", "1510"}});
    source.rowsInserted(list, 3, 2);
    check(TSdfMode::Track);
    list.removeAt(2);
    source.rowsRemoved(2, 1);
    check(TSdfMode::Track);
    check(TSdfMode::Route);
    list.removeAt(0);
    source.rowsRemoved(0, 1);
    check(TSdfMode::Track);
    list.removeAt(list.count() - 1);
    source.rowsRemoved(list.count(), 1);
    check(TSdfMode::Route);
    // A radius changed, a text that is not a number and its repair.
    list.setRadius(0, QStringLiteral("40"));
    source.rowsChanged(list, 0, 1);
    check(TSdfMode::Route);
    fill(list, {{"x", "7.3", "1500"}});
    source.rowsInserted(list, list.count() - 1, 1);
    check(TSdfMode::Route);
    list.removeAt(list.count() - 1);
    source.rowsRemoved(list.count(), 1);
    check(TSdfMode::Track);
    // A waypoint in the middle deleted and a new one appended, which takes its id.
    fill(list, {{"46.7", "7.4", "1600"}, {"46.71", "7.41", "1610"}, {"46.72", "7.42", "1620"}});
    source.rowsInserted(list, list.count() - 3, 3);
    check(TSdfMode::Track);
    list.removeAt(1);
    source.rowsRemoved(1, 1);
    fill(list, {{"45", "6", "10"}});
    source.rowsInserted(list, list.count() - 1, 1);
    check(TSdfMode::Track);
    list.removeAt(0);
    source.rowsRemoved(0, 1);
    fill(list, {{"44", "5", "20"}});
    source.rowsInserted(list, list.count() - 1, 1);
    check(TSdfMode::Route);
    check(TSdfMode::Track);
    // A list that changed untold is read afresh; so is a cleared one.
    fill(list, {{"47", "8", "10"}});
    check(TSdfMode::Track);
    list.clear();
    source.reset();
    check(TSdfMode::Route);
}

// A long first reading spread over many short passes, the list changing between them: the
// same bits as one reading.
void TestPreview::warmsInSlices() {
    TWaypointList list;
    TPts points;
    for (int i = 0; i < 5000; ++i)
        points.append(TPt("46.5", "7.0", "100"));
    for (int i = 0; i < 5000; ++i) {
        points[i].lat = QString::number(46.5 + (i % 77) * 1e-4, 'f', 4);
        points[i].lon = QString::number(7.0 + i * 1e-4, 'f', 4);
        points[i].ele = QString::number(1000 + (i * 37) % 500);
    }
    fill(list, points);
    TPreviewSource source;
    source.rowsInserted(list, 0, list.count());
    qsizetype ready = source.warm(list, TSdfMode::Track, 0);
    QCOMPARE(ready, qsizetype(1024)); // the clock is asked every 1024 points
    int passes = 1;
    while (ready < list.count()) {
        if (passes == 2) {
            // The last point of the first pass deleted, and two appended (one takes its id).
            list.removeAt(1023);
            source.rowsRemoved(1023, 1);
            fill(list, {{"47", "8", "5"}, {"47.1", "8", "6"}});
            source.rowsInserted(list, list.count() - 2, 2);
        }
        ready = source.warm(list, TSdfMode::Track, 0);
        ++passes;
    }
    QVERIFY(passes >= 5);
    const TPreviewData warmed = source.prepare(list, TSdfMode::Track);
    QCOMPARE(fingerprint(warmed), fingerprint(PreparePreview(list, TSdfMode::Track)));
    QCOMPARE(warmed.summary->rowDistances, SummariseSdf(list, TSdfMode::Track)->rowDistances);
    QCOMPARE(source.warm(list, TSdfMode::Track, 0), list.count());
}

// Every real file of the shared corpus, all its points in the list: the preview's summary is
// the writer's, the picture paints, every row is a click away.
void TestPreview::everyCorpusFile() {
    const QDir dir(QStringLiteral(TRAILBEAM_CORPUS));
    const QStringList files =
        dir.entryList({QStringLiteral("*.kml"), QStringLiteral("*.kmz"), QStringLiteral("*.gpx")},
                      QDir::Files, QDir::Name);
    if (!dir.exists() || files.isEmpty())
        QSKIP("no corpus of real files beside the checkout");
    int drawn = 0;
    for (const QString& name : files) {
        TKmlTree tree;
        if (OpenInputFile(dir.filePath(name), tree).hasError())
            continue;
        TWaypointList list;
        AddAllTreePoints(list, tree);
        for (TSdfMode mode : {TSdfMode::Route, TSdfMode::Track}) {
            TPreviewPicture picture;
            picture.setSize(QSize(600, 400));
            picture.setData(prepared(list, mode));
            const std::optional<TSdfSummary> written = SummariseSdf(list, mode);
            QCOMPARE(picture.data()->summary.has_value(), written.has_value());
            if (written && !list.isEmpty()) {
                QCOMPARE(picture.summaryTexts(), PreviewSummaryTexts(*written, mode));
                const qsizetype last = list.count() - 1;
                QVERIFY2(picture.rowAt(picture.planPoint(last)) >= 0, qPrintable(name));
                // The last point lies where its profile point is; another row only when it
                // has the same distance and elevation.
                const qsizetype row = picture.rowAt(picture.profilePoint(last));
                QVERIFY2(picture.data()->along[size_t(row)] == picture.data()->along[size_t(last)],
                         qPrintable(name));
                ++drawn;
            }
            QVERIFY(!picture.render().isNull());
        }
    }
    QVERIFY(drawn > 0);
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
