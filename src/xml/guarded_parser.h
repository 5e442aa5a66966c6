// The libxml2 push parser with the guards every parse runs under: nothing is fetched from
// outside the text, no DTD is loaded or validated, internal entities have an expansion budget,
// nesting and DTD declarations have limits, and the parser's messages are never printed.
// Internal to the XML layer: TXmlDocument feeds it.
#pragma once

#include <QByteArrayView>

#include <memory>

class TXmlElementHandler;
struct TXmlError;
struct _xmlDoc;
struct _xmlParserCtxt;
struct TParseGuard;

class TGuardedParser {
public:
    // With undeclaredPrefixes, a prefix that no declaration binds is no fault. handler, when
    // given, sees each element as it starts and ends (TXmlDocument::parse).
    TGuardedParser(bool undeclaredPrefixes, TXmlElementHandler* handler);
    ~TGuardedParser();
    TGuardedParser(const TGuardedParser&) = delete;
    TGuardedParser& operator=(const TGuardedParser&) = delete;

    // False when the parser could not be made, once the text has proved not well-formed, and
    // once a guard has stopped the parse.
    bool goesOn() const;
    void push(QByteArrayView piece);
    // The bytes of the pushed text that the parser has read so far.
    qint64 consumed() const;
    // Ends the parse and frees the parser: the document (the caller's to free) when the text
    // is well-formed with namespaces and no guard stopped it, else null and the reason in
    // error. What the handler threw leaves here, once the parser and the document are freed.
    _xmlDoc* finish(TXmlError& error);

private:
    _xmlParserCtxt* m_ctxt = nullptr;
    std::unique_ptr<TParseGuard> m_guard;
};
