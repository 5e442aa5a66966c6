#include "xml/xml_file_reader.h"

TParseResult NotXmlResult(const TXmlError& error) {
    return {TParseStatus::NotXml, error.message, error.line, error.column};
}

TReadResult TXmlFileReader::read(const TReadSource& source, TKmlTree& tree) const {
    TKmlLines lines;
    const TLoadStatus loaded = LoadKmlLines(source.textPath, lines);
    if (loaded != TLoadStatus::Ok)
        return {loaded, std::nullopt, {}};
    return {loaded, parse(std::move(lines), source, tree), {}};
}
