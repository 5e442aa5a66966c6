/*
 * Checks the coordinate readers against fixed results and against each other. One form of the
 * tuple reader takes a QString and removes what it has read; the other walks UTF-8 bytes with a
 * position and fills views. RunInPlace and RunUtf8Cursor call these until the input is used up and
 * return the tuples as lines, so two runs can be compared as lists. For malformed bytes, DecodeAll
 * gives the in-place form the text that the byte form has to match. Fixed seeds keep the random
 * inputs the same from run to run.
 */
#include "core_tests.h"

#include "core/coord_readers.h"
#include "support/reference_readers.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QtTest>

namespace {

// The three parts go into one arg() call, which replaces the markers in a single pass, so a part
// that held "%2" would stay as it is. Longitude comes first, as in the text: "1,2,3" shows as
// [1|2|3].
QString Show(const TCoord& c) {
    return QStringLiteral("[%1|%2|%3]").arg(c.Lon, c.Lat, c.Alt);
}

// Copies the viewed characters into strings of their own, so the result outlives the next call
// that refills the views. The values are passed by position, latitude first, unlike the order in
// the text; swapping them would mix up the axes.
TCoord FromAscii(const TAsciiCoord& c) {
    return TCoord{QString(c.Lat), QString(c.Lon), QString(c.Alt)};
}

// Each call's tuple followed by what the reader left, as one line per call. A reader that
// stops making progress shows as "stuck".
QStringList RunInPlace(QString text, bool withRest = true) {
    QStringList calls;
    // A call that makes progress removes at least one character, so n characters take at most n
    // calls: for "1,2,3" the budget starts at 6 and at most 5 such calls can follow.
    qsizetype budget = text.size() + 1;
    while (!text.isEmpty()) {
        const qsizetype before = text.size();
        const TCoord c = ParseNextCoordTuple(text);
        calls << Show(c) + (withRest ? QStringLiteral(" rest=") + text : QString());
        if (text.size() >= before || --budget < 0)
            return calls << QStringLiteral("stuck");
    }
    return calls;
}

// Here the text stays whole and the position moves. The views are turned into strings before the
// next call overwrites them. Since out is not reset in between, a field the reader failed to write
// would repeat the value of the tuple before.
QStringList RunUtf8Cursor(const QByteArray& utf8) {
    QStringList calls;
    TAsciiCoord out;
    qsizetype pos = 0;
    while (pos < utf8.size()) {
        const qsizetype before = pos;
        ParseNextCoordTuple(QByteArrayView(utf8), pos, out);
        calls << Show(FromAscii(out));
        if (pos <= before)
            return calls << QStringLiteral("stuck");
    }
    return calls;
}

// The decoded text the UTF-8 reader answers for: every byte that is not part of a well-formed
// sequence is one U+FFFD, and a leading byte-order mark is a character like any other.
QString DecodeAll(const QByteArray& utf8) {
    // Stateless makes the decoder treat the input as complete. Without it, a sequence cut off at
    // the end, as in "1,2,3\xF0\x9F", would be held back for a later call and be missing from the
    // expected text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

// The UTF-8 reader's position cannot be compared after a four-byte character (it stands on
// the bytes that play the lone low surrogate), so only its tuples are.
void CompareForms(const QString& text) {
    // A failing QCOMPARE returns from this helper alone, not from the test that called it, so a
    // caller that loops has to ask QTest whether the test has failed.
    QCOMPARE(RunUtf8Cursor(text.toUtf8()), RunInPlace(text, false));
}

} // namespace

// QtTest runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The slots without such a partner build their inputs
// themselves.
class TestCoordReaders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parseCoordTuple_data();
    void parseCoordTuple();
    void parseNextCoordTuple_data();
    void parseNextCoordTuple();
    void formsAgree_data();
    void formsAgree();
    void formsAgreeOnRandomTexts();
    void utf8FollowsDecodedText_data();
    void utf8FollowsDecodedText();
    void utf8FollowsDecodedRandomBytes();
    void cursorViewsTheText();
};

