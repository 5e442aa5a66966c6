/*
 * Loads a source's text and parses it only when loading succeeded, so a failed load returns its
 * own status and reason without a parse result.
 */
#include "xml/xml_file_reader.h"

TParseResult NotXmlResult(const TXmlError& error) {
    return {TParseStatus::NotXml, error.message, error.line, error.column};
}

TReadResult TXmlFileReader::read(const TReadSource& source, TKmlTree& tree) const {
    TKmlLines lines;
    QString reason;
    const TLoadStatus loaded = LoadKmlLines(source.textPath, lines, &reason);
    if (loaded != TLoadStatus::Ok)
        return {loaded, reason, std::nullopt, {}};
    return {loaded, {}, parse(std::move(lines), source, tree), {}};
}
