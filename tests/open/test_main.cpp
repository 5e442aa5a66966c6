// test_open runs its test classes one after another; the exit status is non-zero when any
// of them failed.
#include "open_tests.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int failed = 0;
    failed += RunOpenTests(argc, argv);
    failed += RunArchiveLinkTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