// The rows fix how a whole text is split: the first two commas divide it, and later commas are
// dropped, so "1,2,3,4" gives altitude "34". A missing third part becomes "0", but one that is
// present and empty, as in "1,2,", stays empty. Without a comma all three parts are empty.
void TestCoordReaders::parseCoordTuple_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lon");
    QTest::addColumn<QString>("lat");
    QTest::addColumn<QString>("alt");

    QTest::newRow("spaces dropped") << "7.25, 46.5, 1200"
                                    << "7.25"
                                    << "46.5"
                                    << "1200";
    QTest::newRow("two values") << "7.25,46.5"
                                << "7.25"
                                << "46.5"
                                << "0";
    QTest::newRow("no comma") << "7.25"
                              << ""
                              << ""
                              << "";
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
    QTest::newRow("commas of the rest dropped") << "1,2,3,4"
                                                << "1"
                                                << "2"
                                                << "34";
    QTest::newRow("empty parts") << ",,"
                                 << ""
                                 << ""
                                 << "";
    QTest::newRow("empty latitude") << "1,,3"
                                    << "1"
                                    << ""
                                    << "3";
    // Just the space character is removed; a tab or line break stays in its part.
    QTest::newRow("only spaces go") << "1,\t2,\n3"
                                    << "1"
                                    << "\t2"
                                    << "\n3";
    QTest::newRow("not tested for numbers") << "a b,c,d"
                                            << "ab"
                                            << "c"
                                            << "d";
    QTest::newRow("trailing comma") << "1,2,"
                                    << "1"
                                    << "2"
                                    << "";
}

void TestCoordReaders::parseCoordTuple() {
    QFETCH(QString, text);
    const TCoord c = ParseCoordTuple(text);
    // QTEST compares with the named column of the current row, so the expected values need no
    // QFETCH.
    QTEST(c.Lon, "lon");
    QTEST(c.Lat, "lat");
    QTEST(c.Alt, "alt");
}

