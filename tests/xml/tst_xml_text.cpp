// Reading a file's text: encoding by the first bytes, decoding, lines.
#include "core/cp1252.h"
#include "support/reference_readers.h"
#include "xml/child_text.h"
#include "xml/text_loader.h"
#include "xml/xml_document.h"
#include "xml_test_util.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// fromHex skips characters that are not hex digits and reports no error, so a typing slip in a row
// gives other or fewer bytes instead of a failure here. "fffe" gives the two bytes FF FE.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Writes the string's UTF-16 units as they are, without a mark, so unpaired surrogates reach the
// decoder too. "ab" in little endian becomes 61 00 62 00; the rows put FF FE or FE FF in front
// themselves.
QByteArray utf16(const QString& s, bool bigEndian) {
    QByteArray out(s.size() * 2, Qt::Uninitialized);
    if (bigEndian)
        qToBigEndian<quint16>(s.utf16(), s.size(), out.data());
    else
        qToLittleEndian<quint16>(s.utf16(), s.size(), out.data());
    return out;
}

// Takes plain numbers instead of a string, so that rows can hold units that are no valid code
// point, such as 0xD834 or 0x110000. Like utf16(), it adds no mark.
QByteArray utf32(const QList<uint>& units, bool bigEndian) {
    QByteArray out(units.size() * 4, Qt::Uninitialized);
    for (qsizetype i = 0; i < units.size(); ++i) {
        if (bigEndian)
            qToBigEndian<quint32>(units[i], out.data() + 4 * i);
        else
            qToLittleEndian<quint32>(units[i], out.data() + 4 * i);
    }
    return out;
}

// A surrogate pair becomes one unit: U+1D11E is two QChars in the string but a single number in
// the list, as UTF-32 wants it.
QList<uint> ucs4(const QString& s) {
    QList<uint> out;
    for (char32_t c : s.toUcs4())
        out << uint(c);
    return out;
}

// The lines rule, literally: split at CR LF, CR, LF; ends at the first U+0000.
QStringList splitLines(QString text) {
    // The cut comes before the split, so breaks behind the first U+0000 add no lines.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    // Pairs go first. Were a lone CR replaced before them, each CR LF would turn into two LFs and
    // add an empty line.
    text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // A closing break ends the last line and starts no new one: "a\n" splits into "a" and "" and
    // gives one line. One empty piece at most is taken off, so "a\n\n" still gives "a" and "".
    // Empty text splits into a single "" and ends up with no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The 8-bit reading as first described: ANSI lines, joined with CR LF, back to ANSI bytes,
// read as UTF-8, kept when that holds no U+FFFD.
QStringList eightBitReference(const QByteArray& bytes) {
    // splitLines() drops all from the first NUL on before the bytes are judged as UTF-8, so what
    // stands behind a NUL has no say in the choice of encoding.
    const QStringList ansi = splitLines(DecodeCp1252(bytes));
    QString joined;
    for (const QString& line : ansi)
        joined += line + QLatin1StringView("\r\n");
    // Encoding to Windows-1252 brings back the bytes of the lines, now with CR LF after each. The
    // bytes C3 A9, first read as two letters, are here read again as the one letter U+00E9.
    const QString utf8 = QString::fromUtf8(EncodeCp1252(joined));
    // The choice holds for the text as a whole: one U+FFFD anywhere, whether from a bad byte or
    // properly encoded in the input, sends all lines back to the ANSI reading.
    return HasReplacementChar(utf8) ? ansi : splitLines(utf8);
}

// False when the file does not open or takes fewer bytes than given. The QFile closes as the
// function returns, so a caller can read the path straight after. An existing file is overwritten.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Checks the way from raw bytes to lines in stages: which encoding the first bytes tell, what the
// decoder makes of the rest, and how files, readable or not, come through the loader. Decoded
// results are compared as lists of lines through KmlLinesToList, which keeps the tests apart from
// how TKmlLines stores its bytes.
class TestXmlText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void detectTextEncoding_data();
    void detectTextEncoding();
    void decodeRows_data();
    void decodeRows();
    void eightBitMatchesRoundTrip_data();
    void eightBitMatchesRoundTrip();
    void eightBitRandomised();
    void linesRoundTrip();
    void loadFromFiles();
    void declaredEncodingIgnored();
};

