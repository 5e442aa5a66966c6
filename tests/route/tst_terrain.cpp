/*
 * Checks how heights are read from tiles of big-endian samples and turned into whole metres for
 * points. Each test writes its tiles into a temporary folder, makes a TTerrainModel on that folder
 * and passes points through TerrainElevations, then compares the metres and the counts of filled,
 * void, outside and unreadable points. The tile contents are simple formulas or constants, so an
 * expected height can be worked out by hand or tells which tile answered. Table-driven tests take
 * their rows from the matching _data slot and build a new folder and model for each row.
 */
#include "tst_route.h"

#include "route/terrain_elevations.h"
#include "route/terrain_model.h"
#include "route/terrain_tile.h"
#include "route_fixtures.h"
#include "zip_builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// That is 1200 steps per degree plus the closing edge. Row 0 is the north edge and column 0 the
// west edge, so in N46E013 latitude 46.5 is row 600 and longitude 13.25 is column 300.
constexpr int k3 = 1201;         // samples per side of a 3 arc-second tile
// Lies below the range of qint16, so no sample can equal it. The tests translate it to
// kKeepElevation before comparing.
constexpr int kNoValue = -99999; // expected: no height (void or outside)

// Heights of the 3 arc-second test tile N46E013: 1000 + row - col, which bilinear
// interpolation gives back exactly between samples, but for a few samples set apart.
qint16 testHeight(int r, int c) {
    // These four samples break the plane so that wrong weights or swapped axes show. Latitude
    // 46.984375 is row 18.75 and longitude 13.046875 is column 56.25. Row 18 gives 0.75 * 1000 +
    // 0.25 * 2000 = 1250, row 19 gives 3250, and 0.25 * 1250 + 0.75 * 3250 = 2750.
    if (r == 18 && c == 56)
        return 1000;
    if (r == 18 && c == 57)
        return 2000;
    if (r == 19 && c == 56)
        return 3000;
    if (r == 19 && c == 57)
        return 4000;
    // One void is placed to be a weighted neighbour of a tested point, the other to be a neighbour
    // of weight zero.
    if ((r == 150 && c == 132) || (r == 151 && c == 150))
        return kHgtVoid;
    // Runs from -200 to 2200, well within qint16.
    return qint16(1000 + r - c);
}

QString tilePath(const QTemporaryDir& dir, const char* name) {
    return dir.filePath(QString::fromLatin1(name));
}

// Takes any content, so it also makes files that are not proper tiles. An empty array succeeds
// too, since 0 bytes written equals its size.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Interpolating between equal samples gives v everywhere in the tile, so the height found names
// the tile that was used.
QByteArray constantTile(qint16 v) {
    return TileBytes(k3, [v](int, int) { return v; });
}

} // namespace

// In rows with ok false the numbers are fillers: the test compares the key and the zipped flag
// only for names that parse.
void TestRoute::tileFileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("lat");
    QTest::addColumn<int>("lon");
    QTest::addColumn<bool>("zipped");

    QTest::newRow("north-east") << "N46E013.hgt" << true << 46 << 13 << false;
    QTest::newRow("south-west") << "S01W072.hgt" << true << -1 << -72 << false;
    QTest::newRow("lower case") << "s90w180.HGT" << true << -90 << -180 << false;
    QTest::newRow("zipped") << "N00E000.hgt.zip" << true << 0 << 0 << true;
    QTest::newRow("zipped, upper case") << "N89E179.HGT.ZIP" << true << 89 << 179 << true;
    QTest::newRow("no tile north of 89") << "N90E000.hgt" << false << 0 << 0 << false;
    // A name gives the tile's south-west corner, so longitudes run from -180 to 179 and latitudes
    // from -90 to 89. The meridian 180 is the west edge of W180.
    QTest::newRow("no tile east of 179") << "N00E180.hgt" << false << 0 << 0 << false;
    QTest::newRow("no tile W181") << "N00W181.hgt" << false << 0 << 0 << false;
    // Zero is written N00 and E000 only, which leaves each tile a single spelling apart from case.
    QTest::newRow("S00 is no tile") << "S00E010.hgt" << false << 0 << 0 << false;
    QTest::newRow("W000 is no tile") << "N10W000.hgt" << false << 0 << 0 << false;
    QTest::newRow("short") << "N46E13.hgt" << false << 0 << 0 << false;
    QTest::newRow("other extension") << "N46E013.hgt.bak" << false << 0 << 0 << false;
    QTest::newRow("gz") << "N46E013.hgt.gz" << false << 0 << 0 << false;
    QTest::newRow("letters") << "X46E013.hgt" << false << 0 << 0 << false;
    // A number parser such as toInt would take "+6" as 6, so this row fails unless the characters
    // are checked to be digits.
    QTest::newRow("sign") << "N+6E013.hgt" << false << 0 << 0 << false;

    // The way back from key to name: latitude padded to two digits, longitude to three, and 0
    // counted as north. These checks stand outside the table and so run once, not once per row.
    QCOMPARE(TileName(TTileKey{-1, -72}), QStringLiteral("S01W072"));
    QCOMPARE(TileName(TTileKey{46, 13}), QStringLiteral("N46E013"));
    QCOMPARE(TileName(TTileKey{0, -180}), QStringLiteral("N00W180"));
}

