// The part every reader of XML files shares: the text is loaded in its encoding
// (LoadKmlLines) and handed to the reader's tree builder.
#pragma once

#include "doc/doc_reader.h"
#include "xml/text_loader.h"
#include "xml/xml_document.h"

// The result of a text that did not parse: NotXml with the parser's reason and place.
TParseResult NotXmlResult(const TXmlError& error);

class TXmlFileReader : public TDocumentReader {
public:
    TReadResult read(const TReadSource& source, TKmlTree& tree) const final;

protected:
    // Builds the tree from the loaded text, giving the text up as it goes.
    virtual TParseResult parse(TKmlLines&& lines, const TReadSource& source,
                               TKmlTree& tree) const = 0;
};
