/*
 * Checks the conversion of HTML to plain text and the helpers under it: character references, XML
 * characters, surrogates and the entity table. HtmlToText is held to hand-written rows and also to
 * LiteralHtmlToText, a plain model that applies the steps one after another: line breaks, tags,
 * white space, named entities, numeric references. Random texts go through both, and Outcome turns
 * a thrown EConvertError into text so that failures are compared as well. Bad references are
 * tested in both modes: by default they raise an error, with TBadCharRef::Keep they stay as
 * written.
 */
#include "core_tests.h"

#include "core/convert_error.h"
#include "core/html_convert.h"
#include "core/html_entities.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// The conversion done the slow, literal way: every step over the whole text, the search for
// numeric references starting at the beginning after each replacement, the entity table
// searched row by row. HtmlToText must give the same text or the same error. With keep, a
// reference that is not valid stays: the search goes on after its "&".
QString LiteralHtmlToText(QString t, bool keep) {
    // The pair has to go before the lone LF. In the other order "\r\n" would become "\r " and
    // leave a CR behind, since a CR without LF is kept: "a\r\r\nb" gives "a\r b".
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\n', u' ');

    // Tags are removed from left to right. Everything before scan is settled; a "<" without a
    // later ">" ends the loop and stays in the text.
    qsizetype scan = 0;
    for (;;) {
        const qsizetype open = t.indexOf(u'<', scan);
        if (open < 0)
            break;
        const qsizetype close = t.indexOf(u'>', open + 1);
        if (close < 0)
            break;
        const qsizetype inner = t.indexOf(u'<', open + 1);
        // Another "<" before the ">" means that the inner piece goes first. In "a<b<c>d" open is
        // 1, inner 3 and close 5, so "<c>" is removed and "a<bd" remains. scan is not moved, so
        // the outer "<" is tried again with the next ">", if there is one.
        if (inner >= 0 && inner < close) {
            t.remove(inner, close - inner + 1);
        } else {
            t.remove(open, close - open + 1);
            // The text behind the tag has moved up to open, so the search goes on at that place
            // and not after it.
            scan = open;
        }
    }

    // One replace pass only halves a run, four spaces becoming two, hence the loop. Spaces and
    // tabs fold separately.
    while (t.contains(QStringLiteral("  ")))
        t.replace(QStringLiteral("  "), QStringLiteral(" "));
    while (t.contains(QStringLiteral("\t\t")))
        t.replace(QStringLiteral("\t\t"), QStringLiteral("\t"));
    // Comes after the folding, so spaces made from tabs are not folded again: "a \t b" ends with
    // three spaces between the letters.
    t.replace(u'\t', u' ');

    // Named entities are only rewritten as decimal references here, "&eacute;" as "&#233;"; the
    // last loop turns those into characters.
    scan = 0;
    for (;;) {
        const qsizetype amp = t.indexOf(u'&', scan);
        if (amp < 0)
            break;
        // Moving past the "&" before any replacement means the "&" of a reference written below is
        // not looked at again in this loop.
        scan = amp + 1;
        const qsizetype semicolon = t.indexOf(u';', amp + 1);
        // The semicolon may be at most 9 places after the "&", which leaves 8 characters for the
        // name. References that start with "&#" are left to the next loop.
        if (semicolon < 0 || amp + 1 >= t.size() || t[amp + 1] == u'#' || semicolon - amp > 9)
            continue;
        const QString name = t.mid(amp, semicolon - amp + 1);
        // The first row with the name wins. This matters for circ and tilde, which are in the
        // table twice with different codes.
        for (const THtmlEntity& row : HtmlEntityTable) {
            if (QStringView(row.Name.data(), qsizetype(row.Name.size())) == name) {
                t.replace(amp, semicolon - amp + 1, QStringLiteral("&#%1;").arg(row.Code));
                break;
            }
        }
    }

    // Each round replaces the first reference in reach and then searches from the start again,
    // because a replacement can complete a reference further left. In "&#12345&#59;" the semicolon
    // is 11 places from the first "&", too far, so "&#59;" is replaced by ";" first. That leaves
    // "&#12345;", now in reach, which becomes U+3039.
    for (;;) {
        qsizetype found = -1;
        qsizetype semicolon = -1;
        for (qsizetype amp = t.indexOf(QStringLiteral("&#")); amp >= 0;
             amp = t.indexOf(QStringLiteral("&#"), amp + 1)) {
            semicolon = t.indexOf(u';', amp + 1);
            if (semicolon >= 0 && semicolon - amp <= 9) {
                // A bad reference is passed over by one "&" only, not up to its semicolon, so a
                // good one inside it is still found: in "&#1&#65;" the whole is not valid, but
                // "&#65;" is replaced and "&#1A" remains.
                if (keep && !IsValidCharRef(QStringView(t).mid(amp, semicolon - amp + 1)))
                    continue;
                found = amp;
                break;
            }
        }
        if (found < 0)
            break;
        // Without keep, an invalid reference gets this far and CharRefToText throws, which ends
        // the whole conversion with the error for the first bad reference found.
        t.replace(found, semicolon - found + 1,
                  CharRefToText(QStringView(t).mid(found, semicolon - found + 1)));
    }
    return t;
}