void TestRoute::tileFileNames() {
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QFETCH(int, lat);
    QFETCH(int, lon);
    QFETCH(bool, zipped);
    TTileKey key;
    bool z = false;
    QCOMPARE(ParseTileFileName(name, key, z), ok);
    if (ok) {
        QCOMPARE(key.lat, lat);
        QCOMPARE(key.lon, lon);
        QCOMPARE(z, zipped);
    }
}

void TestRoute::terrainHeights_data() {
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<int>("where");
    QTest::addColumn<int>("metres");

    // The enum travels through the table as int, a type that QFETCH can read without further
    // registration.
    const int height = int(TTerrainModel::TWhere::Height);
    const int onVoid = int(TTerrainModel::TWhere::Void);
    const int outside = int(TTerrainModel::TWhere::Outside);
    // Fractions of 1/64 degree fall on quarter samples exactly (1200 / 64 = 18.75).
    QTest::newRow("on a sample") << 46.5 << 13.25 << height << 1300; // row 600, col 300
    // Row 18.75 in column 0 gives 1018.75, rounded to 1019.
    QTest::newRow("north-west corner sample") << 46.984375 << 13.0 << height << 1019; // 18.75
    QTest::newRow("between four samples") << 46.984375 << 13.046875 << height << 2750;
    // 1000 + 37.5 and 1000 + 112.5: halves go to the even neighbour.
    QTest::newRow("half up to even") << 46.96875 << 13.0 << height << 1038;
    QTest::newRow("half down to even") << 46.90625 << 13.0 << height << 1112;
    QTest::newRow("quarter samples") << 46.984375 << 13.03125 << height << 981; // 18.75 - 37.5
    // The north edge of S01W072 is the equator, so -0.03125 is row 37.5 and the height -37.5,
    // midway between -37 and -38. The next row has -112.5. Rounding halves away from zero would
    // pass the first and fail the second with -113.
    QTest::newRow("negative half down to even") << -0.03125 << -72.0 << height << -38;
    QTest::newRow("negative half up to even") << -0.09375 << -72.0 << height << -112;
    // Row 150, column 131.25: the void at column 132 has weight 0.25, so no height can be given.
    QTest::newRow("void with a weight") << 46.875 << 13.109375 << onVoid << kNoValue;
    // Row 150, column 150 falls exactly on a sample. The void one row below has weight 0 and must
    // not spoil the answer.
    QTest::newRow("void without weight") << 46.875 << 13.125 << height << 1000;
    QTest::newRow("south-east corner") << 46.0 << 14.0 << height << 1000; // 1000 + 1200 - 1200
    // Row 600, column 1200: 1000 + 600 - 1200 = 400. There is no tile N46E014, so the last column
    // of this one answers.
    QTest::newRow("east edge") << 46.5 << 14.0 << height << 400;
    QTest::newRow("no tile there") << 45.5 << 13.5 << outside << kNoValue;
    QTest::newRow("off the globe") << 46.5 << 193.5 << outside << kNoValue;
    QTest::newRow("south and west") << -0.5 << -71.5 << height << -1200;
    QTest::newRow("south-west tile's corner") << -1.0 << -72.0 << height << -1200;
}

