/*
 * Wraps GPX fragments into documents, decodes and parses them into a tree, and reads items and
 * times back for comparison.
 */
#include "gpx_test_util.h"

#include "core/iso8601.h"

QByteArray Gpx11(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n" +
           body + "\n</gpx>\n";
}

QByteArray Gpx10(const QByteArray& body) {
    return "<?xml version=\"1.0\"?>\n"
           "<gpx version=\"1.0\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/0\">\n" +
           body + "\n</gpx>\n";
}

TParseResult ParseGpxBytes(const QByteArray& bytes, TKmlTree& tree) {
    TKmlLines lines;
    // Ends the run, since bytes that do not decode never reach the parser under test.
    if (DecodeKmlBytes(bytes, lines) != TLoadStatus::Ok)
        qFatal("the test's bytes do not decode");
    return ParseGpx(lines, tree, QStringLiteral("file"));
}

TKmlItem ItemAt(const TKmlTree& tree, std::initializer_list<int> rows) {
    // An empty reference stands above the top row, so {0} is the document and {0, 2, 1} the second
    // child of its third child.
    TKmlNodeRef ref;
    for (int row : rows)
        ref = tree.child(ref, row);
    return tree.item(ref);
}

QString Clock(const TDateTimeZ& t) {
    if (!t.Exists)
        return QStringLiteral("none");
    return DaysToDateTime(t.DateTime).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
           QStringLiteral(" %1").arg(t.TimeZone);
}
