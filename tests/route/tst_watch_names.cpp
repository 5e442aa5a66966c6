/*
 * Checks how waypoint names are rewritten for a watch file, which takes code page 1252 text
 * without quotes, commas or control characters. TWatchNameConverter rewrites one name. WatchNames
 * goes over a whole list, returns the rows that must change and numbers those that would clash,
 * and ApplyWatchNames puts the changes into a copy of the names. The tests go from single names to
 * uniqueness, then to very large inputs and the waypoint list itself.
 */
#include "tst_route.h"

#include "core/cp1252.h"
#include "route/watch_name_text.h"
#include "route/watch_names.h"
#include "waypoints/name_index.h"

#include <QSet>
#include <QTest>

namespace {

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// The bytes a name may hold in the file: no quote, comma, control or undefined byte.
bool bytesFit(const QByteArray& bytes) {
    for (char ch : bytes) {
        // Where char is signed, a byte such as 0xE4 (ä) is negative and would count as below 0x20.
        // The cast makes it 228 before the comparison.
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b == 0x7F || b == '"' || b == ',' || b == 0x81 || b == 0x8D || b == 0x8F ||
            b == 0x90 || b == 0x9D)
            return false;
    }
    return true;
}

// The file's name of each: it round-trips through the code page, so nothing became "?".
QByteArray fileBytes(const QString& name) {
    const QByteArray bytes = EncodeCp1252(name);
    // Text the code page lacks does not survive the round trip. The phrase returned then matches
    // no expected value, so the failure message says what went wrong.
    return DecodeCp1252(bytes) == name ? bytes : QByteArray("(not in the code page)");
}

QStringList namesOf(std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* n : names)
        out << u8(n);
    return out;
}

} // namespace