void TestRoute::terrainHeights() {
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(int, where);
    QFETCH(int, metres);

    QTemporaryDir dir;
    QVERIFY(WriteTile(tilePath(dir, "N46E013.hgt"), k3, testHeight));
    QVERIFY(
        WriteTile(tilePath(dir, "S01W072.hgt"), k3, [](int r, int c) { return qint16(-r - c); }));
    TTerrainModel terrain(dir.path());
    QVERIFY(terrain.isReadable());
    // The point is asked for twice: here for the kind of answer, then through TerrainElevations
    // for the rounded metres.
    const TTerrainModel::TSample s = terrain.heightAt(TLatLon{lat, lon});
    QCOMPARE(int(s.where), where);
    const TTerrainFill fill = TerrainElevations(std::vector<TLatLon>{{lat, lon}}, terrain);
    QCOMPARE(fill.metres.size(), size_t(1));
    QCOMPARE(fill.metres[0], metres == kNoValue ? kKeepElevation : qint32(metres));
    // A point adds to exactly one of the four counts, so the sum is 1 whatever kind of answer the
    // row expects.
    QCOMPARE(fill.filled + fill.onVoid + fill.outside + fill.unreadable, qsizetype(1));
    QVERIFY(fill.problems.empty());
}

// A point on an edge belongs to two tiles, and one on a corner to four. The rows take tiles away
// one by one to show the order in which they are tried: north-east, south-east, north-west,
// south-west.
void TestRoute::terrainEdgesTakeTheirTile_data() {
    QTest::addColumn<QStringList>("tiles"); // NAME=height, every sample alike
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<int>("metres");

    const QStringList four = {"N46E013=100", "N47E013=200", "N46E014=300", "N47E014=400"};
    QTest::newRow("parallel: the tile north") << four << 47.0 << 13.5 << 200;
    QTest::newRow("parallel, no tile north") << QStringList{"N46E013=100"} << 47.0 << 13.5 << 100;
    QTest::newRow("meridian: the tile east") << four << 46.5 << 14.0 << 300;
    QTest::newRow("meridian, no tile east") << QStringList{"N46E013=100"} << 46.5 << 14.0 << 100;
    QTest::newRow("corner: north-east") << four << 47.0 << 14.0 << 400;
    QTest::newRow("corner: then south-east")
        << QStringList{"N46E013=100", "N47E013=200", "N46E014=300"} << 47.0 << 14.0 << 300;
    QTest::newRow("corner: then north-west")
        << QStringList{"N46E013=100", "N47E013=200"} << 47.0 << 14.0 << 200;
    QTest::newRow("corner: then south-west") << QStringList{"N46E013=100"} << 47.0 << 14.0 << 100;
    // The tiles to the south-east and north-west are absent and the north-east one cannot be read,
    // so the search must go on to the last candidate instead of stopping at the bad file.
    QTest::newRow("corner, damaged tile skipped")
        << QStringList{"N46E013=100", "N47E014=damaged"} << 47.0 << 14.0 << 100;
    // 180 and -180 are one meridian: the west edge of W180 and the east edge of E179. W180 goes
    // first, as the eastern tile does on other meridians.
    const QStringList dateLine = {"N00W180=10", "N00E179=20"};
    QTest::newRow("longitude 180 is -180") << dateLine << 0.5 << 180.0 << 10;
    QTest::newRow("longitude -180") << dateLine << 0.5 << -180.0 << 10;
    QTest::newRow("180, only the tile west") << QStringList{"N00E179=20"} << 0.5 << 180.0 << 20;
    QTest::newRow("-180, only the tile west") << QStringList{"N00E179=20"} << 0.5 << -180.0 << 20;
    // No tile starts at latitude 90, so the pole is read from the north edge of the N89 tile of
    // its longitude.
    QTest::newRow("north pole") << QStringList{"N89E000=30"} << 90.0 << 0.5 << 30;
    QTest::newRow("north pole at 180")
        << QStringList{"N89E000=30", "N89W180=31"} << 90.0 << 180.0 << 31;
    QTest::newRow("south pole") << QStringList{"S90E000=40"} << -90.0 << 0.5 << 40;
    QTest::newRow("south-west tile") << QStringList{"S01W001=50"} << -0.5 << -0.5 << 50;
    QTest::newRow("equator, tile south") << QStringList{"S01W001=50"} << 0.0 << -0.5 << 50;
    QTest::newRow("prime meridian, tile west") << QStringList{"S01W001=50"} << -0.5 << 0.0 << 50;
    // N00E000, S01E000 and N00W001 come first and are absent, which leaves the north-east corner
    // of S01W001.
    QTest::newRow("0,0 in the fourth tile") << QStringList{"S01W001=50"} << 0.0 << 0.0 << 50;
    QTest::newRow("0,0 in the first")
        << QStringList{"S01W001=50", "N00E000=60"} << 0.0 << 0.0 << 60;
    // This is about 0.0012 of a sample beyond the edge, and still outside: edges have no
    // tolerance.
    QTest::newRow("just off the edge")
        << QStringList{"N46E013=100"} << 47.000001 << 13.5 << kNoValue;
}

