/*
 * Checks how a path's extension is cut out and folded to lower case, and which file type it stands
 * for. Each row gives a path with the extension text and type expected of it, and the one test
 * sends it through both lookups. It then goes the other way, from type to extension, so the two
 * directions cannot drift apart for the types in the table.
 */
#include "core_tests.h"

#include "core/file_type.h"

#include <QtTest>

class TestFileType : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void extensions_data();
    void extensions();
};

void TestFileType::extensions_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<TFileType>("type");
    QTest::newRow("kml") << "trip.kml"
                         << ".kml" << TFileType::Kml;
    QTest::newRow("kmz in capitals") << "/home/a/TRIP.KMZ"
                                     << ".kmz" << TFileType::Kmz;
    QTest::newRow("mixed case") << "b.KmL"
                                << ".kml" << TFileType::Kml;
    QTest::newRow("last dot counts") << "a.kmz.kml"
                                     << ".kml" << TFileType::Kml;
    // The search for the dot must stay within the last path component; otherwise the extension
    // here would be ".kml/track".
    QTest::newRow("dot in a folder only") << "/tmp/x.kml/track"
                                          << "" << TFileType::Other;
    QTest::newRow("no extension") << "kml"
                                  << "" << TFileType::Other;
    QTest::newRow("empty") << ""
                           << "" << TFileType::Other;
    // A closing dot counts as an extension of its own, unlike a name without a dot, which gives an
    // empty text.
    QTest::newRow("dot alone") << "trip."
                               << "." << TFileType::Other;
    // A name that is nothing but an extension still gets its type; no base name is needed before
    // the dot.
    QTest::newRow("hidden file") << "/home/a/.kml"
                                 << ".kml" << TFileType::Kml;
    QTest::newRow("gpx in capitals") << "track.GPX"
                                     << ".gpx" << TFileType::Gpx;
    QTest::newRow("sdf in capitals") << "route.SDF"
                                     << ".sdf" << TFileType::Sdf;
    QTest::newRow("other type") << "track.tcx"
                                << ".tcx" << TFileType::Other;
    QTest::newRow("gpx with a dot inside") << "a.gp.x"
                                           << ".x" << TFileType::Other;
    QTest::newRow("longer") << "a.kmlx"
                            << ".kmlx" << TFileType::Other;
    // Only A-Z fold: Unicode would fold the Kelvin sign to "k" and the dotted capital I to
    // "i" plus a combining dot.
    QTest::newRow("Kelvin sign") << QStringLiteral("a.\u212Aml") << QStringLiteral(".\u212Aml")
                                 << TFileType::Other;
    // Full Unicode lower-casing would turn U+00C9 into U+00E9; here both letters must come back as
    // they went in.
    QTest::newRow("other letters kept")
        << QStringLiteral("a.\u00C9\u0130") << QStringLiteral(".\u00C9\u0130") << TFileType::Other;
}

void TestFileType::extensions() {
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QFETCH(TFileType, type);
    // Text and type are checked apart, since an unknown type still has its extension: "track.tcx"
    // gives ".tcx" and Other.
    QCOMPARE(LowerAsciiExtension(path), extension);
    QCOMPARE(FileTypeOf(path), type);
    // The written extension names the type again.
    if (type != TFileType::Other)
        QCOMPARE(FileTypeOf(QStringLiteral("x") + ExtensionOf(type)), type);
    else
        QCOMPARE(ExtensionOf(type), QString());
}

int RunFileTypeTests(int argc, char** argv) {
    TestFileType t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_file_type.moc"
