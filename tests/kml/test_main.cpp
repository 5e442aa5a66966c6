// test_kml runs its test classes one after another; the exit status is non-zero when any
// of them failed.
#include "kml_test_util.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int failed = 0;
    failed += RunKmlReaderTests(argc, argv);
    failed += RunKmlParserTests(argc, argv);
    failed += RunKmlHostileTests(argc, argv);
    failed += RunKmlCorpusTests(argc, argv);
    failed += RunKmlTrackTests(argc, argv);
    failed += RunKmlLinkTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