void TestRoute::terrainEdgesTakeTheirTile() {
    QFETCH(QStringList, tiles);
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(int, metres);

    QTemporaryDir dir;
    for (const QString& t : tiles) {
        const QString name = t.section(u'=', 0, 0) + QStringLiteral(".hgt");
        const QString value = t.section(u'=', 1);
        // 100 bytes fit no tile size, which is what makes the file damaged.
        QVERIFY(writeBytes(dir.filePath(name), value == u"damaged"
                                                   ? QByteArray(100, '\0')
                                                   : constantTile(qint16(value.toInt()))));
    }
    TTerrainModel terrain(dir.path());
    const TTerrainFill fill = TerrainElevations(std::vector<TLatLon>{{lat, lon}}, terrain);
    QCOMPARE(fill.metres[0], metres == kNoValue ? kKeepElevation : qint32(metres));
    // A point that some tile answered is not counted as outside, even when a damaged candidate was
    // passed over on the way.
    QCOMPARE(fill.outside, metres == kNoValue ? qsizetype(1) : qsizetype(0));
}

// The name is the same as for a coarser tile, so only the file's size tells that it has 3601
// samples per side. The second point is row 56.25, column 168.75: -112.5, which goes to the even
// -112. The last three are corners: 0 - 0, 3600 - 3600 and 3600 - 0.
void TestRoute::terrainOneArcSecondTile() {
    QTemporaryDir dir;
    QVERIFY(
        WriteTile(tilePath(dir, "N46E013.hgt"), 3601, [](int r, int c) { return qint16(r - c); }));
    TTerrainModel terrain(dir.path());
    // 3600 / 64 = 56.25 samples to 1/64 degree.
    const std::vector<TLatLon> points = {
        {46.5, 13.25}, {46.984375, 13.046875}, {47.0, 13.0}, {46.0, 14.0}, {46.0, 13.0}};
    const TTerrainFill fill = TerrainElevations(points, terrain);
    QCOMPARE(fill.metres, (std::vector<qint32>{900, -112, 0, 0, 3600}));
    QCOMPARE(fill.filled, qsizetype(5));
}

void TestRoute::terrainDamagedTiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // empty: the tile is good

    // A good tile has 1201 * 1201 * 2 = 2884802 bytes. The sizes in the reasons below follow from
    // that, one byte less or two more.
    const QByteArray tile = constantTile(77);
    QTest::newRow("truncated") << "N46E013.hgt" << tile.left(tile.size() - 1)
                               << "wrong size (2884801 bytes)";
    QTest::newRow("one sample more")
        << "N46E013.hgt" << tile + QByteArray(2, '\0') << "wrong size (2884804 bytes)";
    QTest::newRow("empty") << "N46E013.hgt" << QByteArray() << "wrong size (0 bytes)";
    QTest::newRow("1200 x 1200") << "N46E013.hgt" << QByteArray(1200 * 1200 * 2, '\1')
                                 << "wrong size (2880000 bytes)";
    // Starts with the signature of a ZIP entry, so a look at the first four bytes is not enough to
    // refuse it.
    QTest::newRow("not a zip") << "N46E013.hgt.zip" << QByteArray("PK\3\4 not really a zip")
                               << "not a readable ZIP archive";
    QTest::newRow("zip of something else")
        << "N46E013.hgt.zip" << ZipBuilder().add("readme.txt", "hello").build().bytes
        << "holds no height tile";
    // Neither entry is named after the tile and there are two of them, so nothing tells which to
    // take. A lone tile under another name is accepted further down.
    QTest::newRow("zip of two other tiles")
        << "N46E013.hgt.zip" << ZipBuilder().add("a.hgt", tile).add("b.hgt", tile).build().bytes
        << "holds no height tile";
    QTest::newRow("zip of a short tile")
        << "N46E013.hgt.zip" << ZipBuilder().add("N46E013.hgt", QByteArray(1000, 'x')).build().bytes
        << "wrong size (1000 bytes)";
    // The tile inside is whole and of the right size, so only the checksum can give the fault
    // away.
    QTest::newRow("zip with a bad CRC") << "N46E013.hgt.zip" << [&] {
        ZipBuilder z;
        z.add("N46E013.hgt", tile);
        z.entries[0].crc = 0x12345678;
        return z.build().bytes;
    }() << "cannot be extracted (CRC error)";
    // The cut removes the end of the archive, where the ZIP format keeps its directory, yet the
    // reason expected is a failed extraction and not an unreadable archive.
    QTest::newRow("zip cut short") << "N46E013.hgt.zip" << [&] {
        const QByteArray zip = ZipBuilder().add("N46E013.hgt", tile).build().bytes;
        return zip.left(zip.size() / 2);
    }() << "cannot be extracted (Cannot decompress file)";
    QTest::newRow("zip of one tile under another name")
        << "N46E013.hgt.zip" << ZipBuilder().add("data/N10E010.hgt", tile).build().bytes << "";
    // The entry is found by its name in any case, and the 8-byte a.hgt before it must not be
    // taken.
    QTest::newRow("zip with its tile among others")
        << "N46E013.hgt.zip"
        << ZipBuilder().add("a.hgt", QByteArray(8, 'x')).add("n46e013.HGT", tile).build().bytes
        << "";
}

