#include "xml/xml_node.h"

#include "core/convert_error.h"

#include <libxml/tree.h>

#include <cstring>

namespace {

bool isBlankText(const xmlNode* n) {
    if (n->type != XML_TEXT_NODE)
        return false;
    for (const xmlChar* p = n->content; p && *p; ++p) {
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r')
            return false;
    }
    return true;
}

xmlNode* skipBlanks(xmlNode* n) {
    while (n && isBlankText(n))
        n = n->next;
    return n;
}

const char* asChars(const xmlChar* s) {
    return reinterpret_cast<const char*>(s);
}

// An element written with a prefix that no declaration binds: libxml2 keeps the prefix as part
// of its name ("KML:name") and puts it in no namespace.
const char* undeclaredLocalName(const xmlNode* n) {
    if (n->ns)
        return nullptr;
    const char* colon = std::strchr(reinterpret_cast<const char*>(n->name), ':');
    return colon ? colon + 1 : nullptr;
}

bool asciiCaselessEqual(const xmlChar* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        char c = char(*a);
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != *b)
            return false;
    }
    return *a == 0 && *b == 0;
}

} // namespace

bool TXmlNamespaces::contains(const unsigned char* uri) const {
    if (!uri)
        return false;
    // Asked for every prefixed element (a million gx:coord), so the exact spellings are tried
    // before the comparison that ignores letter case.
    for (qsizetype i = 0; i < m_count; ++i) {
        if (std::strcmp(asChars(uri), m_uris[i]) == 0)
            return true;
    }
    for (qsizetype i = 0; i < m_count; ++i) {
        if (qstricmp(asChars(uri), m_uris[i]) == 0)
            return true;
    }
    return false;
}

bool TXmlNode::isElement() const {
    return m_node && m_node->type == XML_ELEMENT_NODE;
}

QString TXmlNode::name() const {
    if (!m_node)
        return {};
    switch (m_node->type) {
    case XML_ELEMENT_NODE:
        if (m_node->ns && m_node->ns->prefix) {
            return QString::fromUtf8(asChars(m_node->ns->prefix)) + u':' +
                   QString::fromUtf8(asChars(m_node->name));
        }
        return QString::fromUtf8(asChars(m_node->name));
    case XML_TEXT_NODE:
        return QStringLiteral("#text");
    case XML_CDATA_SECTION_NODE:
        return QStringLiteral("#cdata-section");
    case XML_COMMENT_NODE:
        return QStringLiteral("#comment");
    default:
        return m_node->name ? QString::fromUtf8(asChars(m_node->name)) : QString();
    }
}

bool TXmlNode::comparedNameIs(const char* lowerName, const TXmlNamespaces& own) const {
    return comparedNameIndex({lowerName}, own) == 0;
}

int TXmlNode::comparedNameIndex(std::initializer_list<const char*> lowerNames,
                                const TXmlNamespaces& own) const {
    if (!isElement())
        return -1;
    // The local name first: most elements a walk asks about are none of the names, and the
    // namespace is then never looked at.
    int index = 0;
    for (const char* name : lowerNames) {
        if (asciiCaselessEqual(m_node->name, name))
            break;
        ++index;
    }
    if (index == int(lowerNames.size()))
        return -1;
    // A prefix bound to another namespace stays part of the compared name, which then holds
    // a colon and equals no plain name. An undeclared prefix is part of the name libxml2
    // stores ("x:Track", in no namespace), so it stays too.
    if (m_node->ns && m_node->ns->prefix && !own.contains(m_node->ns->href))
        return -1;
    return index;
}

bool TXmlNode::nameMatches(const char* name) const {
    if (!isElement())
        return false;
    if (std::strcmp(asChars(m_node->name), name) == 0)
        return true;
    // Written with a prefix never declared: the name libxml2 keeps is "prefix:local", so
    // without its prefix it is what follows the colon.
    if (const char* local = undeclaredLocalName(m_node))
        return std::strcmp(local, name) == 0;
    // Written with a declared prefix: "prefix:local" as a whole.
    if (!m_node->ns || !m_node->ns->prefix)
        return false;
    const char* prefix = asChars(m_node->ns->prefix);
    const size_t len = std::strlen(prefix);
    return std::strncmp(name, prefix, len) == 0 && name[len] == ':' &&
           std::strcmp(name + len + 1, asChars(m_node->name)) == 0;
}

