#include "xml/guarded_parser.h"

#include "xml/xml_document.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <exception>
#include <mutex>
#include <utility>

struct TParseGuard {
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
    // The parser of the text itself (entity contents are parsed by parsers of their own), and
    // the first fault that fails the parse.
    xmlParserCtxtPtr document = nullptr;
    qint64 pushed = 0; // bytes of text given to it
    bool faulted = false;
    TXmlError fault;
};

namespace {

// Nothing outside the text is ever read: DTDs and external entities are neither loaded nor
// validated by the options, and this loader refuses whatever might still ask.
xmlParserInputPtr refuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) {
    return nullptr;
}

void silentStructured(void*, xmlErrorPtr) {}
void silentGeneric(void*, const char*, ...) {}

TParseGuard* guardOf(void* ctx) {
    return static_cast<TParseGuard*>(static_cast<xmlParserCtxtPtr>(ctx)->_private);
}

// The first fault is the reason the parse fails; what follows from it is not.
void noteFault(TParseGuard& guard, QByteArrayView message, int line, int column) {
    if (guard.faulted)
        return;
    guard.faulted = true;
    while (message.endsWith('\n'))
        message.chop(1);
    guard.fault = TXmlError{QString::fromUtf8(message), line, column};
}

// libxml2 2.9's push parser calls a text that ends before its document does "Extra content at
// the end of the document". Such a text is named for what it is, in the words libxml2 uses
// for it when it parses a whole text at once (without the start tag's line); empty when the
// document was complete (the message is right then: something follows the document element).
QByteArray endedTooSoon(const TParseGuard& guard) {
    const xmlParserCtxtPtr ctxt = guard.document;
    if (ctxt->nameNr > 0 && ctxt->name)
        return "Premature end of data in tag " +
               QByteArray(reinterpret_cast<const char*>(ctxt->name));
    if (ctxt->myDoc && xmlDocGetRootElement(ctxt->myDoc))
        return {};
    if (guard.pushed == 0)
        return "Document is empty";
    const xmlParserInputPtr in = ctxt->input;
    const bool tagBegun = in && in->cur && in->cur < in->end && *in->cur == '<';
    return tagBegun ? "StartTag: invalid element name" : "Start tag expected, '<' not found";
}

// The parser's errors, unshown, the first that fails the parse kept with its place. Warnings
// fail nothing. A namespace error other than an undeclared prefix is noted: libxml2 marks
// every namespace fault alike, and only that one is let pass on request.
void noteError(void*, xmlErrorPtr error) {
    if (!error || !error->ctxt || error->level < XML_ERR_ERROR)
        return;
    TParseGuard* guard = guardOf(error->ctxt);
    if (error->domain == XML_FROM_NAMESPACE) {
        if (error->code != XML_NS_ERR_UNDEFINED_NAMESPACE)
            guard->namespaceFault = true;
        else if (guard->undeclaredPrefixes)
            return;
    }
    if (error->code == XML_ERR_DOCUMENT_END && error->ctxt == guard->document) {
        const QByteArray reason = endedTooSoon(*guard);
        if (!reason.isEmpty()) {
            noteFault(*guard, reason, error->line, error->int2);
            return;
        }
    }
    noteFault(*guard, error->message ? error->message : "", error->line, error->int2);
}

// Stops the parse. reason, when given, is the limit the text went past, at the place in the
// text where the parser stands.
void refuse(void* ctx, const QByteArray& reason = {}) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    TParseGuard* guard = guardOf(ctx);
    guard->refused = true;
    if (!reason.isEmpty()) {
        const xmlParserInputPtr at = guard->document ? guard->document->input : nullptr;
        noteFault(*guard, reason, at ? at->line : 0, at ? at->col : 0);
    }
    ctxt->wellFormed = 0;
    xmlStopParser(ctxt);
}

// Why a limit stops the parse, worded as libxml2 words its own reasons.
QByteArray tooDeep() {
    return "Elements nested deeper than " + QByteArray::number(TXmlDocument::MaxDepth) + " levels";
}
QByteArray tooMuchExpansion() {
    return "Entities expand to more than " + QByteArray::number(TXmlDocument::MaxEntityExpansion) +
           " bytes";
}
QByteArray tooManyDeclarations() {
    return "More than " + QByteArray::number(TXmlDocument::MaxDeclarations) +
           " declarations in the DTD";
}