// The rest column holds what has to remain for the next call. The rows expect a number to be a run
// of digits, signs, dots and lowercase "e", and a run with an "e" to be reported as "0".
void TestCoordReaders::parseNextCoordTuple_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lon");
    QTest::addColumn<QString>("lat");
    QTest::addColumn<QString>("alt");
    QTest::addColumn<QString>("rest");

    QTest::newRow("one tuple") << "1,2,3"
                               << "1"
                               << "2"
                               << "3"
                               << "";
    QTest::newRow("first of two") << "7.25,46.5,1200 7.3,46.6,1310"
                                  << "7.25"
                                  << "46.5"
                                  << "1200"
                                  << "7.3,46.6,1310";
    QTest::newRow("no altitude, space") << "7.25,46.5 7.3,46.6"
                                        << "7.25"
                                        << "46.5"
                                        << "0"
                                        << "7.3,46.6";
    QTest::newRow("trailing comma") << "1,2,"
                                    << "1"
                                    << "2"
                                    << ""
                                    << "";
    QTest::newRow("one number") << "5"
                                << "5"
                                << "0"
                                << "0"
                                << "";
    // Unlike a space after the latitude, which gives altitude "0", a semicolon there gives an
    // empty altitude. In both cases the separator is used up and the next number stays in the
    // rest.
    QTest::newRow("other separator") << "1,2;3,4"
                                     << "1"
                                     << "2"
                                     << ""
                                     << "3,4";
    QTest::newRow("no number characters") << "abc"
                                          << ""
                                          << ""
                                          << ""
                                          << "";
    // The capital letter ends a number, so "1E5,2" is read as three numbers, while the lowercase
    // "4.6e1" in the next row is a single one.
    QTest::newRow("capital E separates") << "1E5,2"
                                         << "1"
                                         << "5"
                                         << "2"
                                         << "";
    QTest::newRow("exponent first") << "4.6e1,2,3"
                                    << "0"
                                    << "2"
                                    << "3"
                                    << "";
    QTest::newRow("exponent second") << "1,4.6e1,3"
                                     << "1"
                                     << "0"
                                     << "3"
                                     << "";
    QTest::newRow("exponent third") << "1,2,3e2 4"
                                    << "1"
                                    << "2"
                                    << "0"
                                    << "4";
    QTest::newRow("leading controls") << "\t\n \r1,2,3"
                                      << "1"
                                      << "2"
                                      << "3"
                                      << "";
    // Exactly one character is taken after the altitude: "x" goes, "y" stays.
    QTest::newRow("one character after altitude") << "1,2,3xy4,5,6"
                                                  << "1"
                                                  << "2"
                                                  << "3"
                                                  << "y4,5,6";
    // A comma after the space still belongs to this tuple, so the 3 is its altitude and not the
    // start of the next one.
    QTest::newRow("space and comma, comma wins") << "1,2 ,3 4"
                                                 << "1"
                                                 << "2"
                                                 << "3"
                                                 << "4";
    QTest::newRow("no first number") << "x5;6"
                                     << "5"
                                     << ""
                                     << "0"
                                     << "6";
    QTest::newRow("no first number, end") << "x5"
                                          << "5"
                                          << "0"
                                          << "0"
                                          << "";
    QTest::newRow("signs and dots") << "-1.5,+2.,.3"
                                    << "-1.5"
                                    << "+2."
                                    << ".3"
                                    << "";
    QTest::newRow("comma at the end") << "1,2 ,"
                                      << "1"
                                      << "2"
                                      << ""
                                      << "";
    QTest::newRow("high character is no number") << "1\u00e92,3"
                                                 << "1"
                                                 << "2"
                                                 << "3"
                                                 << "";
    // The in-place form counts UTF-16 units. U+1F600 is the pair D83D DE00; the first unit is
    // taken as the separator and the second is left at the start of the rest.
    QTest::newRow("surrogate pair after altitude") << "1,2,3\U0001F600 4"
                                                   << "1"
                                                   << "2"
                                                   << "3" << QString(QChar(0xDE00)) + " 4";
}

void TestCoordReaders::parseNextCoordTuple() {
    QFETCH(QString, text);
    QFETCH(QString, lon);
    QFETCH(QString, lat);
    QFETCH(QString, alt);
    QFETCH(QString, rest);

    // The reader shortens its argument, so it gets a copy; the full text is still needed for the
    // UTF-8 form below.
    QString inPlace = text;
    const TCoord c = ParseNextCoordTuple(inPlace);
    QCOMPARE(c.Lon, lon);
    QCOMPARE(c.Lat, lat);
    QCOMPARE(c.Alt, alt);
    QCOMPARE(inPlace, rest);

    const QByteArray utf8 = text.toUtf8();
    qsizetype pos = 0;
    const QLatin1StringView stale("stale");
    // Filled beforehand so that a field the reader leaves unwritten shows up as "stale" instead of
    // passing for an empty one.
    TAsciiCoord out{stale, stale, stale};
    ParseNextCoordTuple(QByteArrayView(utf8), pos, out);
    QCOMPARE(FromAscii(out), c);
    // What the cursor passed over is what the in-place form removed (but after a four-byte
    // character, whose low surrogate the in-place form leaves behind).
    if (!rest.startsWith(QChar(0xDE00)))
        QCOMPARE(QString::fromUtf8(utf8.mid(pos)), rest);
}