QByteArrayView TXmlNode::namespaceUri() const {
    if (!isElement() || !m_node->ns || !m_node->ns->href)
        return {};
    return QByteArrayView(asChars(m_node->ns->href));
}

QByteArrayView TXmlNode::attributeUtf8(const char* name) const {
    if (!isElement())
        return {};
    for (const xmlAttr* a = m_node->properties; a; a = a->next) {
        if (a->ns || std::strcmp(asChars(a->name), name) != 0)
            continue;
        const xmlNode* value = a->children;
        if (!value || value->next || value->type != XML_TEXT_NODE || !value->content)
            return {};
        return QByteArrayView(asChars(value->content));
    }
    return {};
}

TXmlNode TXmlNode::firstChild() const {
    // Entity references are not looked into: their content is shared by every reference,
    // so walking it would multiply work by the number of references.
    if (!m_node || m_node->type == XML_ENTITY_REF_NODE)
        return {};
    return TXmlNode(skipBlanks(m_node->children));
}

TXmlNode TXmlNode::parent() const {
    return m_node ? TXmlNode(m_node->parent) : TXmlNode();
}

TXmlNode TXmlNode::nextSibling() const {
    if (!m_node)
        return {};
    return TXmlNode(skipBlanks(m_node->next));
}

TXmlNode TXmlNode::firstChildElement(const char* name) const {
    if (!isElement())
        return {};
    const char* uri =
        m_node->ns && m_node->ns->href && *m_node->ns->href ? asChars(m_node->ns->href) : nullptr;
    for (xmlNode* c = m_node->children; c; c = c->next) {
        const TXmlNode child(c);
        if (!child.nameMatches(name))
            continue;
        if (!uri)
            return child;
        // A child in its parent's own namespace (nearly always) shares its declaration. A
        // prefix that no declaration binds names no namespace that could differ from the
        // parent's (files in the wild write "KML:name" where only "kml" is declared).
        if (c->ns == m_node->ns || undeclaredLocalName(c))
            return child;
        const char* childUri = c->ns && c->ns->href ? asChars(c->ns->href) : "";
        if (qstricmp(childUri, uri) == 0)
            return child;
    }
    return {};
}

void TXmlNode::throwNotPlainText() const {
    throw EConvertError(QStringLiteral("Element \"%1\" does not hold plain text.").arg(name()));
}

QByteArrayView TXmlNode::textUtf8() const {
    const TXmlNode only = firstChild();
    if (only.isNull())
        return {};
    if (only.nextSibling().isNull() &&
        (only.m_node->type == XML_TEXT_NODE || only.m_node->type == XML_CDATA_SECTION_NODE)) {
        return only.m_node->content ? QByteArrayView(asChars(only.m_node->content))
                                    : QByteArrayView();
    }
    throwNotPlainText();
}

QByteArrayView TXmlNode::contentUtf8(QByteArray& storage) const {
    storage.clear();
    if (!m_node || !m_node->children)
        return {};
    const xmlNode* only = m_node->children;
    if (!only->next && (only->type == XML_TEXT_NODE || only->type == XML_CDATA_SECTION_NODE))
        return only->content ? QByteArrayView(asChars(only->content)) : QByteArrayView();
    // Descendants in document order, without recursion: down to the first child, else on to
    // the next sibling, else up until an ancestor below this element has one.
    const xmlNode* n = m_node->children;
    while (n) {
        if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
            if (n->content)
                storage.append(asChars(n->content));
        } else if (n->type == XML_ENTITY_REF_NODE) {
            throwNotPlainText();
        } else if (n->type == XML_ELEMENT_NODE && n->children) {
            n = n->children;
            continue;
        }
        while (n != m_node && !n->next)
            n = n->parent;
        n = n == m_node ? nullptr : n->next;
    }
    return storage;
}

QString TXmlNode::text() const {
    return QString::fromUtf8(textUtf8());
}
