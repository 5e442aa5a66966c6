#include "kml/xml_doc.h"

#include "core/convert_error.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <cstring>
#include <exception>
#include <mutex>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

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

// Files in the wild write KML elements with a prefix (kml:Placemark, gx:Track); these
// namespaces make it no part of the compared name.
bool isKmlNamespace(const xmlChar* uri) {
    // Google's extension namespace first: its prefix (gx) is the one nearly every file
    // writes.
    static const char* const kml[] = {
        "http://www.google.com/kml/ext/2.2", "http://www.opengis.net/kml/2.2",
        "http://earth.google.com/kml/2.0",   "http://earth.google.com/kml/2.1",
        "http://earth.google.com/kml/2.2",
    };
    if (!uri)
        return false;
    // Asked for every prefixed element (a million gx:coord), so the exact spellings are tried
    // before the comparison that ignores letter case.
    for (const char* k : kml) {
        if (std::strcmp(asChars(uri), k) == 0)
            return true;
    }
    for (const char* k : kml) {
        if (qstricmp(asChars(uri), k) == 0)
            return true;
    }
    return false;
}

// Nothing outside the text is ever read: DTDs and external entities are neither loaded nor
// validated by the options, and this loader refuses whatever might still ask.
xmlParserInputPtr refuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) {
    return nullptr;
}

void silentStructured(void*, xmlErrorPtr) {}
void silentGeneric(void*, const char*, ...) {}

struct ParseGuard {
    getEntitySAXFunc getEntity = nullptr;
    getParameterEntitySAXFunc getParameterEntity = nullptr;
    startElementNsSAX2Func startElementNs = nullptr;
    endElementNsSAX2Func endElementNs = nullptr;
    entityDeclSAXFunc entityDecl = nullptr;
    unparsedEntityDeclSAXFunc unparsedEntityDecl = nullptr;
    notationDeclSAXFunc notationDecl = nullptr;
    elementDeclSAXFunc elementDecl = nullptr;
    attributeDeclSAXFunc attributeDecl = nullptr;
    quint64 entityText = 0;
    quint64 declarations = 0;
    bool refused = false;
    // Prefixes that no declaration binds are let pass; any other namespace fault is noted.
    bool undeclaredPrefixes = false;
    bool namespaceFault = false;
    // A streamed parse's reader, and what it threw.
    TXmlElementHandler* handler = nullptr;
    std::exception_ptr thrown;
};

ParseGuard* guardOf(void* ctx) {
    return static_cast<ParseGuard*>(static_cast<xmlParserCtxtPtr>(ctx)->_private);
}

// The parser's errors, unshown. A namespace error other than an undeclared prefix is noted:
// libxml2 marks every namespace fault alike, and only that one is let pass on request.
void noteError(void*, xmlErrorPtr error) {
    if (!error || error->domain != XML_FROM_NAMESPACE || error->level < XML_ERR_ERROR ||
        error->code == XML_NS_ERR_UNDEFINED_NAMESPACE || !error->ctxt)
        return;
    guardOf(error->ctxt)->namespaceFault = true;
}

void refuse(void* ctx) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    guardOf(ctx)->refused = true;
    ctxt->wellFormed = 0;
    xmlStopParser(ctxt);
}

// XML_PARSE_HUGE (needed for coordinate texts past 10 MB) also switches off libxml2's own
// entity amplification check and raises its nesting limit from 40 to 1,024, and attribute
// values expand entities in full even without substitution. So every entity the parser
// looks up for use is charged its text once per level of nesting it sits at (each level
// copies the expansion below it again); past the budget the parse stops. Expansion work is
// bounded by the budget, whatever the nesting, and an entity that refers back to itself
// through others runs out of budget long before libxml2's nesting limit.
xmlEntityPtr charge(void* ctx, xmlEntityPtr ent) {
    ParseGuard* guard = guardOf(ctx);
    if (guard->refused)
        return nullptr;
    if (ent && ent->etype != XML_INTERNAL_PREDEFINED_ENTITY) {
        const int depth = static_cast<xmlParserCtxtPtr>(ctx)->depth;
        guard->entityText +=
            (quint64(ent->length > 0 ? ent->length : 0) + 1) * quint64(depth > 0 ? depth + 1 : 1);
        if (guard->entityText > TXmlDocument::MaxEntityExpansion) {
            refuse(ctx);
            return nullptr;
        }
    }
    return ent;
}

