// The test classes of the window, run one after the other by main.cpp.
#pragma once

// Declares one entry point per test class, so that a single executable can run them all without
// seeing the classes. main calls them with the program's own arguments and returns how many gave a
// nonzero result. The order of the run is that of the list in main, not of these lines, and a
// function declared here but left out of that list does not run.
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
int RunRouteCommandsTests(int argc, char** argv);
int RunAboutFormTests(int argc, char** argv);
int RunWindowLanguageTests(int argc, char** argv);
int RunCatalogueTests(int argc, char** argv);
int RunEditRadiusTests(int argc, char** argv);
int RunWindowKeysTests(int argc, char** argv);
int RunWindowLooksTests(int argc, char** argv);
int RunAddBelowTests(int argc, char** argv);
int RunListCommandsTests(int argc, char** argv);
int RunListDropsTests(int argc, char** argv);
int RunListUndoTests(int argc, char** argv);
int RunListRecoveryTests(int argc, char** argv);
int RunListRouteTests(int argc, char** argv);