void TestRoute::watchNameBytes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("quotes") << u8("Hut \"Zum Bären\"") << QByteArray("Hut 'Zum B\xe4ren'");
    // A comma between two digits is taken as a decimal comma and becomes a point; any other
    // becomes a semicolon. The next row has a digit on one side of each comma only, so both turn
    // into semicolons.
    QTest::newRow("commas") << u8("1,5 km, left") << QByteArray("1.5 km; left");
    QTest::newRow("commas at the ends") << u8(",7,") << QByteArray(";7;");
    QTest::newRow("CR LF") << u8("Upper\r\nLower") << QByteArray("Upper Lower");
    QTest::newRow("TAB") << u8("A\tB") << QByteArray("A B");
    // The three control characters together make one space, and the space already there stays,
    // which gives two. CR LF above becomes a single space by the same rule.
    QTest::newRow("a run of controls") << u8("A\x01\x02\x7f B") << QByteArray("A  B");
    // The literal is split because a hex escape takes as many hex digits as follow: "\x85B" would
    // read the B as part of the number. The same goes for the d after \xf3 and \xe1 further down.
    QTest::newRow("C1 controls") << u8("A\xc2\x85"
                                       "B\xc2\x81")
                                 << QByteArray("A B ");
    QTest::newRow("line separator") << u8("A\xe2\x80\xa8"
                                          "B")
                                    << QByteArray("A B");
    QTest::newRow("only forbidden") << u8("\"\",,\r\n") << QByteArray("'';; ");
    QTest::newRow("Chinese") << u8("北京站") << QByteArray("bei jing zhan");
    // Syllables are set apart from each other and from Latin letters by one space. Beside a space
    // or punctuation none is added, as the rows below show.
    QTest::newRow("Chinese after Latin") << u8("Hotel北京") << QByteArray("Hotel bei jing");
    QTest::newRow("Chinese before Latin") << u8("北京Hotel 2") << QByteArray("bei jing Hotel 2");
    QTest::newRow("Chinese with a comma") << u8("上海,外滩") << QByteArray("shang hai;wai tan");
    // Letters are changed one by one: ó is in the code page and stays as 0xF3, while Ł and ź lose
    // their marks.
    QTest::newRow("Polish") << u8("Łódź")
                            << QByteArray("L\xf3"
                                          "dz");
    QTest::newRow("Polish n") << u8("Gdańsk") << QByteArray("Gdansk");
    QTest::newRow("Polish Z") << u8("Żółć") << QByteArray("Z\xf3lc");
    QTest::newRow("Cyrillic") << u8("Москва") << QByteArray("Moskva");
    // Ю becomes û, which the code page holds as 0xDB. Щ becomes an s with a circumflex, which it
    // does not hold, so the mark is dropped and S remains.
    QTest::newRow("Cyrillic with ISO 9 letters") << u8("Юрий Щука") << QByteArray("\xdbrij Suka");
    QTest::newRow("Cyrillic hard sign") << u8("объезд") << QByteArray("ob'ezd");
    QTest::newRow("Greek") << u8("Ελλάδα")
                           << QByteArray("Ell\xe1"
                                         "da");
    QTest::newRow("kana") << u8("とうきょう") << QByteArray("toukyou");
    QTest::newRow("Hangul") << u8("서울") << QByteArray("seoul");
    QTest::newRow("Arabic") << u8("عربية") << QByteArray("rbyt");
    QTest::newRow("emoji") << u8("🍺 Bar") << QByteArray("[beer mug] Bar");
    QTest::newRow("only emoji") << u8("😀😁")
                                << QByteArray("[grinning face][grinning face with smiling eyes]");
    // The skin tone, and the joiners in the next row, leave no text of their own. A flag is two
    // regional letters and turns into plain ones, and a keycap keeps its digit.
    QTest::newRow("emoji skin tone") << u8("👍🏽") << QByteArray("[thumbs up sign]");
    QTest::newRow("joined emoji") << u8("👨‍👩‍👧") << QByteArray("[man][woman][girl]");
    QTest::newRow("flag") << u8("🇸🇮 Triglav") << QByteArray("SI Triglav");
    QTest::newRow("keycap") << u8("1️⃣ one") << QByteArray("1 one");
    QTest::newRow("symbol") << u8("≤ 5") << QByteArray("[less-than or equal to] 5");
    // A private use character has no name to put in the brackets, so its code point stands there
    // instead.
    QTest::newRow("private use") << u8("\xee\x80\x80") << QByteArray("[U+E000]");
    // Built from a QChar because half a surrogate pair has no valid UTF-8 form and could not come
    // through u8. It must be spelled out without swallowing the x after it.
    QTest::newRow("lone surrogate")
        << QString(QChar(char16_t(0xD800))) + QStringLiteral("x") << QByteArray("[U+D800]x");
    // The e and its separate accent are joined into é first, which the code page has. Converted
    // apart, the accent would be lost and the two é would differ.
    QTest::newRow("combining accent") << u8("e\xcc\x81t\xc3\xa9") << QByteArray("\xe9t\xe9");
    QTest::newRow("code page characters stay")
        << u8("Café € ß “x” ń") << QByteArray("Caf\xe9 \x80 \xdf \x93x\x94 n");
    QTest::newRow("ideographic space and comma")
        << u8("北京　站、") << QByteArray("bei jing zhan;");
}

void TestRoute::watchNameBytes() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    TWatchNameConverter converter;
    const QString converted = converter.convert(name);
    QCOMPARE(fileBytes(converted), bytes);
    QVERIFY(bytesFit(EncodeCp1252(converted)));
    QVERIFY(FitsWatchFile(TWptText(converted)));
    // Every row of the table must need converting. A name that already fits belongs in the next
    // test, and would fail here.
    QVERIFY(!FitsWatchFile(TWptText(name)));
    // The same converter again, from what it remembered.
    QCOMPARE(converter.convert(name), converted);
}

