// Building the KML tree from the loaded text.
#pragma once

#include "doc/kml_tree.h"
#include "doc/read_status.h"
#include "xml/text_loader.h"
#include "xml/xml_document.h"
#include "xml/xml_file_reader.h"

#include <QString>

class TKmlLinkFollower;
class TKmlTrackReader;

// Parses lines and adds the nodes of the document to tree (which the caller has emptied).
// Nodes made before a failure stay in the tree. The document is freed before it returns.
TParseResult ParseKml(const TKmlLines& lines, TKmlTree& tree);
// The same, giving up the text as the parse goes on (TXmlDocument::parseConsuming), with the
// document's nodes after parent's children (the top level when null) and its NetworkLinks
// offered to links (none followed when null).
TParseResult ParseKml(TKmlLines&& lines, TKmlTree& tree, TKmlNode* parent = nullptr,
                      TKmlLinkFollower* links = nullptr);

// Loads the KML text at textPath (LoadKmlLines) and builds it into tree as ParseKml does:
// TKmlFileReader's reading, under parent and with links.
TReadResult ReadKmlFile(const QString& textPath, TKmlTree& tree, TKmlNode* parent,
                        TKmlLinkFollower* links);

// The reader of KML files (and of the document of a KMZ archive): ParseKml.
class TKmlFileReader final : public TXmlFileReader {
protected:
    TParseResult parse(TKmlLines&& lines, const TReadSource& source, TKmlTree& tree) const override;
};

// Adds the nodes for node and each of its following siblings, and their content, under
// parent (top level when null). Throws EConvertError for text it cannot read. tracks holds
// the points of the tracks read while the document was parsed, if it was parsed so; links,
// when given, decides which NetworkLinks are followed (TKmlLinkFollower). An Update is
// skipped with everything in it.
void AddKmlNode(TKmlTree& tree, const TXmlNode& node, TKmlNode* parent,
                const TKmlTrackReader* tracks = nullptr, TKmlLinkFollower* links = nullptr);
