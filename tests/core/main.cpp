/*
 * Adds up the failures of the suites, so a failing one does not stop the next, and exits 0 or 1.
 */
#include "core_tests.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (auto run : {RunCoordReaderTests, RunIso8601Tests, RunHtmlConvertTests, RunCp1252Tests,
                     RunRecordsTests, RunFileTypeTests, RunGlobeCoordinateTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