// These rows carry no expected values, as the two forms are compared with each other over the
// whole text. For the empty text neither loop makes a call, and two empty lists are equal.
void TestCoordReaders::formsAgree_data() {
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blank") << " \t ";
    QTest::newRow("path") << "7.25,46.5,1200 7.3,46.6,1310 7.35,46.7,1400";
    QTest::newRow("2d path") << "7.25,46.5 7.3,46.6 7.35,46.7";
    // After the first tuple the in-place form goes on from a lone low surrogate, so the byte form
    // has to act as if that half character were still to be read.
    QTest::newRow("emoji after altitude") << "1,2,3\U0001F600 4,5,6";
    QTest::newRow("emoji at the end") << "1,2,3\U0001F600";
    QTest::newRow("two emoji") << "1,2,3\U0001F600\U0001F600,5";
    QTest::newRow("emoji then comma") << "1,2,3\U0001F600,4,5";
    QTest::newRow("two-byte after altitude") << "1,2,3\u00e94,5,6";
    QTest::newRow("three-byte after altitude") << "1,2,3\u20ac 4,5,6";
    QTest::newRow("three-byte at the end") << "1,2,3\u20ac";
    QTest::newRow("emoji between numbers") << "1\U0001F6002\U0001F600,3";
    QTest::newRow("emoji separator with space") << "1,2\U0001F600 3 4";
    QTest::newRow("only emoji") << "\U0001F600\U0001F600";
    QTest::newRow("exponents") << "1e5,2e-3,4e2 5,6,7e";
    QTest::newRow("semicolons") << "1,2;3,4;5,6";
    QTest::newRow("commas only") << ",,, ,";
    QTest::newRow("trailing space") << "1,2,3 ";
    QTest::newRow("newlines") << "1,2,3\n4,5,6\n";
}

void TestCoordReaders::formsAgree() {
    QFETCH(QString, text);
    CompareForms(text);
}

void TestCoordReaders::formsAgreeOnRandomTexts() {
    // Entries listed twice are drawn twice as often: the comma comes up in 2 of 26 draws, which
    // makes texts with several parts more frequent.
    const QStringList alphabet = {
        "0", "1", "2",  "5",    "9",      "+",      "-",          ".",          "e",
        "E", ",", ",",  " ",    " ",      ";",      "\t",         "\n",         "x",
        "7", ".", "\r", "\x01", "\u00e9", "\u20ac", "\U0001F600", "\U0001F600",
    };
    // The constant seed gives the same texts on each run, so a reported failure can be repeated.
    // Changing the alphabet or its order changes the texts.
    QRandomGenerator random(20240611);
    for (int i = 0; i < 4000; ++i) {
        QString text;
        // The upper bound is exclusive, so a text has 0 to 23 entries; it can be longer in UTF-16
        // units, since an emoji counts as two.
        const int length = random.bounded(0, 24);
        for (int k = 0; k < length; ++k)
            text += alphabet[random.bounded(alphabet.size())];
        CompareForms(text);
        // Stops at the first difference and names the text, which the comparison inside
        // CompareForms does not do.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("differs for \"") + text + u'"'));
    }
}

// The rows place malformed bytes mostly right after an altitude, where one decoded character is
// taken as the separator. "\xE2\x82" decodes to two U+FFFD, so the cursor may pass just the first
// byte and has to leave the second for the next call.
void TestCoordReaders::utf8FollowsDecodedText_data() {
    QTest::addColumn<QByteArray>("utf8");

    QTest::newRow("truncated three-byte") << QByteArray("1,2,3\xE2\x82 4,5,6");
    QTest::newRow("truncated four-byte") << QByteArray("1,2,3\xF0\x9F\x98 4,5,6");
    QTest::newRow("truncated at the end") << QByteArray("1,2,3\xF0\x9F");
    QTest::newRow("lone continuation") << QByteArray("1,2,3\x80\x80 4,5,6");
    // The literal is split because a \x escape takes all hex digits that follow; joined, the "4"
    // would become part of it.
    QTest::newRow("invalid byte") << QByteArray("1,2,3\xFF"
                                                "4,5,6");
    // This row and the next two have the shape of UTF-8 sequences but are not allowed: a
    // surrogate, a two-byte form of "/", and the value U+110000. They count as three, two and four
    // separate characters.
    QTest::newRow("encoded surrogate") << QByteArray("1,2,3\xED\xA0\x80 9,8");
    QTest::newRow("overlong") << QByteArray("1,2,3\xC0\xAF 9,8");
    QTest::newRow("above U+10FFFF") << QByteArray("1,2,3\xF4\x90\x80\x80 9,8");
    // U+FFFE is well-formed in UTF-8, so these three bytes are one character, unlike the rows
    // above.
    QTest::newRow("noncharacter") << QByteArray("1,2,3\xEF\xBF\xBE 9,8");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "1,2,3");
}

