// test_sdfread runs its test classes one after another; the exit status is non-zero when any
// of them failed.
#include "sdfread_test_util.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int failed = 0;
    failed += RunSdfLineTests(argc, argv);
    failed += RunSdfReaderTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