// The codes: 0 is UTF-8 with a mark, 1 and 2 are UTF-16 little and big endian with a mark, 3 and 4
// the same for UTF-32. 6 to 9 repeat these four without a mark, and 5 is what remains, the 8-bit
// reading.
void TestXmlText::detectTextEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    QTest::newRow("utf8 mark") << hex("efbbbf3c") << 0;
    QTest::newRow("utf8 mark alone") << hex("efbbbf") << 0;
    // FF FE 00 00 also begins with the UTF-16 mark FF FE, so the four-byte mark has to be looked
    // for first.
    QTest::newRow("utf32le mark wins over utf16le") << hex("fffe0000") << 3;
    QTest::newRow("utf16le mark") << hex("fffe3c00") << 1;
    // A UTF-16 mark counts even when fewer than four bytes are there.
    QTest::newRow("utf16le mark, 2 bytes") << hex("fffe") << 1;
    QTest::newRow("utf16le mark, 3 bytes") << hex("fffe00") << 1;
    QTest::newRow("utf32be mark") << hex("0000feff") << 4;
    QTest::newRow("utf16be mark") << hex("feff003c") << 2;
    QTest::newRow("utf16le no mark") << hex("3c003f00") << 6;
    QTest::newRow("utf16be no mark") << hex("003c003f") << 7;
    QTest::newRow("utf32le no mark") << hex("3c000000") << 8;
    QTest::newRow("utf32be no mark") << hex("0000003c") << 9;
    QTest::newRow("ascii") << QByteArray("<?xm") << 5;
    QTest::newRow("empty") << QByteArray() << 5;
    QTest::newRow("one byte") << QByteArray("<") << 5;
    // Without a mark, two bytes are too few: 3C 00 could begin UTF-16 (3C 00 3F 00) or UTF-32 (3C
    // 00 00 00), so the answer is the 8-bit reading.
    QTest::newRow("3c 00 short") << hex("3c00") << 5;
    QTest::newRow("four zero bytes") << hex("00000000") << 5;
    QTest::newRow("cp1252 first byte") << hex("e93c3f78") << 5;
}

void TestXmlText::detectTextEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QCOMPARE(int(DetectTextEncoding(QByteArrayView(bytes))), code);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("f.kml"));
    // The tail gives every file at least four bytes. In rows shorter than that, its letters become
    // part of the first four, which is why the code from the file is compared only for rows of
    // four bytes or more.
    QVERIFY(writeFile(path, bytes + QByteArray("tail after the first four bytes")));
    // 99 is none of the codes, so a value the call left alone would show.
    quint8 fromFile = 99;
    QVERIFY(DetectTextEncoding(path, fromFile));
    if (bytes.size() >= 4)
        QCOMPARE(int(fromFile), code);

    // A file that cannot be read gives false, and the code is set to 5 all the same.
    quint8 missing = 99;
    QVERIFY(!DetectTextEncoding(dir.filePath(QStringLiteral("missing.kml")), missing));
    QCOMPARE(int(missing), 5);
}

