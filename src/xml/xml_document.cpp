#include "xml/xml_document.h"

#include "xml/guarded_parser.h"

#include <libxml/tree.h>

#include <cstring>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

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
    // Pushed piece by piece, the parser keeps only the text it has not read yet, where a
    // parse from memory would first copy the whole of it.
    TGuardedParser parser(undeclaredPrefixes, handler);
    // A token longer than a piece (a comment, CDATA section or attribute of many megabytes)
    // is searched again from its start with every piece: while the parser has not got
    // through what it was given, the pieces double, so that the searches add up to a few
    // times the token instead of its square.
    constexpr qsizetype FirstPiece = 1 << 20;
    constexpr qsizetype LargestPiece = 1 << 30;
    qsizetype piece = FirstPiece;
    qsizetype pushed = 0;
    std::string normalised;
    for (qsizetype at = 0; at < utf8.size() && parser.goesOn();) {
        QByteArrayView chunk = utf8.sliced(at, qMin(piece, utf8.size() - at));
        const qsizetype from = at;
        at += normaliseLineEnds(utf8, at, chunk, normalised);
        parser.push(chunk);
        if (releasable) // the parser keeps its own copy of what it has not read yet
            releasePages(releasable + from, releasable + at);
        pushed += chunk.size();
        const qsizetype unread = pushed - qsizetype(parser.consumed());
        piece = unread > piece / 2 ? qMin(2 * piece, LargestPiece) : FirstPiece;
    }
    m_doc = parser.finish(m_error);
    return m_doc != nullptr;
}