// The text, or "error: " and the message.
QString Outcome(QString (*convert)(QString), const QString& text) {
    // Only EConvertError becomes text; any other exception passes through to the caller.
    try {
        return convert(text);
    } catch (const EConvertError& e) {
        return QStringLiteral("error: ") + e.message();
    }
}

// The four wrappers give both conversions the one signature that Outcome takes. This one leaves
// out the second argument, so the default handling of bad references is what gets compared.
QString Fast(QString text) {
    return HtmlToText(text);
}

QString Literal(QString text) {
    return LiteralHtmlToText(text, false);
}

QString FastKeep(QString text) {
    return HtmlToText(text, TBadCharRef::Keep);
}

QString LiteralKeep(QString text) {
    return LiteralHtmlToText(text, true);
}

} // namespace

class TestHtmlConvert : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void htmlToText_data();
    void htmlToText();
    void htmlToTextFails_data();
    void htmlToTextFails();
    void htmlToTextMatchesLiteralSteps();
    void htmlToTextKeeping_data();
    void htmlToTextKeeping();
    void htmlToTextKeepingMatchesLiteralSteps();
    void htmlToTextOnLongText();
    void isCharRefSyntax_data();
    void isCharRefSyntax();
    void charRefToCode_data();
    void charRefToCode();
    void charRefToCodeRejects_data();
    void charRefToCodeRejects();
    void charRefToText();
    void isXmlChar_data();
    void isXmlChar();
    void surrogates();
    void entityTable();
};

