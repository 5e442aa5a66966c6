// A small DOM over libxml2 with what the readers need (TXmlNode), hardened against hostile
// text (no network, no DTD, an entity budget, nesting and declaration limits), and parsed as a
// stream when a reader frees what it has read.
#pragma once

#include "xml/xml_node.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct _xmlDoc;

// What to do with an element that a streamed parse has just ended.
enum class TXmlStep {
    Keep,        // it stays in its parent, to be read with it
    Free,        // removed from its parent and freed on the spot
    FreeContent, // it stays, empty: everything inside it is freed on the spot
};

// The reader of a streamed parse (TXmlDocument::parse with a handler): it sees each element
// as it starts and as it ends, in document order, and frees what it has read. A document of
// a million points is a gigabyte as a whole tree; read a point at a time it is a few nodes.
class TXmlElementHandler {
public:
    virtual ~TXmlElementHandler() = default;
    // The element's attributes are there; its content is still to come.
    virtual void elementStarted(const TXmlNode& element) = 0;
    // The element is complete. Free takes with it the text, comments and other nodes that
    // are not elements between it and the element before it, so that a parent of a million
    // freed elements keeps nothing of them.
    virtual TXmlStep elementEnded(const TXmlNode& element) = 0;
};

// Why a parse failed and where: libxml2's message (without its line end), or the limit the
// text went past, at the line and column (1-based, counted over the whole text, whatever the
// pieces it was parsed in) where the parser stood. Empty at line 0 when nothing is known.
struct TXmlError {
    QString message;
    int line = 0;
    int column = 0;
    bool operator==(const TXmlError&) const = default;
};

class TXmlDocument {
public:
    // Elements nested deeper than this make the parse fail (the tree walk recurses per level).
    static constexpr int MaxDepth = 2048;
    // A document whose DTD declares internal entities that would expand to more than this
    // many bytes in all is refused (entity-expansion bombs). An entity's text counts once per
    // level of entities it is nested in, as each level copies it again.
    static constexpr quint64 MaxEntityExpansion = 4u << 20;
    // A DTD with more declarations than this is refused: libxml2 files them in tables whose
    // cost grows with the square of their number (half a million empty entity declarations,
    // well within the expansion budget, take 13 s; 400,000 attribute lists 30 s), and KML
    // needs none.
    static constexpr quint64 MaxDeclarations = 10000;

    TXmlDocument() = default;
    ~TXmlDocument();
    TXmlDocument(const TXmlDocument&) = delete;
    TXmlDocument& operator=(const TXmlDocument&) = delete;

    // Parses UTF-8 text (any encoding the document declares is ignored). False when it is
    // not well-formed XML with namespaces, nests too deep, declares entities that expand
    // past the limit or too many declarations; nothing is fetched from outside the text, ever.
    // With undeclaredPrefixes, a prefix that no declaration binds is no fault: such a name
    // keeps its prefix and stands in no namespace. Every other namespace fault still fails.
    // With a handler the parse is streamed: the text is fed to the parser piece by piece and
    // each element is handed to handler as it starts and ends. The document holds afterwards
    // what the handler kept. An exception thrown by the handler ends the parse; it leaves this
    // call once the parser is freed (the document is empty then).
    bool parse(const QByteArray& utf8, bool undeclaredPrefixes = false,
               TXmlElementHandler* handler = nullptr);
    // Either parse, giving up the text: the memory of each piece the parser has taken goes
    // back to the system as the parse goes on, so a large file does not stay in memory beside
    // what is read from it. utf8 is empty afterwards.
    bool parseConsuming(QByteArray&& utf8, bool undeclaredPrefixes, TXmlElementHandler* handler);
    // Null when nothing is parsed.
    TXmlNode documentElement() const;
    // Why the last parse failed; empty after one that succeeded.
    const TXmlError& error() const { return m_error; }
    // Frees the parsed document.
    void clear();

private:
    bool parsePieces(QByteArrayView utf8, bool undeclaredPrefixes, TXmlElementHandler* handler,
                     char* releasable = nullptr);
    _xmlDoc* m_doc = nullptr;
    TXmlError m_error;
};
