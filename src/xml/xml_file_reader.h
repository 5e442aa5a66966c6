// The part every reader of XML files shares: the text is loaded in its encoding
// (LoadKmlLines) and handed to the reader's tree builder.
#pragma once

#include "core/convert_error.h"
#include "doc/doc_reader.h"
#include "xml/text_loader.h"
#include "xml/xml_document.h"

#include <new>

// The result of a text that did not parse: NotXml with the parser's reason and place.
TParseResult NotXmlResult(const TXmlError& error);

// Runs read (a reader's parse and walk of a text, which gives its result) and turns what it
// throws into the result: a text it could not convert is NotXml with the reason (and no
// place), a document too large for memory NotXml alone, like one that cannot be read.
template <typename Read> TParseResult CatchReadFailures(Read&& read) {
    try {
        return read();
    } catch (const EConvertError& e) {
        return {TParseStatus::NotXml, e.message()};
    } catch (const std::bad_alloc&) {
        return {TParseStatus::NotXml, {}};
    }
}

class TXmlFileReader : public TDocumentReader {
public:
    TReadResult read(const TReadSource& source, TKmlTree& tree) const final;

protected:
    // Builds the tree from the loaded text, giving the text up as it goes.
    virtual TParseResult parse(TKmlLines&& lines, const TReadSource& source,
                               TKmlTree& tree) const = 0;
};