// Rows follow the order of the steps: tags, line breaks and white space, named entities, then
// numeric references. Several rows fix the order itself, as they would come out differently if two
// steps were swapped.
void TestHtmlConvert::htmlToText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("tags and entities") << "<p>Caf&eacute; &amp; Bar</p>"
                                       << "Caf\u00e9 & Bar";
    QTest::newRow("nbsp is a plain space") << "<b>Bold</b>&nbsp;text"
                                           << "Bold text";
    // The spaces from "&nbsp;" appear after the folding, so both stay.
    QTest::newRow("nbsp after folding") << "a&nbsp;&nbsp;b"
                                        << "a  b";
    QTest::newRow("unclosed <") << "5 < 6"
                                << "5 < 6";
    QTest::newRow("inner <") << "a<b<c>d"
                             << "a<bd";
    QTest::newRow("first inner < goes") << "a<b<c<d>e"
                                        << "a<be";
    // "<b>" goes first, which leaves "<ac>d"; then "<ac>" is a tag of its own and only "d"
    // remains.
    QTest::newRow("inner then outer") << "<a<b>c>d"
                                      << "d";
    QTest::newRow("nested brackets") << "x<<>>y"
                                     << "xy";
    QTest::newRow("tag then unclosed") << "a<b>c<d"
                                       << "ac<d";
    QTest::newRow("lone >") << "a>b"
                            << "a>b";
    QTest::newRow("attributes") << "<a href=\"x\">link</a> end"
                                << "link end";
    QTest::newRow("CR LF") << "line one\r\nline two"
                           << "line one line two";
    QTest::newRow("lone CR stays") << "a\rb"
                                   << "a\rb";
    QTest::newRow("LF") << "a\nb"
                        << "a b";
    QTest::newRow("CR CR LF") << "a\r\r\nb"
                              << "a\r b";
    QTest::newRow("line breaks fold") << "a \r\n b"
                                      << "a b";
    QTest::newRow("space tab space") << "a \t b"
                                     << "a   b";
    QTest::newRow("tab run") << "a\t\t\tb"
                             << "a b";
    // The three runs fold to space, tab, space, and the tab then becomes the third space.
    QTest::newRow("runs of both") << "a  \t\t  b"
                                  << "a   b";
    QTest::newRow("not trimmed") << "  a  "
                                 << " a ";
    // The tag goes before the folding, so the spaces on its two sides meet and become one.
    QTest::newRow("tag joins spaces") << "a <br> b"
                                      << "a b";
    QTest::newRow("names are case-sensitive") << "&AMP;"
                                              << "&AMP;";
    QTest::newRow("euro") << "&euro;"
                          << "\u20ac";
    QTest::newRow("bull") << "&bull;"
                          << "*";
    QTest::newRow("minus") << "&minus;"
                           << "-";
    // The table holds circ twice; the row found first gives code 136, which is U+0088, and not
    // 710.
    QTest::newRow("circ, first row") << "&circ;"
                                     << "\u0088";
    QTest::newRow("tilde, first row") << "&tilde;"
                                      << "\u0098";
    QTest::newRow("not") << "&not;"
                         << "\u00ac";
    QTest::newRow("not in table") << "&alpha;&rarr;"
                                  << "&alpha;&rarr;";
    QTest::newRow("no semicolon") << "&eacute and"
                                  << "&eacute and";
    QTest::newRow("too long a name") << "&abcdefghij;"
                                     << "&abcdefghij;";
    // Tags are already gone when "&lt;" and "&gt;" become characters, so the "<b>" made here is
    // kept as text.
    QTest::newRow("entities after tags") << "&lt;b&gt;x&lt;/b&gt;"
                                         << "<b>x</b>";
    QTest::newRow("decimal and hex") << "&#65;&#x42;"
                                     << "AB";
    QTest::newRow("above U+FFFF") << "&#x1F600;"
                                  << "\U0001F600";
    QTest::newRow("tab reference stays") << "a&#9;b"
                                         << "a\tb";
    QTest::newRow("reference makes reference") << "&#38;#65;"
                                               << "A";
    // "&amp;" first becomes "&#38;", then "&", which joins the following "#65;" to make "&#65;"
    // and so "A".
    QTest::newRow("entity makes reference") << "&amp;#65;"
                                            << "A";
    // "&#35;" is "#", so the text becomes "&#65;" with the first "&", which lies before the place
    // of the replacement.
    QTest::newRow("reference makes #") << "&&#35;65;"
                                       << "A";
    QTest::newRow("chain") << "&#x26;#x26;#65;"
                           << "A";
    // The first "&#38;" becomes a plain "&" that never gets a "#" after it. The second makes
    // "&#65;", so the result is "&A".
    QTest::newRow("stays an ampersand") << "&#38;&#38;#65;"
                                        << "&A";
    QTest::newRow("shrinking brings ; in reach") << "&#12345&#59;"
                                                 << "\u3039";
    // After "&#59;" has become ";", that semicolon is exactly 9 places from the "&" and still
    // counts. The next row has one zero more, which makes it 10, and the reference stays.
    QTest::newRow("; brought to 9 after") << "&#0000065&#59;"
                                          << "A";
    QTest::newRow("; brought to 10 after") << "&#00000065&#59;"
                                           << "&#00000065;";
    // The first semicolon is 10 places away, so that reference stays as text without being
    // checked, and the search goes on to "&#65;".
    QTest::newRow("out of reach") << "&#12345678;&#65;"
                                  << "&#12345678;A";
    QTest::newRow("&# at the end") << "&#65;x&#"
                                   << "Ax&#";
    QTest::newRow("& at the end") << "a&"
                                  << "a&";
    QTest::newRow("9 after &") << "&#0000065;"
                               << "A";
    QTest::newRow("ampersands around") << "&&#65;&"
                                       << "&A&";
    QTest::newRow("empty") << ""
                           << "";
}

