// The test classes of the open module, each run by test_main.cpp.
#pragma once

int RunOpenTests(int argc, char** argv);
int RunArchiveLinkTests(int argc, char** argv);
