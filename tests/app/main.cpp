// test_app: the window's test classes in one executable, run offscreen.
#include "app_tests.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    // No window of the suite ever reads or writes the user's recovery files.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    QApplication app(argc, argv);
    // What the window remembers goes to a folder of the run's own, never the user's settings.
    QTemporaryDir settings;
    QApplication::setOrganizationName(QStringLiteral("trailbeam"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    int failed = 0;
    for (auto run : {RunMessageBoxTests,        RunKmlTreeModelTests, RunOpenFlowTests,
                     RunKmlTreeCommandsTests,   RunMainFormTests,     RunWaypointListTests,
                     RunWaypointListModelTests, RunEditAreaTests,     RunSaveFlowTests,
                     RunDesktopCommandsTests,   RunProgramStartTests, RunPreviewPanelTests,
                     RunRouteCommandsTests,     RunAboutFormTests,    RunEditRadiusTests,
                     RunWindowKeysTests,        RunWindowLooksTests,  RunAddBelowTests,
                     RunWindowLanguageTests,    RunCatalogueTests,    RunListCommandsTests,
                     RunListDropsTests,         RunListUndoTests,     RunListRecoveryTests,
                     RunListRouteTests})
        failed += run(argc, argv) != 0;
    return failed;
}