void TestHtmlConvert::htmlToText() {
    QFETCH(QString, text);
    QTEST(HtmlToText(text), "expected");
}

// The second column is the reference that the error message must quote, which need not appear in
// the input as such.
void TestHtmlConvert::htmlToTextFails_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reference");

    QTest::newRow("capital X") << "a &#X41; b"
                               << "&#X41;";
    QTest::newRow("zero") << "&#0;"
                          << "&#0;";
    QTest::newRow("surrogate") << "&#xD800;"
                               << "&#xD800;";
    QTest::newRow("no digits") << "&#;"
                               << "&#;";
    QTest::newRow("no hex digits") << "&#x;"
                                   << "&#x;";
    QTest::newRow("FFFE") << "&#xFFFE;"
                          << "&#xFFFE;";
    QTest::newRow("beyond U+10FFFF") << "&#x110000;"
                                     << "&#x110000;";
    QTest::newRow("control") << "&#8;"
                             << "&#8;";
    QTest::newRow("letters") << "&#1a;"
                             << "&#1a;";
    // "&#38;" becomes "&" and forms "&#0;", so the message names a reference that the input does
    // not contain in that form.
    QTest::newRow("made by a replacement") << "&#38;#0;"
                                           << "&#0;";
    // The first reference is out of reach and raises nothing; the error is about "&#11;".
    QTest::newRow("after one that stays") << "&#12345678;&#11;"
                                          << "&#11;";
}

void TestHtmlConvert::htmlToTextFails() {
    QFETCH(QString, text);
    QFETCH(QString, reference);
    try {
        HtmlToText(text);
        // Reached only when HtmlToText returned without throwing.
        QFAIL("no error");
    } catch (const EConvertError& e) {
        QCOMPARE(e.message(), reference + QStringLiteral(" is not a valid XmlCharRef value."));
    }
}

namespace {

// Random texts of references, entities, tags and their pieces through both conversions.
void CompareWithLiteralSteps(QString (*fast)(QString), QString (*literal)(QString)) {
    // "&", "#", ";" and the space are listed twice to come up more often. References such as
    // "&#59;", "&#35;" and "&#51;" stand for ";", "#" and "3", so replacing them can build new
    // references, the case where the order of the search matters.
    const QStringList alphabet = {
        "&",  "&",      "#",      "#",      ";",      ";",     "x",     "3",     "8",      "5",
        "6",  "0",      "1",      "9",      "<",      ">",     " ",     " ",     "\t",     "\r",
        "\n", "a",      "amp",    "lt",     "&amp;",  "&#38;", "&#59;", "&#35;", "&#x26;", "&#65;",
        "A",  "&nbsp;", "&circ;", "&#x3B;", "&#x23;", "&#51;", "&#48;",
    };
    // The fixed seed gives the same texts in every run, so a difference can be reproduced.
    QRandomGenerator random(1234);
    for (int i = 0; i < 6000; ++i) {
        QString text;
        // The upper bound is exclusive: a text has 0 to 21 pieces, the empty text included.
        const int length = random.bounded(0, 22);
        for (int k = 0; k < length; ++k)
            text += alphabet[random.bounded(alphabet.size())];
        const QString expected = Outcome(literal, text);
        if (Outcome(fast, text) != expected) {
            // QFAIL leaves only this helper, so a slot that calls it should do nothing afterwards
            // that relies on success.
            QFAIL(qPrintable(QStringLiteral("differs for \"") + text + QStringLiteral("\": ") +
                             Outcome(fast, text) + QStringLiteral(" instead of ") + expected));
        }
    }
}

} // namespace

void TestHtmlConvert::htmlToTextMatchesLiteralSteps() {
    CompareWithLiteralSteps(Fast, Literal);
}