void TestRoute::terrainDamagedTiles() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    QTemporaryDir dir, work;
    QVERIFY(writeBytes(dir.filePath(file), bytes));
    TTerrainModel terrain(dir.path(), work.path());
    // Two points share the tile under test, which shows that its problem is reported once. The
    // third has no tile at all.
    const std::vector<TLatLon> points = {{46.5, 13.5}, {46.25, 13.75}, {45.5, 13.5}};
    const TTerrainFill fill = TerrainElevations(points, terrain);
    if (reason.isEmpty()) {
        QVERIFY(fill.problems.empty());
        QCOMPARE(fill.metres, (std::vector<qint32>{77, 77, kKeepElevation}));
    } else {
        // Named once, however many points fell in it.
        QCOMPARE(fill.problems.size(), size_t(1));
        QCOMPARE(fill.problems[0].file, file);
        QCOMPARE(fill.problems[0].reason, reason);
        // A damaged tile counts as if it were absent, so its two points join the third as outside.
        QCOMPARE(fill.outside, qsizetype(3));
        QCOMPARE(terrain.tilesOpened(), qsizetype(0));
    }
    // No work file stays behind.
    QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestRoute::terrainZippedTile() {
    QTemporaryDir dir, work;
    const QByteArray tile = TileBytes(k3, testHeight);
    QVERIFY(writeBytes(dir.filePath("N46E013.hgt.zip"),
                       ZipBuilder().add("N46E013.hgt", tile).build().bytes));
    QVERIFY(writeBytes(dir.filePath("S01W072.hgt.zip"),
                       ZipBuilder().add("S01W072.hgt", constantTile(-5), 0).build().bytes));
    TTerrainModel terrain(dir.path(), work.path());
    const std::vector<TLatLon> points = {{46.5, 13.25}, {46.984375, 13.046875}, {-0.5, -71.5}};
    const TTerrainFill fill = TerrainElevations(points, terrain);
    QCOMPARE(fill.metres, (std::vector<qint32>{1300, 2750, -5}));
    // Three points but two tiles: the first two points share one, which is opened once.
    QCOMPARE(terrain.tilesOpened(), qsizetype(2));
    // Checked while the model still exists, so extracted files must be gone by now and not just
    // when it is destroyed.
    QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // Beside its plain form, the plain tile is read.
    QVERIFY(writeBytes(dir.filePath("n46e013.hgt"), constantTile(3)));
    // A new model, made after the plain tile was written. Its lower-case name must still win over
    // the zip, while S01W072 goes on being read from its archive.
    TTerrainModel both(dir.path(), work.path());
    QCOMPARE(TerrainElevations(points, both).metres, (std::vector<qint32>{3, 3, -5}));
}