// A number in front of a row's name is the encoding code from detectTextEncoding_data() that the
// row is about.
void TestXmlText::decodeRows_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TLoadStatus>("result");
    QTest::addColumn<QStringList>("lines");

    // Each character tries something else: U+00E9 and U+20AC are single bytes in Windows-1252 (E9
    // and 80), and U+1D11E needs a surrogate pair in UTF-16. The two line breaks differ, and the
    // last one must not add a third line.
    const QString text = QStringLiteral("<a>caf\u00e9 \u20ac \U0001D11E</a>\r\nline 2\n");
    const QStringList lines{QStringLiteral("<a>caf\u00e9 \u20ac \U0001D11E</a>"),
                            QStringLiteral("line 2")};
    QTest::newRow("0 utf8 mark") << hex("efbbbf") + text.toUtf8() << TLoadStatus::Ok << lines;
    // The mark settles the encoding, so a bad byte becomes U+FFFD and does not bring on the ANSI
    // reading as it would without a mark. The literal is split because "\xffb" would be read as
    // one longer hex escape.
    QTest::newRow("0 utf8 mark, invalid byte")
        << hex("efbbbf") + QByteArray("a\xff"
                                      "b")
        << TLoadStatus::Ok << QStringList{QStringLiteral("a\ufffdb")};
    QTest::newRow("1 utf16le mark") << hex("fffe") + utf16(text, false) << TLoadStatus::Ok << lines;
    QTest::newRow("2 utf16be mark") << hex("feff") + utf16(text, true) << TLoadStatus::Ok << lines;
    QTest::newRow("3 utf32le mark")
        << hex("fffe0000") + utf32(ucs4(text), false) << TLoadStatus::Ok << lines;
    QTest::newRow("4 utf32be mark") << hex("0000feff") + utf32(ucs4(text), true)
                                    << TLoadStatus::EncodingUnsupported << QStringList();
    // Without a mark, the text starts with 3C 00 61 00, while the detection row has 3C 00 3F 00: a
    // "<" is enough, and no "?" need follow it.
    QTest::newRow("6 utf16le") << utf16(text, false) << TLoadStatus::Ok << lines;
    QTest::newRow("7 utf16be") << utf16(text, true) << TLoadStatus::Ok << lines;
    QTest::newRow("8 utf32le") << utf32(ucs4(text), false) << TLoadStatus::Ok << lines;
    QTest::newRow("9 utf32be") << utf32(ucs4(text), true) << TLoadStatus::EncodingUnsupported
                               << QStringList();
    QTest::newRow("5 utf8") << text.toUtf8() << TLoadStatus::Ok << lines;
    // E9 opens a three-byte sequence in UTF-8, but a space follows, so the whole text is read as
    // Windows-1252 and the byte 80 becomes the euro sign.
    QTest::newRow("5 cp1252 e9 between letters")
        << QByteArray("<a>caf\xe9 ok\x80</a>") << TLoadStatus::Ok
        << QStringList{QStringLiteral("<a>caf\u00e9 ok\u20ac</a>")};
    // EF BF BD is valid UTF-8, yet the U+FFFD it stands for counts as a sign of failure. The valid
    // C3 A9 after it is therefore read as two letters as well.
    QTest::newRow("5 utf8 holding U+FFFD is read as ANSI")
        << QByteArray("<a>\xef\xbf\xbd \xc3\xa9</a>") << TLoadStatus::Ok
        << QStringList{QStringLiteral("<a>\u00ef\u00bf\u00bd \u00c3\u00a9</a>")};
    QTest::newRow("5 overlong is not utf8") << QByteArray("<a>\xc0\xaf</a>") << TLoadStatus::Ok
                                            << QStringList{QStringLiteral("<a>\u00c0\u00af</a>")};
    // ED A0 80 would be the surrogate U+D800, which UTF-8 does not allow.
    QTest::newRow("5 encoded surrogate is not utf8")
        << QByteArray("<a>\xed\xa0\x80</a>") << TLoadStatus::Ok
        << QStringList{QStringLiteral("<a>\u00ed\u00a0\u20ac</a>")};
    // The length is given because a QByteArray made from a plain literal would stop at the NUL and
    // lose the part that the decoder has to cut off.
    QTest::newRow("5 ends at first NUL")
        << QByteArray("<a>x\n</a>\0<b>", 13) << TLoadStatus::Ok
        << QStringList{QStringLiteral("<a>x"), QStringLiteral("</a>")};
    QTest::newRow("5 mixed line breaks")
        << QByteArray("<a>\rb\nc\r\nd\r\n\r\ne\n") << TLoadStatus::Ok
        << QStringList{"<a>", "b", "c", "d", "", "e"};
    // A break with nothing before it is one empty line, whereas the empty input of the next row
    // has no lines at all.
    QTest::newRow("8 only a line break")
        << QByteArray("\n\0\0\0", 4) << TLoadStatus::Ok << QStringList{""};
    QTest::newRow("5 empty") << QByteArray() << TLoadStatus::Ok << QStringList();
    // Ten bytes are two whole units and two bytes over; the incomplete unit is dropped without an
    // error.
    QTest::newRow("utf32le mark, 10 bytes after it")
        << hex("fffe0000") + utf32({'a', 'b'}, false) + hex("6300") << TLoadStatus::Ok
        << QStringList{"ab"};
    // D834 and DD1E stand in two separate units, but in the resulting string they are neighbours
    // and so form U+1D11E.
    QTest::newRow("utf32le surrogate units pair up")
        << hex("fffe0000") + utf32({'a', 0xD834, 0xDD1E}, false) << TLoadStatus::Ok
        << QStringList{QStringLiteral("a\U0001D11E")};
    QTest::newRow("utf32le beyond U+10FFFF") << hex("fffe0000") + utf32({'a', 0x110000}, false)
                                             << TLoadStatus::Ok << QStringList{"a\ufffd"};
    QTest::newRow("utf16le odd last byte dropped")
        << hex("fffe") + utf16("ab", false) + "c" << TLoadStatus::Ok << QStringList{"ab"};
    QTest::newRow("utf16le ends at first U+0000")
        << hex("fffe") + utf16(QString("ab") + QChar(0) + "cd", false) << TLoadStatus::Ok
        << QStringList{"ab"};
    QString lone = QStringLiteral("<a>x");
    lone += QChar(0xD800);
    lone += QStringLiteral("y</a>");
    lone += QChar(0xDC01);
    QTest::newRow("utf16le unpaired surrogates kept")
        << hex("fffe") + utf16(lone, false) << TLoadStatus::Ok << QStringList{lone};
}