// A description's bad reference stays as written; the search goes on after it.
void TestHtmlConvert::htmlToTextKeeping_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << "a &#0; b"
                          << "a &#0; b";
    QTest::newRow("surrogate, then a good one") << "&#xD800;&#65;"
                                                << "&#xD800;A";
    QTest::newRow("capital X") << "&#X41;&#x42;"
                               << "&#X41;B";
    QTest::newRow("a good one inside a bad one is replaced") << "&#1&#65;"
                                                             << "&#1A";
    // "&lt;" becomes "&#60;", which makes "&#65&#60;" with its semicolon 8 places from the first
    // "&". As a whole that is not valid and stays, while the "&#60;" inside it becomes "<".
    QTest::newRow("an entity inside a bad one") << "&#65&lt;"
                                                << "&#65<";
    // The "&#0;" made by the first replacement stays, and the search still reaches the second
    // "&#38;", which leads to "&#65;" and "A".
    QTest::newRow("made by a replacement") << "&#38;#0;&#38;#65;"
                                           << "&#0;A";
    QTest::newRow("entity makes a bad one") << "&amp;#xFFFE; &amp;"
                                            << "&#xFFFE; &";
    QTest::newRow("good text unchanged") << "<b>Caf&eacute;</b> &#65;"
                                         << "Caf\u00e9 A";
}

void TestHtmlConvert::htmlToTextKeeping() {
    QFETCH(QString, text);
    QTEST(HtmlToText(text, TBadCharRef::Keep), "expected");
}

void TestHtmlConvert::htmlToTextKeepingMatchesLiteralSteps() {
    CompareWithLiteralSteps(FastKeep, LiteralKeep);
}

void TestHtmlConvert::htmlToTextOnLongText() {
    // References that each make the next one, far into a long text: the result still has to
    // come out as with a search from the start after every replacement.
    QString text;
    QString expected;
    // Each unit takes a chain of steps: "&amp;#38;#65;" becomes "&#38;#38;#65;", then "&#38;#65;",
    // "&#65;" and "A". That is 60000 numeric replacements over the whole text.
    for (int i = 0; i < 20000; ++i) {
        text += QStringLiteral("<i>x</i>&amp;#38;#65; ");
        expected += QStringLiteral("xA ");
    }
    QCOMPARE(HtmlToText(text), expected);
}

// Only the written form counts here: "&#", then decimal digits, or a small "x" and hex digits in
// either case, then ";". The value is not judged, so "&#0;" passes although CharRefToCode rejects
// it.
void TestHtmlConvert::isCharRefSyntax_data() {
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("valid");
    QTest::newRow("decimal") << "&#65;" << true;
    QTest::newRow("hex") << "&#x41;" << true;
    QTest::newRow("hex mixed case") << "&#xaF;" << true;
    QTest::newRow("zero is syntax") << "&#0;" << true;
    // The limit of 9 places belongs to the search in a text, not to the syntax of a reference.
    QTest::newRow("many digits") << "&#0000000000065;" << true;
    QTest::newRow("capital X") << "&#X41;" << false;
    QTest::newRow("no digits") << "&#;" << false;
    QTest::newRow("no hex digits") << "&#x;" << false;
    QTest::newRow("no semicolon") << "&#65" << false;
    QTest::newRow("no #") << "&65;" << false;
    QTest::newRow("no &") << "#65;" << false;
    QTest::newRow("letter in decimal") << "&#6a;" << false;
    QTest::newRow("bad hex digit") << "&#xg;" << false;
    QTest::newRow("sign") << "&#+6;" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("semicolon") << ";" << false;
}

void TestHtmlConvert::isCharRefSyntax() {
    QFETCH(QString, reference);
    QTEST(IsCharRefSyntax(reference), "valid");
}

