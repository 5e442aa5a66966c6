// Building the KML tree from the loaded text.
#pragma once

#include "kml/kml_text.h"
#include "kml/kml_tree.h"
#include "kml/xml_doc.h"

#include <QString>

class TKmlTrackReader;

// Results of ParseKml.
enum class TParseStatus : int {
    Ok = 0,     // the tree was built (it may have no nodes)
    NotXml = 1, // the text was not parsed, or the walk failed
    // Well-formed, but its document element is not that of the file's type. The KML walk
    // takes any document element and never gives it; the GPX reader does.
    WrongType = 2,
    NoItems = 3, // the document element has no child nodes
};

// The message the open flow shows for a status; empty for Ok.
QString StatusText(TParseStatus status);

struct TParseResult {
    TParseStatus status = TParseStatus::NotXml;
    // Why the walk stopped, when it met a text it could not convert (a bad character
    // reference, time or element content); empty otherwise. The window never shows it: its
    // message is the status's text alone.
    QString detail;
    bool operator==(const TParseResult&) const = default;
};

// Parses lines and adds the nodes of the document to tree (which the caller has emptied).
// Nodes made before a failure stay in the tree. The document is freed before it returns.
TParseResult ParseKml(const TKmlLines& lines, TKmlTree& tree);
// The same, giving up the text as the parse goes on (TXmlDocument::parseConsuming).
TParseResult ParseKml(TKmlLines&& lines, TKmlTree& tree);

// Adds the nodes for node and each of its following siblings, and their content, under
// parent (top level when null). Throws EConvertError for text it cannot read. tracks holds
// the points of the tracks read while the document was parsed, if it was parsed so.
void AddKmlNode(TKmlTree& tree, const TXmlNode& node, TKmlNode* parent,
                const TKmlTrackReader* tracks = nullptr);

// Releases every item and DataSet list of the tree and removes its nodes.
void FreeKmlItems(TKmlTree& tree);