void TestCoordReaders::utf8FollowsDecodedText() {
    QFETCH(QByteArray, utf8);
    QCOMPARE(RunUtf8Cursor(utf8), RunInPlace(DecodeAll(utf8), false));
}

void TestCoordReaders::utf8FollowsDecodedRandomBytes() {
    // The incomplete pieces can join up by chance: "\xE2\x82" followed by "\xBF" is the
    // well-formed U+20BF. The expected list is therefore taken from the decoded whole and not from
    // the single pieces.
    const QList<QByteArray> alphabet = {
        "1",
        "2",
        ",",
        ",",
        ".",
        "-",
        "e",
        " ",
        "\t",
        ";",
        "\xC3\xA9",
        "\xE2\x82\xAC",
        "\xF0\x9F\x98\x80",
        "\xE2\x82",
        "\xF0\x9F",
        "\x80",
        "\xBF",
        "\xFF",
        "\xC3",
        "\xED\xA0\x80",
    };
    QRandomGenerator random(7);
    for (int i = 0; i < 3000; ++i) {
        QByteArray utf8;
        const int length = random.bounded(0, 20);
        for (int k = 0; k < length; ++k)
            utf8 += alphabet[random.bounded(alphabet.size())];
        const QStringList expected = RunInPlace(DecodeAll(utf8), false);
        // Compared by hand so that the message can give the input in hex; such bytes may not be
        // printable as text.
        if (RunUtf8Cursor(utf8) != expected)
            QFAIL(qPrintable("differs for bytes " + utf8.toHex(' ')));
    }
}

void TestCoordReaders::cursorViewsTheText() {
    // The numbers are pieces of the text itself; a number with an "e" and a missing third
    // part are constant texts.
    const QByteArray text("1.000000001,2.000000002,3.000000003 4,5e3,6 7,8 9");
    // Tests addresses, not contents, so an equal text stored elsewhere does not count. The end may
    // equal the end of the buffer, as for a number that closes the text.
    const auto inText = [&](QLatin1StringView v) {
        return v.data() >= text.constData() &&
               v.data() + v.size() <= text.constData() + text.size();
    };
    TAsciiCoord out;
    qsizetype pos = 0;
    QStringList tuples;
    QList<bool> viewed;
    while (pos < text.size()) {
        ParseNextCoordTuple(QByteArrayView(text), pos, out);
        tuples << Show(FromAscii(out));
        // Adds three flags per tuple in the order longitude, latitude, altitude, before the next
        // call refills the views.
        viewed << inText(out.Lon) << inText(out.Lat) << inText(out.Alt);
    }
    QCOMPARE(tuples, QStringList({"[1.000000001|2.000000002|3.000000003]", "[4|0|6]", "[7|8|0]",
                                  "[9|0|0]"}));
    // The false entries are the values shown as "0": the latitude "5e3" of the second tuple, the
    // absent altitude of the third, and the absent latitude and altitude of the last.
    QCOMPARE(viewed, QList<bool>({true, true, true, true, false, true, true, true, false, true,
                                  false, false}));
}

// Returns the result of qExec, which is 0 when no test failed; main adds it to its total.
int RunCoordReaderTests(int argc, char** argv) {
    TestCoordReaders test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_coord_readers.moc"
