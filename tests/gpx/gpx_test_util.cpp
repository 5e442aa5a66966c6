#include "gpx_test_util.h"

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
    if (DecodeKmlBytes(bytes, lines) != TLoadStatus::Ok)
        qFatal("the test's bytes do not decode");
    return ParseGpx(lines, tree, QStringLiteral("file"));
}
