/*
 * Checks the conversion between Windows-1252 bytes and Qt strings against fixed tables, by a round
 * trip over the 256 byte values, and against Qt's own windows-1252 codec where it has one. Two
 * more tests cover appending to a filled buffer and writing Latin-1 text into raw memory. QtTest
 * runs a _data slot before the test of the same name, which then runs once per row. The tests
 * share no state, so each can run alone.
 */
#include "core_tests.h"

#include "core/cp1252.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

namespace {

// The byte at index i has the value i, so a position in a converted result also names the byte it
// came from.
QByteArray AllBytes() {
    QByteArray bytes(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        bytes[i] = char(i);
    return bytes;
}

} // namespace

class TestCp1252 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodeHighTable_data();
    void decodeHighTable();
    void decodeAgreesWithIcu();
    void everyByteRoundTrips();
    void encode_data();
    void encode();
    void encodeAgreesWithIcu();
    void appendKeepsWhatIsThere();
    void latin1AsEncoded();
};

void TestCp1252::decodeHighTable_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("code");
    const std::pair<int, int> rows[] = {
        {0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081},
        {0x82, 0x201A}, {0x83, 0x0192}, {0x88, 0x02C6}, {0x8A, 0x0160}, {0x8C, 0x0152},
        {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018},
        {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122},
        {0x9C, 0x0153}, {0x9D, 0x009D}, {0x9E, 0x017E}, {0x9F, 0x0178}, {0xA0, 0x00A0},
        {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const auto& [byte, code] : rows)
        QTest::addRow("%02X", byte) << byte << code;
}

void TestCp1252::decodeHighTable() {
    QFETCH(int, byte);
    QFETCH(int, code);
    const char b = char(byte);
    // The explicit length of 1 makes the 0x00 row a one-byte input instead of an empty string.
    const QString text = DecodeCp1252(QByteArrayView(&b, 1));
    QCOMPARE(text.size(), 1);
    QCOMPARE(int(text[0].unicode()), code);
}

void TestCp1252::decodeAgreesWithIcu() {
    QStringDecoder icu("windows-1252");
    if (!icu.isValid())
        QSKIP("this Qt has no windows-1252 codec to compare with");
    QCOMPARE(DecodeCp1252(AllBytes()), icu.decode(AllBytes()));
}

// This holds only if no two bytes decode to the same character and no decoded character encodes as
// "?".
void TestCp1252::everyByteRoundTrips() {
    QCOMPARE(EncodeCp1252(DecodeCp1252(AllBytes())), AllBytes());
}

void TestCp1252::encode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "Point 1" << QByteArray("Point 1");
    QTest::newRow("latin-1") << "Caf\u00e9 \u00ff" << QByteArray("Caf\xE9 \xFF");
    QTest::newRow("table characters") << "\u20ac\u2022\u0178" << QByteArray("\x80\x95\x9F");
    QTest::newRow("undefined bytes' code points")
        << "\u0081\u008D\u009D" << QByteArray("\x81\x8D\x9D");
    // Byte 0x80 stands for U+20AC, so passing U+0080 through unchanged would turn a control
    // character into a euro sign.
    QTest::newRow("other C1 control") << "\u0080\u0088" << QByteArray("??");
    QTest::newRow("outside") << "\u0100\u4e2d" << QByteArray("??");
    // U+1F600 takes two UTF-16 units, so four units go in here and three bytes come out.
    QTest::newRow("one ? per pair") << "a\U0001F600b" << QByteArray("a?b");
    QTest::newRow("two pairs") << "\U0001F600\U0001F600" << QByteArray("??");
    // Only the unpaired unit is replaced; the "x" after it must not be swallowed as its other
    // half.
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + "x" << QByteArray("?x");
    QTest::newRow("lone low surrogate") << "x" + QString(QChar(0xDE00)) << QByteArray("x?");
    QTest::newRow("high at the end") << "x" + QString(QChar(0xD83D)) << QByteArray("x?");
    QTest::newRow("empty") << "" << QByteArray();
}

void TestCp1252::encode() {
    QFETCH(QString, text);
    QTEST(EncodeCp1252(text), "bytes");
}

void TestCp1252::encodeAgreesWithIcu() {
    QStringEncoder icu("windows-1252");
    if (!icu.isValid())
        QSKIP("this Qt has no windows-1252 codec to compare with");
    // Every code point below U+3000 that the code page holds encodes as Windows does.
    for (char16_t c = 1; c < 0x3000; ++c) {
        const QString text(QChar{c});
        const QByteArray ours = EncodeCp1252(text);
        QCOMPARE(ours.size(), 1);
        // Results of "?" are passed over, the real question mark's among them; the round trip
        // catches a code page character wrongly replaced.
        if (ours != "?")
            QCOMPARE(ours, QByteArray(icu.encode(text)));
    }
}

void TestCp1252::appendKeepsWhatIsThere() {
    QByteArray out("x=");
    AppendCp1252(out, u"\u20ac1");
    // The literal is split because "\x801" would be read as one hex escape.
    QCOMPARE(out, QByteArray("x=\x80"
                             "1"));
}

// The writer's short way for Latin-1 texts gives the bytes of the whole encoder, character for
// character: the five undefined bytes' code points stay, every other C1 control is "?".
void TestCp1252::latin1AsEncoded() {
    const QByteArray all = AllBytes();
    const QLatin1StringView latin1(all);
    // The spare "#" behind the 256 bytes shows whether the writer goes past its text, be it by a
    // single terminator.
    QByteArray out(all.size() + 1, '#');
    char* end = WriteCp1252(latin1, out.data());
    QCOMPARE(end - out.data(), all.size());
    QCOMPARE(out.left(all.size()), EncodeCp1252(QString(latin1)));
    QCOMPARE(out.at(all.size()), '#');
    // 0x80-0x9F: "?" but for 0x81, 0x8D, 0x8F, 0x90 and 0x9D.
    QCOMPARE(out.mid(0x80, 0x20), QByteArray("?\x81") + QByteArray(11, '?') + "\x8D?\x8F\x90" +
                                      QByteArray(12, '?') + "\x9D??");
}

int RunCp1252Tests(int argc, char** argv) {
    TestCp1252 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cp1252.moc"