// Values sit on the edges of what is allowed: tab, LF and CR among the controls, both sides of the
// surrogate range, U+FFFD, and U+10FFFF written in hex and in decimal.
void TestHtmlConvert::charRefToCode_data() {
    QTest::addColumn<QString>("reference");
    QTest::addColumn<uint>("code");
    QTest::newRow("A") << "&#65;" << 65u;
    QTest::newRow("hex A") << "&#x41;" << 65u;
    QTest::newRow("leading zeros") << "&#0065;" << 65u;
    QTest::newRow("tab") << "&#9;" << 9u;
    QTest::newRow("LF") << "&#10;" << 10u;
    QTest::newRow("CR") << "&#13;" << 13u;
    QTest::newRow("space") << "&#32;" << 32u;
    QTest::newRow("below surrogates") << "&#xD7FF;" << 0xD7FFu;
    QTest::newRow("above surrogates") << "&#xE000;" << 0xE000u;
    QTest::newRow("FFFD") << "&#xFFFD;" << 0xFFFDu;
    QTest::newRow("10000") << "&#x10000;" << 0x10000u;
    QTest::newRow("last") << "&#x10FFFF;" << 0x10FFFFu;
    QTest::newRow("last decimal") << "&#1114111;" << 0x10FFFFu;
}

void TestHtmlConvert::charRefToCode() {
    QFETCH(QString, reference);
    QFETCH(uint, code);
    QCOMPARE(uint(CharRefToCode(reference)), code);
}

void TestHtmlConvert::charRefToCodeRejects_data() {
    QTest::addColumn<QString>("reference");
    // The counterpart to the accepted edges: 1114112 is one past U+10FFFF, and the long row of
    // nines does not fit in 64 bits, so it must be rejected and not wrap round to an allowed
    // value. The last three are wrong in form already.
    for (const char* r : {"&#0;", "&#8;", "&#11;", "&#12;", "&#14;", "&#31;", "&#xD800;",
                          "&#xDFFF;", "&#xFFFE;", "&#xFFFF;", "&#x110000;", "&#1114112;",
                          "&#99999999999999999999999;", "&#X41;", "&#;", "abc"})
        QTest::newRow(r) << QString::fromLatin1(r);
}

// Both functions must refuse the same input with the same message, which quotes the reference as
// it was written.
void TestHtmlConvert::charRefToCodeRejects() {
    QFETCH(QString, reference);
    const QString message = reference + QStringLiteral(" is not a valid XmlCharRef value.");
    try {
        CharRefToCode(reference);
        QFAIL("CharRefToCode: no error");
    } catch (const EConvertError& e) {
        QCOMPARE(e.message(), message);
    }
    try {
        CharRefToText(reference);
        QFAIL("CharRefToText: no error");
    } catch (const EConvertError& e) {
        QCOMPARE(e.message(), message);
    }
}

void TestHtmlConvert::charRefToText() {
    QCOMPARE(CharRefToText(u"&#65;"), QStringLiteral("A"));
    QCOMPARE(CharRefToText(u"&#x20AC;"), QStringLiteral("\u20ac"));
    const QString pair = CharRefToText(u"&#x1F600;");
    QCOMPARE(pair.size(), 2);
    // 0x1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, added to 0xD800 give 0xD83D; the
    // lower ten, 0x200, added to 0xDC00 give 0xDE00.
    QCOMPARE(pair[0].unicode(), char16_t(0xD83D));
    QCOMPARE(pair[1].unicode(), char16_t(0xDE00));
}

void TestHtmlConvert::isXmlChar_data() {
    QTest::addColumn<uint>("code");
    QTest::addColumn<bool>("xml");
    // IsXmlChar judges a single UTF-16 unit, so 0xD800 is accepted as half of a pair, although the
    // reference "&#xD800;" is an error.
    const std::pair<uint, bool> rows[] = {
        {0, false},     {8, false},     {9, true},       {10, true},      {11, false},
        {12, false},    {13, true},     {14, false},     {0x1F, false},   {0x20, true},
        {0xD800, true}, {0xFFFD, true}, {0xFFFE, false}, {0xFFFF, false},
    };
    for (const auto& [code, xml] : rows)
        QTest::addRow("%04X", code) << code << xml;
}

void TestHtmlConvert::isXmlChar() {
    QFETCH(uint, code);
    QTEST(IsXmlChar(char16_t(code)), "xml");
}