void TestRoute::terrainOpensOnlyTouchedTiles() {
    QTemporaryDir dir;
    // Many other files, and tiles that would be damaged were they opened.
    for (int i = 0; i < 3000; ++i)
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("photo%1.jpg").arg(i)), "x"));
    // Thirty files with names of tiles and three bytes of content. Opening one would add an entry
    // to the problems, which are expected to stay empty.
    for (int lat = 10; lat < 40; ++lat)
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("N%1E020.hgt").arg(lat)), "bad"));
    QVERIFY(writeBytes(dir.filePath("N46E013.hgt.bak"), "bad"));
    QVERIFY(QDir(dir.path()).mkdir("N47E013.hgt")); // a folder of a tile's name
    QVERIFY(WriteTile(tilePath(dir, "N46E013.hgt"), k3, testHeight));
    QVERIFY(writeBytes(dir.filePath("N46E014.hgt"), constantTile(5)));
    QVERIFY(writeBytes(dir.filePath("N45E013.hgt"), constantTile(6)));

    // At most two tiles open at once: the points go back and forth among three.
    TTerrainModel terrain(dir.path(), QString(), 2);
    // The 30 bad tiles and the 3 good ones. The photos, the .bak file and the folder named like a
    // tile are not counted.
    QCOMPARE(terrain.tileFiles(), qsizetype(33));
    std::vector<TLatLon> points;
    for (int i = 0; i < 10; ++i) {
        points.push_back({46.5, 13.25});
        points.push_back({46.5, 14.5});
        points.push_back({45.5, 13.5});
        points.push_back({47.5, 13.5}); // the folder: outside
    }
    const TTerrainFill fill = TerrainElevations(points, terrain);
    QVERIFY(fill.problems.empty());
    QCOMPARE(fill.filled, qsizetype(30));
    QCOMPARE(fill.outside, qsizetype(10));
    // Steps by 4, the number of points pushed in each round, so the offsets must follow the order
    // of the pushes above.
    for (size_t i = 0; i < points.size(); i += 4) {
        QCOMPARE(fill.metres[i], 1300);
        QCOMPARE(fill.metres[i + 1], 5);
        QCOMPARE(fill.metres[i + 2], 6);
        QCOMPARE(fill.metres[i + 3], kKeepElevation);
    }
    // Three tiles visited in turn, ten times over, with room for two: the one needed next has just
    // been closed, which gives 3 * 10 openings. With room for three there would be 3.
    QCOMPARE(terrain.tilesOpened(), qsizetype(30)); // each visit reopens: only two stay open

    // A folder that is not there: every point outside.
    TTerrainModel none(dir.filePath("missing"));
    // A missing folder is no exception and no problem entry: the model says so itself, and the
    // fill passes it on in folderReadable.
    QVERIFY(!none.isReadable());
    const TTerrainFill nothing = TerrainElevations(points, none);
    QVERIFY(!nothing.folderReadable);
    QCOMPARE(nothing.outside, qsizetype(points.size()));
}

void TestRoute::terrainOfTheList() {
    QTemporaryDir dir;
    QVERIFY(WriteTile(tilePath(dir, "N46E013.hgt"), k3, testHeight));
    TWaypointList list;
    // One row for each outcome: a height, text that is no number, the four-sample height, no tile,
    // a latitude off the globe, and a void. The counts below add up to these six.
    const char* rows[][2] = {{"46.5", "13.25"}, {"abc", "13"}, {"46.984375", "13.046875"},
                             {"44.1", "13.2"},  {"95", "13"},  {"46.875", "13.109375"}};
    for (const auto& r : rows) {
        TWpt w;
        w.Lat = QString::fromLatin1(r[0]);
        w.Lon = QString::fromLatin1(r[1]);
        w.Name = w.Lat;
        w.Ele = QStringLiteral("12.5");
        list.append(w);
    }
    TTerrainModel terrain(dir.path());
    const TTerrainFill all = TerrainElevations(list, terrain);
    QCOMPARE(all.metres, (std::vector<qint32>{1300, kKeepElevation, 2750, kKeepElevation,
                                              kKeepElevation, kKeepElevation}));
    QCOMPARE(all.filled, qsizetype(2));
    QCOMPARE(all.unreadable, qsizetype(2)); // not a number; off the globe
    QCOMPARE(all.outside, qsizetype(1));
    QCOMPARE(all.onVoid, qsizetype(1));

    // The answers follow the order of the selection, not of the list. Index 99 is past the six
    // rows: it keeps its place in the result with kKeepElevation and counts as unreadable.
    const std::vector<qsizetype> some = {2, 0, 99};
    const TTerrainFill selected = TerrainElevations(list, some, terrain);
    QCOMPARE(selected.metres, (std::vector<qint32>{2750, 1300, kKeepElevation}));
    QCOMPARE(selected.unreadable, qsizetype(1));

    QCOMPARE(ElevationText(-12), QStringLiteral("-12"));
    QCOMPARE(ElevationText(2750), QStringLiteral("2750"));
    // The list is not changed here: the caller applies the elevations as one edit.
    QCOMPARE(list.view(0).Ele.toString(), QStringLiteral("12.5"));
}