void TestXmlText::decodeRows() {
    QFETCH(QByteArray, bytes);
    QFETCH(TLoadStatus, result);
    QFETCH(QStringList, lines);
    TKmlLines loaded;
    // Old content shows whether the decoder replaces what it is given. That matters most in the
    // EncodingUnsupported rows, where no lines may be left.
    loaded.utf8 = "left over from before";
    QCOMPARE(DecodeKmlBytes(bytes, loaded), result);
    QCOMPARE(KmlLinesToList(loaded), lines);
    // The bytes for the parser never hold a NUL.
    QVERIFY(!loaded.utf8.contains('\0'));
}

void TestXmlText::eightBitMatchesRoundTrip_data() {
    // No expected lines here: eightBitReference() works them out from the same bytes, so a new row
    // needs only its input. Each row must begin so that it is detected as 8-bit, or the two
    // readings are not comparable.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QByteArray("<kml>\r\n<a>b</a>\n</kml>");
    QTest::newRow("utf8") << QByteArray("<a>\xc3\xa9\xe2\x82\xac\xf0\x9d\x84\x9e</a>");
    QTest::newRow("utf8 with U+FEFF inside") << QByteArray("<a>\xef\xbb\xbfx</a>");
    QTest::newRow("utf8 nonchar U+FFFE") << QByteArray("<a>\xef\xbf\xbe</a>");
    // F4 8F BF BF is U+10FFFF, the last code point; F4 90 80 80 in the next row would be one past
    // it and makes the text ANSI.
    QTest::newRow("utf8 max") << QByteArray("<a>\xf4\x8f\xbf\xbf</a>");
    QTest::newRow("utf8 beyond max") << QByteArray("<a>\xf4\x90\x80\x80</a>");
    QTest::newRow("truncated sequence at end") << QByteArray("<a>\xe2\x82");
    // The NUL leaves the sequence E2 82 without its third byte, so the text that remains is not
    // UTF-8.
    QTest::newRow("truncated sequence before NUL") << QByteArray("<a>\xe2\x82\0xx", 8);
    QTest::newRow("lone continuation") << QByteArray("<a>\x80</a>");
    QTest::newRow("undefined cp1252 bytes") << QByteArray("<a>\x81\x8d\x8f\x90\x9d</a>");
    QTest::newRow("replacement char") << QByteArray("<a>\xef\xbf\xbd</a>");
    QTest::newRow("cr at end") << QByteArray("<a>\r");
}