void TestHtmlConvert::surrogates() {
    for (char32_t code : {0x10000u, 0x1F600u, 0x10FFFFu, 0x2A6D6u, 0xFFFFFu}) {
        QCOMPARE(HighSurrogate(code), QChar::highSurrogate(code));
        QCOMPARE(LowSurrogate(code), QChar::lowSurrogate(code));
    }
    // Fixed values at both ends of the range, which do not depend on Qt's functions.
    QCOMPARE(HighSurrogate(0x10000), char16_t(0xD800));
    QCOMPARE(LowSurrogate(0x10FFFF), char16_t(0xDFFF));
}

void TestHtmlConvert::entityTable() {
    // The order is part of the test: row i of the table must hold name i. circ and tilde are in
    // the list twice on purpose, once near the start and once after Yuml.
    const QStringList names =
        QStringLiteral(
            "nbsp quot amp bull minus lt gt circ tilde iexcl curren cent pound yen brvbar sect uml "
            "copy ordf laquo not shy reg trade macr deg plusmn sup2 sup3 acute micro para middot "
            "cedil sup1 ordm raquo frac14 frac12 frac34 iquest times divide Agrave Aacute Acirc "
            "Atilde Auml Aring AElig Ccedil Egrave Eacute Ecirc Euml Igrave Iacute Icirc Iuml ETH "
            "Ntilde Ograve Oacute Ocirc Otilde Ouml Oslash Ugrave Uacute Ucirc Uuml Yacute THORN "
            "szlig agrave aacute acirc atilde auml aring aelig ccedil egrave eacute ecirc euml "
            "igrave iacute icirc iuml eth ntilde ograve oacute ocirc otilde ouml oslash ugrave "
            "uacute ucirc uuml yacute thorn yuml OElig oelig Scaron scaron Yuml circ tilde ensp "
            "emsp "
            "thinsp zwnj zwj lrm rlm ndash mdash lsquo rsquo sbquo ldquo rdquo bdquo dagger Dagger "
            "hellip permil lsaquo rsaquo euro")
            .split(u' ');
    // Has to come before the loop: a failed QCOMPARE returns from the slot, so the index into
    // names stays in range.
    QCOMPARE(qsizetype(HtmlEntityTable.size()), names.size());
    for (size_t i = 0; i < HtmlEntityTable.size(); ++i) {
        const QStringView name(HtmlEntityTable[i].Name.data(),
                               qsizetype(HtmlEntityTable[i].Name.size()));
        QCOMPARE(name.toString(), u'&' + names[qsizetype(i)] + u';');
    }

    // Codes of HTML 4, and the five that depart from it.
    const std::pair<const char*, int> codes[] = {
        {"&nbsp;", 32},    {"&bull;", 42},     {"&minus;", 45},    {"&circ;", 136},
        {"&tilde;", 152},  {"&quot;", 34},     {"&amp;", 38},      {"&lt;", 60},
        {"&gt;", 62},      {"&iexcl;", 161},   {"&cent;", 162},    {"&curren;", 164},
        {"&trade;", 8482}, {"&times;", 215},   {"&divide;", 247},  {"&Oslash;", 216},
        {"&szlig;", 223},  {"&yuml;", 255},    {"&OElig;", 338},   {"&Yuml;", 376},
        {"&ensp;", 8194},  {"&zwnj;", 8204},   {"&rlm;", 8207},    {"&sbquo;", 8218},
        {"&bdquo;", 8222}, {"&permil;", 8240}, {"&rsaquo;", 8250}, {"&euro;", 8364},
        {"&AMP;", -1},     {"&alpha;", -1},    {"&", -1},          {"", -1},
    };
    // HtmlEntityCode takes the name with its "&" and ";" and gives -1 when no row matches, which
    // includes another case, as in "&AMP;", and the empty string.
    for (const auto& [name, code] : codes)
        QCOMPARE(HtmlEntityCode(QString::fromLatin1(name)), code);
    // The rows that never match hold the HTML 4 codes.
    QCOMPARE(HtmlEntityTable[110].Code, 710);
    QCOMPARE(HtmlEntityTable[111].Code, 732);
}

int RunHtmlConvertTests(int argc, char** argv) {
    TestHtmlConvert test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_html_convert.moc"
