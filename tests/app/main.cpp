// test_app: the window's test classes in one executable, run offscreen.
#include "app_tests.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = 0;
    for (auto run :
         {RunMessageBoxTests, RunKmlTreeModelTests, RunOpenFlowTests, RunKmlTreeCommandsTests,
          RunMainFormTests, RunWaypointListTests, RunWaypointListModelTests, RunEditAreaTests,
          RunSaveFlowTests, RunDesktopCommandsTests, RunProgramStartTests, RunPreviewPanelTests,
          RunAboutFormTests, RunEditRadiusTests, RunWindowKeysTests, RunWindowLooksTests,
          RunAddBelowTests, RunWindowLanguageTests, RunCatalogueTests})
        failed += run(argc, argv) != 0;
    return failed;
}
