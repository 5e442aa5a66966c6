// The test classes of the core folder, run one after the other by main.cpp.
#pragma once

int RunCoordReaderTests(int argc, char** argv);
int RunIso8601Tests(int argc, char** argv);
int RunHtmlConvertTests(int argc, char** argv);
int RunCp1252Tests(int argc, char** argv);
int RunRecordsTests(int argc, char** argv);
int RunFileTypeTests(int argc, char** argv);
int RunGlobeCoordinateTests(int argc, char** argv);
