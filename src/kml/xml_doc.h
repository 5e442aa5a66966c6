// A small DOM over libxml2 with what the KML loader needs: node names as written, their
// namespaces, children in order, and element texts.
//
// As with the parser the program was first built on, text nodes that hold only white space
// do not exist for the walk: they count neither as child nodes nor as siblings.
#pragma once

#include <initializer_list>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A text without the spaces and control characters around it: bytes up to 0x20, which in
// UTF-8 are those characters.
inline QByteArrayView TrimmedXmlText(QByteArrayView text) {
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && uchar(text[b]) <= 0x20)
        ++b;
    while (e > b && uchar(text[e - 1]) <= 0x20)
        --e;
    return text.sliced(b, e - b);
}

struct _xmlNode;
struct _xmlDoc;

class TXmlNode {
public:
    TXmlNode() = default;
    explicit TXmlNode(_xmlNode* node) : m_node(node) {}

    bool isNull() const { return m_node == nullptr; }
    bool isElement() const;

    // The name as written, with its prefix; "#text", "#cdata-section", "#comment", ... for
    // the other node types.
    QString name() const;
    // An element whose compared name is lowerName: its name as written with its ASCII letters
    // lower-cased, and without its prefix when that prefix is bound to a KML namespace or to
    // Google's extension namespace. Any other prefix stays part of the compared name.
    bool comparedNameIs(const char* lowerName) const;
    // The index of the first of lowerNames that is the compared name, or -1: one look at the
    // prefix for all of them.
    int comparedNameIndex(std::initializer_list<const char*> lowerNames) const;
    // An element whose name as written, or without its prefix, is name (case significant).
    bool nameMatches(const char* name) const;
    // The namespace name, empty when the node is in none.
    QByteArrayView namespaceUri() const;

    bool hasChildNodes() const { return !firstChild().isNull(); }
    TXmlNode firstChild() const;
    TXmlNode nextSibling() const;
    // The parent node (an element, or the document node for the document element).
    TXmlNode parent() const;

    // The first child element whose name matches (nameMatches) and which is in this
    // element's namespace (compared ignoring letter case); any namespace when this element
    // is in none.
    TXmlNode firstChildElement(const char* name) const;

    // The value of the element's attribute of that name in no namespace, as UTF-8 bytes that
    // live as long as the element; empty when there is none, and when the value holds an
    // entity reference (whose expansion is not looked into, as for content).
    QByteArrayView attributeUtf8(const char* name) const;

    // The element's text: the value of its only child when that is a text or CDATA node,
    // empty when it has no child. Throws EConvertError for any other content (markup,
    // a comment, an entity reference).
    QString text() const;
    // The same as UTF-8 bytes that live as long as the document.
    QByteArrayView textUtf8() const;
    // The element's text as the KML reader takes it: the text and CDATA pieces of the element
    // and of all its descendants, joined in document order; comments and processing
    // instructions add nothing. Throws EConvertError for an entity reference (whose expansion
    // is never looked into). A text of one piece is viewed where it lies; else the pieces are
    // joined into storage. The view lives as long as the document and storage.
    QByteArrayView contentUtf8(QByteArray& storage) const;

    _xmlNode* raw() const { return m_node; }
    bool operator==(const TXmlNode&) const = default;

private:
    _xmlNode* m_node = nullptr;
};

// What to do with an element that a streamed parse has just ended.
enum class TXmlStep {
    Keep, // it stays in its parent, to be read with it
    Free, // removed from its parent and freed on the spot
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
    // Frees the parsed document.
    void clear();

private:
    bool parsePieces(QByteArrayView utf8, bool undeclaredPrefixes, TXmlElementHandler* handler,
                     char* releasable = nullptr);
    _xmlDoc* m_doc = nullptr;
};
