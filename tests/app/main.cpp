// test_app: the window's test classes in one executable, run offscreen.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int RunMessageBoxTests(int argc, char** argv);
int RunKmlTreeModelTests(int argc, char** argv);
int RunOpenFlowTests(int argc, char** argv);
int RunKmlTreeCommandsTests(int argc, char** argv);
int RunMainFormTests(int argc, char** argv);
int RunWaypointListTests(int argc, char** argv);
int RunWaypointListModelTests(int argc, char** argv);
int RunEditAreaTests(int argc, char** argv);
int RunSaveFlowTests(int argc, char** argv);
int RunDesktopCommandsTests(int argc, char** argv);
int RunProgramStartTests(int argc, char** argv);
int RunPreviewPanelTests(int argc, char** argv);
int RunAboutFormTests(int argc, char** argv);
int RunWindowLanguageTests(int argc, char** argv);
int RunCatalogueTests(int argc, char** argv);
int RunRouteCommandsTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // What the window remembers goes to a folder of the run's own, never the user's settings.
    QTemporaryDir settings;
    QApplication::setOrganizationName(QStringLiteral("trailbeam"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    int failed = 0;
    for (auto run :
         {RunMessageBoxTests, RunKmlTreeModelTests, RunOpenFlowTests, RunKmlTreeCommandsTests,
          RunMainFormTests, RunWaypointListTests, RunWaypointListModelTests, RunEditAreaTests,
          RunSaveFlowTests, RunDesktopCommandsTests, RunProgramStartTests, RunPreviewPanelTests,
          RunRouteCommandsTests, RunAboutFormTests, RunWindowLanguageTests, RunCatalogueTests})
        failed += run(argc, argv) != 0;
    return failed;
}
