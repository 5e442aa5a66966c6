// The test classes of the XML layer, each run by test_main.cpp.
#pragma once

int RunXmlTextTests(int argc, char** argv);
int RunXmlDocumentTests(int argc, char** argv);