void TestRoute::watchNamesThatFitStayAsTheyAre() {
    // The edges of what fits: an empty name, a real question mark that must not be taken for a
    // failed conversion, and characters such as €, Œ and Ÿ that Windows-1252 has but Latin-1
    // lacks.
    const QStringList fit = namesOf({"Point 1", "", "?", "Zürich – Hütte €5 ™", "a;b", "'x'",
                                     "\xc2\xa0nbsp\xc2\xad", "Œuvre Šibenik Ÿ", "“quoted”"});
    for (const QString& n : fit)
        QVERIFY2(FitsWatchFile(TWptText(n)), qPrintable(n));
    QVERIFY(WatchNames(fit).empty());
    TWatchNameConverter converter;
    QCOMPARE(converter.convert(fit[3]), fit[3]);

    // In a list with names that do not fit, only those change, in row order.
    QStringList mixed = fit;
    // Nine names fit. Inserting at 2 and appending makes eleven, so the changes must report rows 2
    // and 10, positions in the full list and not among the changed names.
    mixed.insert(2, u8("Hut, upper"));
    mixed.append(u8("北京"));
    const std::vector<TWatchNameChange> changes = WatchNames(mixed);
    QCOMPARE(changes.size(), size_t(2));
    QCOMPARE(changes[0].row, qsizetype(2));
    QCOMPARE(changes[0].from, u8("Hut, upper"));
    QCOMPARE(changes[0].to, u8("Hut; upper"));
    QCOMPARE(changes[1].row, qsizetype(mixed.size() - 1));
    QCOMPARE(changes[1].to, u8("bei jing"));
}

void TestRoute::watchNamesStayUnique_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("clash with a name that fits")
        << namesOf({"bei jing", "北京"}) << namesOf({"bei jing", "bei jing (1)"});
    // Names that fit claim their text before any converted name is placed, so the result does not
    // depend on which comes first. A single pass in row order would have to rename the second one.
    QTest::newRow("the name that fits wins, also later in the list")
        << namesOf({"北京", "bei jing"}) << namesOf({"bei jing (1)", "bei jing"});
    // Clashes ignore the case of A to Z, so "bei jing" gets a number against "BEI JING". In the
    // next row À and a do not clash, since accents are not folded away.
    QTest::newRow("case of A-Z") << namesOf({"BEI JING", "北京"})
                                 << namesOf({"BEI JING", "bei jing (1)"});
    QTest::newRow("case of other letters counts") << namesOf({"À", "ą"}) << namesOf({"À", "a"});
    QTest::newRow("after a replacement")
        << namesOf({"Hut, A", "Hut; A"}) << namesOf({"Hut; A (1)", "Hut; A"});
    QTest::newRow("two conversions alike") << namesOf({"ą", "ă"}) << namesOf({"a", "a (1)"});
    // The first number tried, "a (1)", is itself a name in the list, so the search moves on to 2.
    QTest::newRow("suffix taken too")
        << namesOf({"a", "a (1)", "ą"}) << namesOf({"a", "a (1)", "a (2)"});
    QTest::newRow("emoji against its own name")
        << namesOf({"[beer mug]", "🍺"}) << namesOf({"[beer mug]", "[beer mug] (1)"});
    // x and X clash under the same folding, yet both fit and are left alone. Uniqueness is
    // enforced for converted names, not for what the user already had.
    QTest::newRow("repeats that fit stay repeats")
        << namesOf({"x", "X", "ą"}) << namesOf({"x", "X", "a"});
}

void TestRoute::watchNamesStayUnique() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, written);
    // Rows without a change come back as they were, so comparing the full lists also catches a
    // change to a name that should have stayed.
    QCOMPARE(ApplyWatchNames(names, WatchNames(names)), written);
}

