// test_cli: trailbeam-convert's test classes in one executable.
#include "cli_tests.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int failed = 0;
    for (auto run : {RunCliTests, RunCliRouteTests})
        failed += run(argc, argv) != 0;
    return failed;
}
