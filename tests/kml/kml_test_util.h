// Helpers shared by the KML tests: texts in, trees out as lines.
#pragma once

#include "kml/kml_parser.h"
#include "support/parse_result_text.h"
#include "support/tree_dump.h"

#include <QString>
#include <QStringList>

// ParseKml over a text as the loader would hold it.
TParseResult ParseText(const QString& text, TKmlTree& tree);

// The same text wrapped in a kml root with the KML 2.2 namespace.
QString Kml(const QString& body);

// The test classes, each run by test_main.cpp.
int RunKmlReaderTests(int argc, char** argv);
int RunKmlParserTests(int argc, char** argv);
int RunKmlHostileTests(int argc, char** argv);
int RunKmlCorpusTests(int argc, char** argv);
int RunKmlTrackTests(int argc, char** argv);
int RunKmlLinkTests(int argc, char** argv);
