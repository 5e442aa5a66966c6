// Building the KML tree from the loaded text.
#pragma once

#include "kml/kml_text.h"
#include "kml/kml_tree.h"
#include "kml/xml_doc.h"

// Result codes of ParseKml.
enum : int {
    ParseOk = 0,
    ParseNotXml = 1,  // not parsed, or the walk failed ("Selected file is not a valid XML file.")
    ParseNoItems = 3, // the document element has no child nodes ("No items found.")
};

// Parses lines and adds the nodes of the document to tree (which the caller has emptied).
// Nodes made before a failure stay in the tree. The document is freed before it returns.
int ParseKml(const KmlLines& lines, KmlTree& tree);

// Adds the nodes for node and each of its following siblings, and their content, under
// parent (top level when null). Throws EConvertError for text it cannot read.
void AddKmlNode(KmlTree& tree, const XmlNode& node, KmlNode* parent);

// Releases every item and DataSet list of the tree and removes its nodes.
void FreeKmlItems(KmlTree& tree);