void TestXmlText::eightBitMatchesRoundTrip() {
    QFETCH(QByteArray, bytes);
    TKmlLines loaded;
    QCOMPARE(DecodeKmlBytes(bytes, loaded), TLoadStatus::Ok);
    QCOMPARE(KmlLinesToList(loaded), eightBitReference(bytes));
}

void TestXmlText::eightBitRandomised() {
    // Pieces that mix valid and invalid UTF-8, Windows-1252 letters, breaks and NULs.
    const QList<QByteArray> pieces{"a",
                                   "<",
                                   " ",
                                   "\r",
                                   "\n",
                                   "\r\n",
                                   QByteArray("\0", 1),
                                   "\xc3\xa9",
                                   "\xe2\x82\xac",
                                   "\xf0\x9d\x84\x9e",
                                   "\xef\xbf\xbd",
                                   "\xef\xbb\xbf",
                                   "\xe9",
                                   "\x80",
                                   "\xc0\xaf",
                                   "\xed\xa0\x80",
                                   "\xf4\x90\x80\x80",
                                   "\xe2\x82",
                                   "\xff",
                                   "\xc2",
                                   "\xa0"};
    // The fixed seed gives the same 3000 inputs on each run, so a failure can be repeated.
    QRandomGenerator rng(20240611);
    for (int round = 0; round < 3000; ++round) {
        // This start keeps the input on the 8-bit path. Without it, a round that begins with the
        // piece EF BB BF would be taken for marked UTF-8, which the reference does not cover.
        QByteArray bytes("<?xm");
        const int n = int(rng.bounded(12));
        // Up to 11 pieces are strung together, and neighbours can change each other's meaning: C2
        // and A0 are both invalid alone, but C2 followed by A0 is a valid U+00A0.
        for (int i = 0; i < n; ++i)
            bytes += pieces[qsizetype(rng.bounded(quint32(pieces.size())))];
        TKmlLines loaded;
        QCOMPARE(DecodeKmlBytes(bytes, loaded), TLoadStatus::Ok);
        if (KmlLinesToList(loaded) != eightBitReference(bytes))
            QFAIL(qPrintable(
                QStringLiteral("differs for %1").arg(QString::fromLatin1(bytes.toHex()))));
    }
}

void TestXmlText::linesRoundTrip() {
    // The empty second line must survive the way into TKmlLines and back.
    const QStringList lines{"<kml>", "", QStringLiteral("caf\u00e9"), "</kml>"};
    QCOMPARE(KmlLinesToList(KmlLinesFromList(lines)), lines);
    QCOMPARE(KmlLinesToList(TKmlLines::fromText(QStringLiteral("a\r\nb"))),
             (QStringList{"a", "b"}));
    QCOMPARE(KmlLinesToList(TKmlLines::fromText(QString("a") + QChar(0) + "b")), QStringList{"a"});
    QVERIFY(KmlLinesToList(TKmlLines::fromText(QString())).isEmpty());
    QVERIFY(HasReplacementChar(QStringLiteral("a\ufffd")));
    // U+FFFE is one above the replacement character and must not be taken for it.
    QVERIFY(!HasReplacementChar(QStringLiteral("a\ufffe")));
}