void TestRoute::watchNamesEveryNameClashes() {
    // "a" and a different run of joiners: 3000 distinct names, every one "a" once
    // converted, the joiners dropped.
    QStringList names;
    for (int i = 0; i < 3000; ++i) {
        QString n = QStringLiteral("a\u200C");
        // Writes i in binary, lowest bit first, with U+200D for 1 and U+200C for 0: i = 5 adds
        // 200D, 200C, 200D. The top bit is 1, so no two runs are alike. The U+200C after the a
        // keeps even i = 0 from being a plain "a" that fits.
        for (int v = i; v > 0; v >>= 1)
            n.append(QChar(char16_t(v & 1 ? 0x200D : 0x200C)));
        names << n;
    }
    names << QStringLiteral("a (7)");
    const QStringList written = ApplyWatchNames(names, WatchNames(names));
    // The first to arrive takes the bare "a", and the rest get their own index until 7. From there
    // the numbers run one ahead, so row 2999 ends at 3000.
    QCOMPARE(written[0], QStringLiteral("a"));
    QCOMPARE(written[1], QStringLiteral("a (1)"));
    QCOMPARE(written[7], QStringLiteral("a (8)")); // "a (7)" fits and keeps its name
    QCOMPARE(written[2999], QStringLiteral("a (3000)"));
    QCOMPARE(written.last(), QStringLiteral("a (7)"));
    QSet<QString> seen;
    for (const QString& n : written) {
        // FoldName gives the form in which names are compared, so this checks uniqueness as the
        // list sees it, not just as differing text.
        QVERIFY(!seen.contains(FoldName(TWptText(n))));
        seen.insert(FoldName(TWptText(n)));
        QVERIFY(bytesFit(EncodeCp1252(n)));
    }
}

void TestRoute::watchNamesVeryLong() {
    // A long name of Chinese: converted piece by piece, the same text as whole.
    QString chinese;
    QByteArray pinyin;
    for (int i = 0; i < 100000; ++i) {
        chinese += u8("北京");
        // A single space between pairs, and none at the start. A cut between two characters that
        // lost or doubled the space would make the texts differ.
        pinyin += i ? " bei jing" : "bei jing";
    }
    TWatchNameConverter converter;
    QCOMPARE(EncodeCp1252(converter.convert(chinese)), pinyin);

    // A long name of everything that needs converting.
    QString mixed;
    for (int i = 0; i < 20000; ++i)
        mixed += u8("Łó,\"\r\n🍺Щ");
    const QString converted = converter.convert(mixed);
    // One unit becomes "Ló;' [beer mug]S": 5 characters, 10 for the bracketed name and 1 for the
    // S, 16 in all. Splitting a CR LF or the emoji's surrogate pair at a cut would change the
    // total.
    QCOMPARE(converted.size(), qsizetype(20000) * 16);
    QVERIFY(converted.startsWith(u8("Ló;' [beer mug]S")));
    QVERIFY(bytesFit(EncodeCp1252(converted)));

    // A long name that fits is no change at all.
    const QString fits(1000000, QChar(u'x'));
    // The million characters are examined but produce no entry, so the one change is that of ą.
    QVERIFY(WatchNames(QStringList{fits, u8("ą")}).size() == 1);
}

void TestRoute::watchNamesOfTheList() {
    TWaypointList list;
    const QStringList names = namesOf({"Start", "Hütte, oben", "北京", "bei jing", "Point 4"});
    for (const QString& n : names) {
        TWpt w;
        w.Name = n;
        w.Lat = QStringLiteral("46");
        w.Lon = QStringLiteral("7");
        w.Ele = QStringLiteral("0");
        list.append(w);
    }
    const std::vector<TWatchNameChange> fromList = WatchNames(list);
    const std::vector<TWatchNameChange> fromNames = WatchNames(names);
    // Row 1 changes for its comma and row 2 for its script. "bei jing" in row 3 fits, so it keeps
    // its name and forces the number onto row 2.
    QCOMPARE(fromList.size(), size_t(2));
    for (size_t i = 0; i < fromList.size(); ++i) {
        QCOMPARE(fromList[i].row, fromNames[i].row);
        QCOMPARE(fromList[i].from, fromNames[i].from);
        QCOMPARE(fromList[i].to, fromNames[i].to);
    }
    QCOMPARE(fromList[1].to, u8("bei jing (1)"));
    // The list keeps the names as typed.
    QCOMPARE(list.name(2), u8("北京"));
}