// XML_PARSE_HUGE (needed for coordinate texts past 10 MB) also switches off libxml2's own
// entity amplification check and raises its nesting limit from 40 to 1,024, and attribute
// values expand entities in full even without substitution. So every entity the parser
// looks up for use is charged its text once per level of nesting it sits at (each level
// copies the expansion below it again); past the budget the parse stops. Expansion work is
// bounded by the budget, whatever the nesting, and an entity that refers back to itself
// through others runs out of budget long before libxml2's nesting limit.
xmlEntityPtr charge(void* ctx, xmlEntityPtr ent) {
    TParseGuard* guard = guardOf(ctx);
    if (guard->refused)
        return nullptr;
    if (ent && ent->etype != XML_INTERNAL_PREDEFINED_ENTITY) {
        const int depth = static_cast<xmlParserCtxtPtr>(ctx)->depth;
        guard->entityText +=
            (quint64(ent->length > 0 ? ent->length : 0) + 1) * quint64(depth > 0 ? depth + 1 : 1);
        if (guard->entityText > TXmlDocument::MaxEntityExpansion) {
            refuse(ctx, tooMuchExpansion());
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
        refuse(ctx, tooDeep());
        return;
    }
    TParseGuard* guard = guardOf(ctx);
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
    TParseGuard* guard = guardOf(ctx);
    xmlNodePtr ended = static_cast<xmlParserCtxtPtr>(ctx)->node;
    guard->endElementNs(ctx, localname, prefix, uri);
    if (!guard->handler || !ended || guard->refused)
        return;
    TXmlStep step = TXmlStep::Keep;
    if (!callHandler(ctx, [&] { step = guard->handler->elementEnded(TXmlNode(ended)); }) ||
        step == TXmlStep::Keep)
        return;
    if (step == TXmlStep::FreeContent) {
        xmlNodePtr content = ended->children;
        ended->children = nullptr;
        ended->last = nullptr;
        xmlFreeNodeList(content);
        return;
    }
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
    TParseGuard* guard = guardOf(ctx);
    if (guard->refused)
        return false;
    if (++guard->declarations > TXmlDocument::MaxDeclarations) {
        refuse(ctx, tooManyDeclarations());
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
void installGuard(xmlParserCtxtPtr ctxt, TParseGuard& guard) {
    xmlSAXHandler* sax = ctxt->sax;
    guard.getEntity = std::exchange(sax->getEntity, guardedGetEntity);
    guard.getParameterEntity = std::exchange(sax->getParameterEntity, guardedGetParameterEntity);
    guard.startElementNs = std::exchange(sax->startElementNs, guardedStartElementNs);
    guard.endElementNs = std::exchange(sax->endElementNs, guardedEndElementNs);
    guard.entityDecl = std::exchange(sax->entityDecl, guardedEntityDecl);
    guard.unparsedEntityDecl = std::exchange(sax->unparsedEntityDecl, guardedUnparsedEntityDecl);
    guard.notationDecl = std::exchange(sax->notationDecl, guardedNotationDecl);
    guard.elementDecl = std::exchange(sax->elementDecl, guardedElementDecl);
    guard.attributeDecl = std::exchange(sax->attributeDecl, guardedAttributeDecl);
    sax->serror = noteError;
    sax->error = silentGeneric;
    sax->warning = silentGeneric;
    ctxt->_private = &guard;
    // The text is UTF-8 already; the declaration's encoding is not a hint to follow.
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_IGNORE_ENC);
    xmlSwitchEncoding(ctxt, XML_CHAR_ENCODING_UTF8);
}

} // namespace

TGuardedParser::TGuardedParser(bool undeclaredPrefixes, TXmlElementHandler* handler)
    : m_guard(std::make_unique<TParseGuard>()) {
    initialiseLibxml();
    m_ctxt = xmlCreatePushParserCtxt(nullptr, nullptr, nullptr, 0, nullptr);
    if (!m_ctxt)
        return;
    m_guard->undeclaredPrefixes = undeclaredPrefixes;
    m_guard->handler = handler;
    m_guard->document = m_ctxt;
    installGuard(m_ctxt, *m_guard);
}

TGuardedParser::~TGuardedParser() {
    if (!m_ctxt)
        return;
    if (m_ctxt->myDoc)
        xmlFreeDoc(m_ctxt->myDoc);
    xmlFreeParserCtxt(m_ctxt);
}

bool TGuardedParser::goesOn() const {
    return m_ctxt && !m_guard->refused && m_ctxt->wellFormed;
}

void TGuardedParser::push(QByteArrayView piece) {
    m_guard->pushed += piece.size();
    xmlParseChunk(m_ctxt, piece.data(), int(piece.size()), 0);
}

qint64 TGuardedParser::consumed() const {
    return qint64(xmlByteConsumed(m_ctxt));
}

_xmlDoc* TGuardedParser::finish(TXmlError& error) {
    error = {};
    if (!m_ctxt)
        return nullptr;
    xmlParseChunk(m_ctxt, nullptr, 0, 1);
    xmlDocPtr doc = m_ctxt->myDoc;
    m_ctxt->myDoc = nullptr;
    const TParseGuard& guard = *m_guard;
    const bool namespacesOk =
        m_ctxt->nsWellFormed || (guard.undeclaredPrefixes && !guard.namespaceFault);
    const bool ok = doc && m_ctxt->wellFormed && namespacesOk && !guard.refused;
    xmlFreeParserCtxt(m_ctxt);
    m_ctxt = nullptr;
    if (doc && (!ok || guard.thrown)) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    if (!ok)
        error = guard.fault;
    if (guard.thrown)
        std::rethrow_exception(guard.thrown);
    return doc;
}
