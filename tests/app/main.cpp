// test_app: the window's test classes in one executable, run offscreen.
#include <QApplication>
#include <QFile>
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
int RunListCommandsTests(int argc, char** argv);
int RunListDropsTests(int argc, char** argv);
int RunListUndoTests(int argc, char** argv);
int RunListRecoveryTests(int argc, char** argv);

int main(int argc, char** argv) {
    // No window of the suite ever reads or writes the user's recovery files.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    QApplication app(argc, argv);
    int failed = 0;
    for (auto run :
         {RunMessageBoxTests, RunKmlTreeModelTests, RunOpenFlowTests, RunKmlTreeCommandsTests,
          RunMainFormTests, RunWaypointListTests, RunWaypointListModelTests, RunEditAreaTests,
          RunSaveFlowTests, RunDesktopCommandsTests, RunProgramStartTests, RunPreviewPanelTests,
          RunAboutFormTests, RunWindowLanguageTests, RunCatalogueTests, RunListCommandsTests,
          RunListDropsTests, RunListUndoTests, RunListRecoveryTests})
        failed += run(argc, argv) != 0;
    return failed;
}
