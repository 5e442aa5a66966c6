// The nodes of a parsed document, as the readers walk them: names as written, their
// namespaces, children in order, and element texts.
//
// As with the parser the program was first built on, text nodes that hold only white space
// do not exist for the walk: they count neither as child nodes nor as siblings.
#pragma once

#include <cstddef>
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

// A reader's own namespaces: a prefix bound to one of them is no part of an element's compared
// name (TXmlNode::comparedNameIs), so that "kml:Placemark" compares as "placemark". The list
// lives as long as the set; the names most files use go first.
class TXmlNamespaces {
public:
    constexpr TXmlNamespaces() = default;
    template <size_t N>
    constexpr explicit TXmlNamespaces(const char* const (&uris)[N])
        : m_uris(uris), m_count(qsizetype(N)) {}

    // Whether uri (null for none) is one of them: its exact spelling, else the same ignoring
    // the letter case of ASCII letters.
    bool contains(const unsigned char* uri) const;

private:
    const char* const* m_uris = nullptr;
    qsizetype m_count = 0;
};

struct _xmlNode;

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
    // lower-cased, and without its prefix when that prefix is bound to one of own. Any other
    // prefix stays part of the compared name.
    bool comparedNameIs(const char* lowerName, const TXmlNamespaces& own) const;
    // The index of the first of lowerNames that is the compared name, or -1: one look at the
    // prefix for all of them.
    int comparedNameIndex(std::initializer_list<const char*> lowerNames,
                          const TXmlNamespaces& own) const;
    // An element whose name as written, or without its prefix, is name (case significant).
    // A prefix that no declaration binds (TXmlDocument::parse's undeclaredPrefixes) is a
    // prefix too: "KML:name" matches "name".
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
    // is in none. A child whose prefix no declaration binds stands in no namespace that could
    // differ from this element's, so it is taken whatever this element's namespace.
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
    [[noreturn]] void throwNotPlainText() const;
    _xmlNode* m_node = nullptr;
};
