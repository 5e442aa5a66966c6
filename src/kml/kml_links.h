// NetworkLinks as the tree walk meets them. A KMZ archive often packs its content behind a
// NetworkLink from its document to another KML entry of the same archive, and Google Earth
// follows such links. The walk knows NetworkLink elements; whoever knows the documents beside
// this one (the archive) decides which links are followed and reads them later into the
// link's node.
#pragma once

#include <QString>

class TKmlNode;

class TKmlLinkFollower {
public:
    virtual ~TKmlLinkFollower() = default;
    // A NetworkLink of the document names href (its Link's href, else its Url's, trimmed; never
    // empty). True when the link is to be followed: the walk then makes the link's node and
    // hands it to linkNode before it meets the next link. False leaves the NetworkLink looked
    // through, as every unrecognised element is.
    virtual bool follows(const QString& href) = 0;
    // The node of the link that follows() took last: a KndFolder item with the NetworkLink's
    // texts (named after href when it has no name), picture Link, holding what the
    // NetworkLink element itself holds.
    virtual void linkNode(TKmlNode* node) = 0;
};