xmlEntityPtr guardedGetEntity(void* ctx, const xmlChar* name) {
    if (guardOf(ctx)->refused)
        return nullptr;
    return charge(ctx, guardOf(ctx)->getEntity(ctx, name));
}

xmlEntityPtr guardedGetParameterEntity(void* ctx, const xmlChar* name) {
    if (guardOf(ctx)->refused)
        return nullptr;
    return charge(ctx, guardOf(ctx)->getParameterEntity(ctx, name));
}

// The handler of a streamed parse is C++ called from C: what it throws is kept and the parse
// stopped, so that it leaves through the parse call and not through libxml2. False when it
// threw.
template <class Call> bool callHandler(void* ctx, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        guardOf(ctx)->thrown = std::current_exception();
        refuse(ctx);
        return false;
    }
}

void guardedStartElementNs(void* ctx, const xmlChar* localname, const xmlChar* prefix,
                           const xmlChar* uri, int nbNamespaces, const xmlChar** namespaces,
                           int nbAttributes, int nbDefaulted, const xmlChar** attributes) {
    // nameNr counts the open ancestors of this element.
    if (static_cast<xmlParserCtxtPtr>(ctx)->nameNr >= TXmlDocument::MaxDepth) {
        refuse(ctx);
        return;
    }
    ParseGuard* guard = guardOf(ctx);
    guard->startElementNs(ctx, localname, prefix, uri, nbNamespaces, namespaces, nbAttributes,
                          nbDefaulted, attributes);
    if (guard->handler) {
        const TXmlNode started(static_cast<xmlParserCtxtPtr>(ctx)->node);
        callHandler(ctx, [&] { guard->handler->elementStarted(started); });
    }
}

// Without a handler the default handler alone; with one, the element it ended goes to the
// handler, and is freed when the handler says so.
void guardedEndElementNs(void* ctx, const xmlChar* localname, const xmlChar* prefix,
                         const xmlChar* uri) {
    ParseGuard* guard = guardOf(ctx);
    xmlNodePtr ended = static_cast<xmlParserCtxtPtr>(ctx)->node;
    guard->endElementNs(ctx, localname, prefix, uri);
    if (!guard->handler || !ended || guard->refused)
        return;
    TXmlStep step = TXmlStep::Keep;
    if (!callHandler(ctx, [&] { step = guard->handler->elementEnded(TXmlNode(ended)); }) ||
        step != TXmlStep::Free)
        return;
    while (ended->prev && ended->prev->type != XML_ELEMENT_NODE) {
        xmlNodePtr before = ended->prev;
        xmlUnlinkNode(before);
        xmlFreeNode(before);
    }
    xmlUnlinkNode(ended);
    xmlFreeNode(ended);
}

// Every declaration of the DTD is counted; past the limit the parse stops. False when the
// declaration is not to be passed on.
bool countDeclaration(void* ctx) {
    ParseGuard* guard = guardOf(ctx);
    if (guard->refused)
        return false;
    if (++guard->declarations > TXmlDocument::MaxDeclarations) {
        refuse(ctx);
        return false;
    }
    return true;
}

void guardedEntityDecl(void* ctx, const xmlChar* name, int type, const xmlChar* publicId,
                       const xmlChar* systemId, xmlChar* content) {
    if (countDeclaration(ctx) && guardOf(ctx)->entityDecl)
        guardOf(ctx)->entityDecl(ctx, name, type, publicId, systemId, content);
}

void guardedUnparsedEntityDecl(void* ctx, const xmlChar* name, const xmlChar* publicId,
                               const xmlChar* systemId, const xmlChar* notationName) {
    if (countDeclaration(ctx) && guardOf(ctx)->unparsedEntityDecl)
        guardOf(ctx)->unparsedEntityDecl(ctx, name, publicId, systemId, notationName);
}

void guardedNotationDecl(void* ctx, const xmlChar* name, const xmlChar* publicId,
                         const xmlChar* systemId) {
    if (countDeclaration(ctx) && guardOf(ctx)->notationDecl)
        guardOf(ctx)->notationDecl(ctx, name, publicId, systemId);
}

void guardedElementDecl(void* ctx, const xmlChar* name, int type, xmlElementContentPtr content) {
    if (countDeclaration(ctx) && guardOf(ctx)->elementDecl)
        guardOf(ctx)->elementDecl(ctx, name, type, content);
}