void TestXmlText::loadFromFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TKmlLines lines;
    // Filled again before each load that has to fail, so that isEmpty() proves the loader cleared
    // it.
    lines.utf8 = "stale";
    QCOMPARE(LoadKmlLines(dir.filePath(QStringLiteral("missing.kml")), lines),
             TLoadStatus::CannotOpen);
    QVERIFY(lines.isEmpty());
    lines.utf8 = "stale";
    // A folder does not open as a file.
    QCOMPARE(LoadKmlLines(dir.path(), lines), TLoadStatus::CannotOpen);
    QVERIFY(lines.isEmpty());

    const QString be = dir.filePath(QStringLiteral("be.kml"));
    QVERIFY(writeFile(be, utf32(ucs4(QStringLiteral("<kml/>")), true)));
    lines.utf8 = "stale";
    QCOMPARE(LoadKmlLines(be, lines), TLoadStatus::EncodingUnsupported);
    QVERIFY(lines.isEmpty());

    // FC never occurs in UTF-8, so this file is read as Windows-1252.
    const QString ansi = dir.filePath(QStringLiteral("ansi.kml"));
    QVERIFY(writeFile(ansi, "<kml>\r\n<name>Z\xfcrich</name>\r\n</kml>\r\n"));
    QCOMPARE(LoadKmlLines(ansi, lines), TLoadStatus::Ok);
    QCOMPARE(KmlLinesToList(lines),
             (QStringList{"<kml>", QStringLiteral("<name>Z\u00fcrich</name>"), "</kml>"}));

    // The files hold nothing, FF, FF FE and FF FE 00. Each loads with Ok, since too little text is
    // no loading error; it is the parser that then finds no element and leaves the root null.
    for (qsizetype size = 0; size < 4; ++size) {
        const QString tiny = dir.filePath(QStringLiteral("tiny%1.kml").arg(size));
        QVERIFY(writeFile(tiny, hex("fffe0000").left(size)));
        QCOMPARE(LoadKmlLines(tiny, lines), TLoadStatus::Ok);
        TXmlDocument doc;
        QVERIFY(!doc.parse(lines.utf8, true));
        QVERIFY(doc.documentElement().isNull());
    }

    // The mark is followed by five units, four for "<k/>" and one for U+1D11E, and then by a
    // single stray byte that the reader has to drop.
    const QString u32 = dir.filePath(QStringLiteral("u32.kml"));
    QVERIFY(writeFile(u32, hex("fffe0000") + utf32(ucs4(QStringLiteral("<k/>\U0001D11E")), false) +
                               "x"));
    QString text;
    QVERIFY(ReadUtf32Text(u32, true, text));
    QCOMPARE(text, QStringLiteral("<k/>\U0001D11E"));
    // With false, the mark is not skipped and arrives as U+FEFF at the front of the text.
    QVERIFY(ReadUtf32Text(u32, false, text));
    QCOMPARE(text, QString(QChar(0xFEFF)) + QStringLiteral("<k/>\U0001D11E"));
    // The text still holds the result of the read before, so the check after this one shows that a
    // failed read empties it.
    QVERIFY(!ReadUtf32Text(dir.filePath(QStringLiteral("missing.kml")), true, text));
    QVERIFY(text.isEmpty());
}

void TestXmlText::declaredEncodingIgnored() {
    const QString doc =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n"
                       "<kml><Folder><name>Z\u00fcrich \u20ac</name></Folder></kml>\n");
    const QString expected = QStringLiteral("Z\u00fcrich \u20ac");
    // In each case the declaration names another encoding than the bytes have. The decoder goes by
    // the bytes and hands over UTF-8, so a parser that believed the declaration would garble the
    // name or fail.
    const QList<std::pair<QString, QByteArray>> cases{
        {QStringLiteral("ISO-8859-1"), doc.arg("ISO-8859-1").toUtf8()},
        {QStringLiteral("UTF-16"), doc.arg("UTF-16").toUtf8()},
        {QStringLiteral("UTF-8 as UTF-16"), hex("fffe") + utf16(doc.arg("UTF-8"), false)},
        {QStringLiteral("windows-1252 as UTF-32"), utf32(ucs4(doc.arg("windows-1252")), false)},
        {QStringLiteral("UTF-8 in Windows-1252"), EncodeCp1252(doc.arg("UTF-8"))},
    };
    // The label goes into the failure message, as the loop has no row names to tell the cases
    // apart.
    for (const auto& [label, bytes] : cases) {
        TKmlLines lines;
        QCOMPARE(DecodeKmlBytes(bytes, lines), TLoadStatus::Ok);
        TXmlDocument parsed;
        QVERIFY2(parsed.parse(lines.utf8, true), qPrintable(label));
        const TXmlNode folder = parsed.documentElement().firstChildElement("Folder");
        QVERIFY2(ChildText("name", folder) == expected, qPrintable(label));
    }
}

// Gives 0 when all tests passed; the caller adds this to the result of the other class for its
// exit status.
int RunXmlTextTests(int argc, char** argv) {
    TestXmlText t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_xml_text.moc"