void guardedAttributeDecl(void* ctx, const xmlChar* elem, const xmlChar* fullname, int type,
                          int def, const xmlChar* defaultValue, xmlEnumerationPtr tree) {
    // The handler owns tree; when the declaration is not passed on, it is freed here.
    if (countDeclaration(ctx) && guardOf(ctx)->attributeDecl)
        guardOf(ctx)->attributeDecl(ctx, elem, fullname, type, def, defaultValue, tree);
    else if (tree)
        xmlFreeEnumeration(tree);
}

void initialiseLibxml() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(refuseExternalEntity);
    });
    // Per thread: libxml2 would print its messages otherwise.
    xmlSetStructuredErrorFunc(nullptr, silentStructured);
    xmlSetGenericErrorFunc(nullptr, silentGeneric);
}

// Puts the guards in front of the parser's own handlers and sets the options of every parse.
void installGuard(xmlParserCtxtPtr ctxt, ParseGuard& guard) {
    xmlSAXHandler* sax = ctxt->sax;
    guard.getEntity = sax->getEntity;
    guard.getParameterEntity = sax->getParameterEntity;
    guard.startElementNs = sax->startElementNs;
    guard.endElementNs = sax->endElementNs;
    sax->getEntity = guardedGetEntity;
    sax->getParameterEntity = guardedGetParameterEntity;
    sax->startElementNs = guardedStartElementNs;
    sax->endElementNs = guardedEndElementNs;
    guard.entityDecl = sax->entityDecl;
    guard.unparsedEntityDecl = sax->unparsedEntityDecl;
    guard.notationDecl = sax->notationDecl;
    guard.elementDecl = sax->elementDecl;
    guard.attributeDecl = sax->attributeDecl;
    sax->entityDecl = guardedEntityDecl;
    sax->unparsedEntityDecl = guardedUnparsedEntityDecl;
    sax->notationDecl = guardedNotationDecl;
    sax->elementDecl = guardedElementDecl;
    sax->attributeDecl = guardedAttributeDecl;
    sax->serror = noteError;
    sax->error = silentGeneric;
    sax->warning = silentGeneric;
    ctxt->_private = &guard;
    // The text is UTF-8 already; the declaration's encoding is not a hint to follow.
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_IGNORE_ENC);
    xmlSwitchEncoding(ctxt, XML_CHAR_ENCODING_UTF8);
}

// Frees the parser; the document when the parse succeeded, else null.
xmlDocPtr finishParse(xmlParserCtxtPtr ctxt, const ParseGuard& guard) {
    xmlDocPtr doc = ctxt->myDoc;
    ctxt->myDoc = nullptr;
    const bool namespacesOk =
        ctxt->nsWellFormed || (guard.undeclaredPrefixes && !guard.namespaceFault);
    const bool ok = doc && ctxt->wellFormed && namespacesOk && !guard.refused;
    xmlFreeParserCtxt(ctxt);
    if (!ok && doc) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    return doc;
}

} // namespace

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

bool TXmlNode::comparedNameIs(const char* lowerName) const {
    return comparedNameIndex({lowerName}) == 0;
}

int TXmlNode::comparedNameIndex(std::initializer_list<const char*> lowerNames) const {
    // A prefix bound to another namespace stays part of the compared name, which then holds
    // a colon and equals no plain name. An undeclared prefix is part of the name libxml2
    // stores ("x:Track", in no namespace), so it stays too.
    if (!isElement() || (m_node->ns && m_node->ns->prefix && !isKmlNamespace(m_node->ns->href)))
        return -1;
    int index = 0;
    for (const char* name : lowerNames) {
        if (asciiCaselessEqual(m_node->name, name))
            return index;
        ++index;
    }
    return -1;
}

bool TXmlNode::nameMatches(const char* name) const {
    if (!isElement())
        return false;
    if (std::strcmp(asChars(m_node->name), name) == 0)
        return true;
    // Written with a prefix: "prefix:local" as a whole.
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
        // A child in its parent's own namespace (nearly always) shares its declaration.
        if (c->ns == m_node->ns)
            return child;
        const char* childUri = c->ns && c->ns->href ? asChars(c->ns->href) : "";
        if (qstricmp(childUri, uri) == 0)
            return child;
    }
    return {};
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
    throw EConvertError(QStringLiteral("Element \"%1\" does not hold plain text.").arg(name()));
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
            throw EConvertError(
                QStringLiteral("Element \"%1\" does not hold plain text.").arg(name()));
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

TXmlDocument::~TXmlDocument() {
    clear();
}

void TXmlDocument::clear() {
    if (m_doc) {
        xmlFreeDoc(m_doc);
        m_doc = nullptr;
    }
}

TXmlNode TXmlDocument::documentElement() const {
    return m_doc ? TXmlNode(xmlDocGetRootElement(m_doc)) : TXmlNode();
}

namespace {

// XML reads every CR LF pair and every lone CR as one LF, before anything else. The parser
// fed piece by piece passes CDATA sections on as they stand, so the pieces are normalised
// before they go in: chunk, which starts at `at` in text, becomes the normalised piece (in
// storage when it holds a CR). Returns how many bytes of text it took: one more than the
// piece when a CR at its end pairs with the LF after it.
qsizetype normaliseLineEnds(QByteArrayView text, qsizetype at, QByteArrayView& chunk,
                            std::string& storage) {
    const qsizetype n = chunk.size();
    if (!std::memchr(chunk.data(), '\r', size_t(n)))
        return n;
    storage.clear();
    storage.reserve(size_t(n));
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char c = text[at + i];
        if (c != '\r') {
            storage.push_back(c);
            continue;
        }
        storage.push_back('\n');
        if (at + i + 1 < text.size() && text[at + i + 1] == '\n')
            ++i;
    }
    chunk = QByteArrayView(storage.data(), qsizetype(storage.size()));
    return i;
}

// Gives the whole pages between begin and end back to the system: they read as zeros
// afterwards, and take memory again only when written.
void releasePages(char* begin, char* end) {
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = (quintptr(begin) + page - 1) / page * page;
    const quintptr last = quintptr(end) / page * page;
    if (last > first)
        madvise(reinterpret_cast<void*>(first), size_t(last - first), MADV_DONTNEED);
}

} // namespace

bool TXmlDocument::parse(const QByteArray& utf8, bool undeclaredPrefixes,
                         TXmlElementHandler* handler) {
    return parsePieces(QByteArrayView(utf8), undeclaredPrefixes, handler);
}

bool TXmlDocument::parseConsuming(QByteArray&& utf8, bool undeclaredPrefixes,
                                  TXmlElementHandler* handler) {
    QByteArray text = std::move(utf8);
    // Only memory this text alone holds may go back.
    char* releasable = text.isDetached() ? text.data() : nullptr;
    return parsePieces(QByteArrayView(text), undeclaredPrefixes, handler, releasable);
}

bool TXmlDocument::parsePieces(QByteArrayView utf8, bool undeclaredPrefixes,
                               TXmlElementHandler* handler, char* releasable) {
    clear();
    initialiseLibxml();
    if (utf8.isEmpty())
        return false;

    // Pushed piece by piece, the parser keeps only the text it has not read yet, where a
    // parse from memory would first copy the whole of it.
    xmlParserCtxtPtr ctxt = xmlCreatePushParserCtxt(nullptr, nullptr, nullptr, 0, nullptr);
    if (!ctxt)
        return false;
    ParseGuard guard;
    guard.undeclaredPrefixes = undeclaredPrefixes;
    guard.handler = handler;
    installGuard(ctxt, guard);
    // A token longer than a piece (a comment, CDATA section or attribute of many megabytes)
    // is searched again from its start with every piece: while the parser has not got
    // through what it was given, the pieces double, so that the searches add up to a few
    // times the token instead of its square.
    constexpr qsizetype FirstPiece = 1 << 20;
    constexpr qsizetype LargestPiece = 1 << 30;
    qsizetype piece = FirstPiece;
    qsizetype pushed = 0;
    std::string normalised;
    for (qsizetype at = 0; at < utf8.size() && !guard.refused && ctxt->wellFormed;) {
        QByteArrayView chunk = utf8.sliced(at, qMin(piece, utf8.size() - at));
        const qsizetype from = at;
        at += normaliseLineEnds(utf8, at, chunk, normalised);
        xmlParseChunk(ctxt, chunk.data(), int(chunk.size()), 0);
        if (releasable) // the parser keeps its own copy of what it has not read yet
            releasePages(releasable + from, releasable + at);
        pushed += chunk.size();
        const qsizetype unread = pushed - qsizetype(xmlByteConsumed(ctxt));
        piece = unread > piece / 2 ? qMin(2 * piece, LargestPiece) : FirstPiece;
    }
    xmlParseChunk(ctxt, nullptr, 0, 1);
    const std::exception_ptr thrown = guard.thrown;
    m_doc = finishParse(ctxt, guard);
    if (thrown) {
        clear();
        std::rethrow_exception(thrown);
    }
    return m_doc != nullptr;
}
