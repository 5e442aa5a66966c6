// Bad and hostile input: whatever the bytes, loading ends with a documented result.
#include "core/convert_error.h"
#include "kml_test_util.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// ParseKml's status over the bytes as the loader decodes them; none when they do not decode.
std::optional<TParseStatus> parseBytes(const QByteArray& bytes, TKmlTree& tree) {
    TKmlLines lines;
    // An empty optional equals no TParseStatus, so a caller comparing with NotXml also checks that
    // the bytes did decode and that the refusal came from ParseKml.
    if (DecodeKmlBytes(bytes, lines) != TLoadStatus::Ok)
        return std::nullopt;
    return ParseKml(lines, tree).status;
}

// Builds a DTD in which each entity names the one before it ten times. The `root` argument goes
// into the DOCTYPE, and the caller puts the document element after the returned text.
QString lolDtd(const QString& root) {
    QString dtd =
        QStringLiteral("<!DOCTYPE %1 [\n<!ENTITY lol0 \"lollollollollollollollollollol\">\n")
            .arg(root);
    // For i = 1 this declares lol1 as ten references to lol0, and lol2 is then ten references to
    // lol1. At lol9 one reference stands for 10^9 copies of lol0, from a DTD of about a kilobyte.
    for (int i = 1; i <= 9; ++i) {
        dtd += QStringLiteral("<!ENTITY lol%1 \"%2\">\n")
                   .arg(i)
                   .arg(QStringLiteral("&lol%1;").arg(i - 1).repeated(10));
    }
    return dtd + QStringLiteral("]>\n");
}

// ParseKml without the track reader: the walk over the whole document.
TParseStatus parseWholeDocument(const QByteArray& bytes, TKmlTree& tree) {
    // The statuses here have to follow ParseKml's for the same bytes, because mutatedDocuments
    // compares the two results round by round.
    TKmlLines lines;
    if (DecodeKmlBytes(bytes, lines) != TLoadStatus::Ok)
        return TParseStatus::NotXml;
    TXmlDocument doc;
    if (!doc.parse(lines.utf8, true) || doc.documentElement().isNull())
        return TParseStatus::NotXml;
    // A root without child nodes has nothing to walk and counts as NoItems. The check must come
    // before firstChild() is used, and a root with children gives Ok even if the walk then makes
    // no node.
    if (!doc.documentElement().hasChildNodes())
        return TParseStatus::NoItems;
    try {
        // Only the first child is handed over, with no parent node, so going on to its siblings is
        // left to AddKmlNode.
        AddKmlNode(tree, doc.documentElement().firstChild(), nullptr);
    } catch (const EConvertError&) {
        // Nodes added before the throw stay in the tree. That is wanted here, as the partial trees
        // of the two ways of reading are compared as well.
        return TParseStatus::NotXml;
    }
    return TParseStatus::Ok;
}

// DumpTree with each path point's time.
QStringList DumpWithTimes(const TKmlTree& tree) {
    QStringList lines = DumpTree(tree);
    // A default TKmlNodeRef stands for the tree itself, so its children are the top-level nodes.
    // The stack replaces recursion, which keeps a deeply nested tree from using up the call stack.
    std::vector<TKmlNodeRef> stack{TKmlNodeRef()};
    while (!stack.empty()) {
        const TKmlNodeRef ref = stack.back();
        stack.pop_back();
        // Counting down leaves the first child on top of the stack, so containers are visited in
        // document order, while the times of one path come out last point first. That does no harm
        // as long as both dumps being compared are made by this function.
        for (int i = tree.childCount(ref) - 1; i >= 0; --i) {
            const TKmlNodeRef c = tree.child(ref, i);
            // hasItem has to be asked first, since the Lat, Lon and Alt rows are nodes without an
            // item. Path points are not pushed, as those rows are all they have below them.
            if (tree.hasItem(c) && tree.kind(c) == TKind::KndRtePoint) {
                const TDateTimeZ t = tree.item(c).Time.TimeWhen;
                // Seventeen significant digits are enough to tell any two different doubles apart,
                // so even a difference in the last bit of a time shows up in the comparison.
                lines << QStringLiteral("%1 %2").arg(t.Exists).arg(t.DateTime, 0, 'g', 17);
            } else {
                stack.push_back(c);
            }
        }
    }
    return lines;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test: it fills the rows over which the slot of the same name without the ending is run.
class TestKmlHostile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void malformed_data();
    void malformed();
    void deepNesting();
    void entityExpansion_data();
    void entityExpansion();
    void externalEntitiesNeverRead();
    void invalidCharacters();
    void mutatedDocuments();
    void badTracks();
    void deepTexts();
};

// Many rows put the flaw in or around a Folder that has a name. If the parser let such a flaw
// pass, the folder would become a node, and the check for an empty tree would fail along with the
// status.
void TestKmlHostile::malformed_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("unclosed") << QByteArray("<kml><Folder><name>x</name></kml>");
    QTest::newRow("two roots") << QByteArray("<kml/><kml/>");
    QTest::newRow("junk after root") << QByteArray("<kml><Folder><name>x</name></Folder></kml>x");
    QTest::newRow("lone lt") << QByteArray("<");
    QTest::newRow("lone amp") << QByteArray("<kml>&</kml>");
    // XML predefines only amp, lt, gt, quot and apos; nbsp comes from HTML and would need a
    // declaration.
    QTest::newRow("undeclared entity")
        << QByteArray("<kml><Folder><name>&nbsp;</name></Folder></kml>");
    QTest::newRow("char ref zero") << QByteArray("<kml><Folder><name>&#0;</name></Folder></kml>");
    QTest::newRow("char ref surrogate")
        << QByteArray("<kml><Folder><name>&#xD800;</name></Folder></kml>");
    // One past U+10FFFF, the last code point there is.
    QTest::newRow("char ref too large")
        << QByteArray("<kml><Folder><name>&#x110000;</name></Folder></kml>");
    QTest::newRow("cdata end in text")
        << QByteArray("<kml><Folder><name>a]]>b</name></Folder></kml>");
    QTest::newRow("duplicate attribute")
        << QByteArray("<kml a='1' a='2'><Folder><name>x</name></Folder></kml>");
    // Both declarations bind the same prefix to the same value; the repeated attribute name alone
    // is the error.
    QTest::newRow("duplicate namespace declaration")
        << QByteArray("<kml xmlns:g='u' xmlns:g='u'><Folder><name>x</name></Folder></kml>");
    QTest::newRow("unterminated comment") << QByteArray("<kml><!-- x </kml>");
    QTest::newRow("unterminated cdata") << QByteArray("<kml><![CDATA[ x </kml>");
    QTest::newRow("bad name") << QByteArray("<kml><1Folder/></kml>");
    // The hex escape ends at the following '<', which is no hex digit, so the name holds the
    // letter a and the single byte 0x01.
    QTest::newRow("control character")
        << QByteArray("<kml><Folder><name>a\x01</name></Folder></kml>");
    // The space in front is the flaw: an XML declaration may stand only at the very start of the
    // text.
    QTest::newRow("declaration not first") << QByteArray(" <?xml version='1.0'?><kml/>");
    QTest::newRow("doctype only") << QByteArray("<!DOCTYPE kml>");
}

void TestKmlHostile::malformed() {
    QFETCH(QByteArray, bytes);
    TKmlTree tree;
    QCOMPARE(parseBytes(bytes, tree), TParseStatus::NotXml);
    // The status alone would not show whether nodes had been made before the error was met. For
    // these inputs none may be left behind.
    QVERIFY(tree.isEmpty());
}

void TestKmlHostile::deepNesting() {
    // Past the depth limit the document is refused before any node is made.
    const int deep = 100000;
    // Folder is an element that makes nodes and x is one that is only looked through, so the limit
    // has to hold for both and cannot rest on counting nodes.
    for (const char* element : {"Folder", "x"}) {
        const QByteArray open = QByteArray("<") + element + "><name>f</name>";
        const QByteArray close = QByteArray("</") + element + ">";
        TKmlTree tree;
        QCOMPARE(parseBytes("<kml>" + open.repeated(deep) + close.repeated(deep) + "</kml>", tree),
                 TParseStatus::NotXml);
        QVERIFY(tree.isEmpty());
        // Unclosed, too.
        QCOMPARE(parseBytes("<kml>" + open.repeated(deep), tree), TParseStatus::NotXml);
        QVERIFY(tree.isEmpty());
    }

    // Just inside the limit: the root, the folders and the innermost name.
    const int folders = TXmlDocument::MaxDepth - 2;
    const QByteArray open("<Folder><name>f</name>");
    TKmlTree tree;
    QCOMPARE(parseBytes("<kml>" + open.repeated(folders) +
                            QByteArray("</Folder>").repeated(folders) + "</kml>",
                        tree),
             TParseStatus::Ok);
    // The name elements give the folders their text and are no nodes themselves, so the count is
    // that of the folders alone.
    QCOMPARE(tree.nodeCount(), qint64(folders));
    int depth = 0;
    // Asking a node without children for child 0 gives an invalid reference, which ends the loop.
    // The count then proves that the folders sit one inside the other rather than side by side.
    for (TKmlNodeRef ref = tree.child(TKmlNodeRef(), 0); ref.isValid(); ref = tree.child(ref, 0))
        ++depth;
    QCOMPARE(depth, folders);
    QCOMPARE(parseBytes("<kml>" + open.repeated(folders + 1) +
                            QByteArray("</Folder>").repeated(folders + 1) + "</kml>",
                        tree),
             TParseStatus::NotXml);
}

// What decides a row is where the reference stands and how far it would expand. In content that is
// not read it is left alone, in an element the builder reads it fails the file, and in an
// attribute it is accepted only while the expansion stays small.
void TestKmlHostile::entityExpansion_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<TParseStatus>("result");
    QTest::addColumn<QStringList>("tree");

    // Each of these would expand to 3 GB of text.
    const QString dtd = lolDtd(QStringLiteral("kml"));
    // A reference in content stays a reference node (each entity is parsed once), and the
    // walk does not look into it.
    QTest::newRow("bomb in content")
        << dtd + "<kml><Folder><name>F</name><x>&lol9;</x></Folder></kml>" << TParseStatus::Ok
        << QStringList{"1|1|KndFolder|F"};
    QTest::newRow("bomb in a name") << dtd + "<kml><Folder><name>&lol9;</name></Folder></kml>"
                                    << TParseStatus::NotXml << QStringList();
    QTest::newRow("bomb in an attribute")
        << dtd + "<kml><Folder a='&lol9;'><name>F</name></Folder></kml>" << TParseStatus::NotXml
        << QStringList();
    QTest::newRow("bomb declared, not used") << dtd + "<kml><Folder><name>F</name></Folder></kml>"
                                             << TParseStatus::Ok << QStringList{"1|1|KndFolder|F"};

    // Parameter entities that double at each level, referenced between declarations.
    QString pe = QStringLiteral("<!DOCTYPE kml [\n<!ENTITY % p0 \"<!-- x -->\">\n");
    // For i = 1 the line declares p1 as "&#37;p0;&#37;p0;". Each level doubles the one before, so
    // the single reference to p40 below would bring in 2^40 comments, about 10^12.
    for (int i = 1; i <= 40; ++i)
        pe += QStringLiteral("<!ENTITY % p%1 \"&#37;p%2;&#37;p%2;\">\n").arg(i).arg(i - 1);
    QTest::newRow("parameter entities")
        << pe + "%p40;\n]><kml><Folder><name>F</name></Folder></kml>" << TParseStatus::NotXml
        << QStringList();

    // Quadratic rather than exponential: one long entity, many references.
    const QString longText = QStringLiteral("x").repeated(100000);
    QTest::newRow("long entity referenced often")
        << "<!DOCTYPE kml [<!ENTITY a \"" + longText + "\">]><kml a='" +
               QStringLiteral("&a;").repeated(2000) + "'><Folder><name>F</name></Folder></kml>"
        << TParseStatus::NotXml << QStringList();

    // The counterpart to the rows above: entities as such are no reason to refuse a file. A short
    // one is accepted in an attribute as well as in the content of an element that is not read.
    QTest::newRow("harmless entity outside the read elements")
        << "<!DOCTYPE kml [<!ENTITY c \"(c)\">]><kml><Folder><name>F</name><x a='&c;'>&c;</x>"
           "</Folder></kml>"
        << TParseStatus::Ok << QStringList{"1|1|KndFolder|F"};
}

void TestKmlHostile::entityExpansion() {
    QFETCH(QString, text);
    QFETCH(TParseStatus, result);
    QFETCH(QStringList, tree);
    TKmlTree t;
    QCOMPARE(ParseText(text, t).status, result);
    // Compared for the refused rows too, whose expected tree is empty, so a folder with a bad name
    // or attribute must not be left in the tree.
    QCOMPARE(DumpTree(t), tree);
}

void TestKmlHostile::externalEntitiesNeverRead() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Not a DTD and not a KML fragment: were it ever read, the document would fail or
    // show it.
    const QString secretPath = dir.filePath(QStringLiteral("secret.txt"));
    {
        QFile f(secretPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("SECRET <unbalanced");
    }
    const QString url = QStringLiteral("file://") + secretPath;
    struct Case {
        QString text;
        TParseStatus result;
    };
    // The %1 takes whatever a case wants inside the folder. Since the folder's name is fixed, the
    // accepted cases can share one expected dump.
    const QString folder = QStringLiteral("<Folder><name>F</name>%1</Folder>");
    // Only the reference inside description gives NotXml, because the builder reads that element
    // and accepts no entity reference in it. In the other cases the reference, the external subset
    // or the include is passed over unresolved, and the folder is still built.
    const QList<Case> cases{
        {"<!DOCTYPE kml [<!ENTITY x SYSTEM '" + url + "'>]><kml>" + folder.arg("<x>&x;</x>") +
             "</kml>",
         TParseStatus::Ok},
        {"<!DOCTYPE kml [<!ENTITY x SYSTEM '" + url + "'>]><kml>" +
             folder.arg("<description>&x;</description>") + "</kml>",
         TParseStatus::NotXml},
        {"<!DOCTYPE kml SYSTEM '" + url + "'><kml>" + folder.arg(QString()) + "</kml>",
         TParseStatus::Ok},
        {"<!DOCTYPE kml [<!ENTITY % p SYSTEM '" + url + "'> %p;]><kml>" + folder.arg(QString()) +
             "</kml>",
         TParseStatus::Ok},
        {"<kml xmlns:xi='http://www.w3.org/2001/XInclude'>" +
             folder.arg("<xi:include href='" + url + "' parse='text'/>") + "</kml>",
         TParseStatus::Ok},
        {"<!DOCTYPE kml [<!ENTITY x SYSTEM '/etc/passwd'>]><kml>" + folder.arg("<x>&x;</x>") +
             "</kml>",
         TParseStatus::Ok},
    };
    for (const Case& c : cases) {
        TKmlTree tree;
        QCOMPARE(ParseText(c.text, tree).status, c.result);
        const QString dump = DumpTree(tree).join(u'\n');
        // Checked for the refused case as well, since a failed parse may leave nodes behind.
        QVERIFY(!dump.contains(QStringLiteral("SECRET")));
        // The account file of a Unix system normally has a line that starts with "root:", so this
        // text would give away that the last case had read it.
        QVERIFY(!dump.contains(QStringLiteral("root:")));
        if (c.result == TParseStatus::Ok)
            QCOMPARE(dump, QStringLiteral("1|1|KndFolder|F"));
    }
}

void TestKmlHostile::invalidCharacters() {
    // Unpaired surrogates and non-characters from UTF-16 text are not XML characters.
    const QString good = QStringLiteral("<kml><Folder><name>a%1b</name></Folder></kml>");
    // Puts the little-endian byte order mark in front of the string's code units as they lie in
    // memory, so it needs a little-endian host. size() counts UTF-16 units, not characters, which
    // makes size() * 2 right for surrogate pairs too.
    auto utf16le = [](const QString& s) {
        return QByteArray("\xff\xfe") +
               QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    };
    TKmlTree tree;
    // The control case: U+1F600 is a proper surrogate pair in UTF-16 and has to reach the node's
    // text unchanged. Without it, a decoder that refused every surrogate would also pass the loop
    // below.
    QCOMPARE(parseBytes(utf16le(good.arg(QStringLiteral("\U0001F600"))), tree), TParseStatus::Ok);
    QCOMPARE(DumpTree(tree), QStringList{QStringLiteral("1|1|KndFolder|a\U0001F600b")});
    // A high surrogate alone, a low surrogate alone, and the two non-characters at the end of the
    // first plane. Each has to get through decoding and be refused by the parser, since a failed
    // decode would give an empty optional.
    for (char16_t bad : {u'\xD800', u'\xDC00', u'\xFFFE', u'\xFFFF'}) {
        TKmlTree t;
        QCOMPARE(parseBytes(utf16le(good.arg(QChar(bad))), t), TParseStatus::NotXml);
        QVERIFY(t.isEmpty());
    }
    // Bytes that are not UTF-8 handed straight to the parser.
    TKmlLines raw;
    // Filling utf8 by hand goes round DecodeKmlBytes. The byte 0xFF occurs nowhere in UTF-8, so
    // the parser has to notice it on its own.
    raw.utf8 = "<kml><Folder><name>a\xff</name></Folder></kml>";
    QCOMPARE(ParseKml(raw, tree).status, TParseStatus::NotXml);
}

void TestKmlHostile::mutatedDocuments() {
    // The two starting documents cover different code: this one has points, paths, a polygon, a
    // model, an overlay and CDATA, the other has tracks whose whens and coords do not always match
    // in number or form.
    const QByteArray placemarks = Kml(R"(<Document><name>D</name>
<Folder><name>F &amp; G</name><description><![CDATA[<b>x</b>&#65;]]></description>
<Placemark><name>P</name><TimeStamp><when>2020-01-02T03:04:05Z</when></TimeStamp>
<Point><altitudeMode>absolute</altitudeMode><coordinates>7.1,46.2,300</coordinates></Point></Placemark>
<Placemark><MultiGeometry><LineString><coordinates>1,2,3 4,5,6
7,8,9</coordinates></LineString><Polygon><outerBoundaryIs><LinearRing><coordinates>0,0 1,1 0,0
</coordinates></LinearRing></outerBoundaryIs></Polygon><Model/></MultiGeometry></Placemark>
<GroundOverlay><name>O</name></GroundOverlay></Folder></Document>)")
                                      .toUtf8();
    const QByteArray tracks =
        R"(<kml xmlns="http://www.opengis.net/kml/2.2" xmlns:gx="http://www.google.com/kml/ext/2.2">
<Document><gx:Track><when>2020-01-01T00:00:00Z</when><gx:coord>1 2 3</gx:coord></gx:Track>
<Placemark><name>T</name><gx:Track><altitudeMode>absolute</altitudeMode>
<when>2020-01-01T00:00:00Z</when><when>2020-01-01T00:00:01+02:00</when><when>x</when>
<gx:coord>1 2 3</gx:coord><!-- c --><gx:coord>4 5 6</gx:coord><gx:coord>7 8 9</gx:coord></gx:Track>
<gx:Track><gx:coord>1 2 3</gx:coord><gx:altitudeMode>clampToGround</gx:altitudeMode></gx:Track>
</Placemark><Placemark><gx:MultiTrack><gx:Track><when>2020-01-01T00:00:00Z</when><gx:coord>1 2</gx:coord>
</gx:Track><gx:Track/></gx:MultiTrack></Placemark></Document></kml>)";
    // The fixed seed gives the same edits on every run, so a failing round can be repeated.
    QRandomGenerator rng(4242);
    static const char bytesUsed[] =
        "<>/&;#!-[]\"' =\r\n\t,.0123456789aeE\x00\x80\xc3\xa9\xef\xbb\xbf\xff";
    // The length is given because the array has a zero byte in the middle, where a constructor
    // that looks for the terminator would stop. The - 1 drops only the terminator at the end.
    const QByteArray alphabet(bytesUsed, sizeof bytesUsed - 1);
    for (int round = 0; round < 6000; ++round) {
        // Even rounds start from placemarks and odd ones from tracks, 3,000 of each. The
        // assignment gives a fresh copy, so edits do not add up from round to round.
        QByteArray bytes = round % 2 ? tracks : placemarks;
        const int edits = 1 + int(rng.bounded(8));
        for (int e = 0; e < edits; ++e) {
            // The position may equal the size, which means the end of the bytes. Insert and remove
            // can take that, but overwriting cannot, hence the check in case 2.
            const qsizetype at = qsizetype(rng.bounded(quint32(bytes.size() + 1)));
            const char c = alphabet[qsizetype(rng.bounded(quint32(alphabet.size())))];
            switch (rng.bounded(4)) {
            case 0:
                bytes.insert(at, c);
                break;
            case 1:
                bytes.remove(at, 1 + qsizetype(rng.bounded(20)));
                break;
            case 2:
                if (at < bytes.size())
                    bytes[at] = c;
                break;
            default:
                // Copies up to 30 bytes from elsewhere in the document, which can double tags or
                // nest elements wrongly. The bound is never zero: eight edits remove at most 160
                // bytes, far less than either starting document has.
                bytes.insert(at, bytes.mid(qsizetype(rng.bounded(quint32(bytes.size()))), 30));
                break;
            }
        }
        TKmlTree tree;
        // Any documented status will do (or bytes that do not decode): the walk must end
        // soundly.
        const std::optional<TParseStatus> status = parseBytes(bytes, tree);
        QVERIFY2(!status || *status == TParseStatus::Ok || *status == TParseStatus::NotXml ||
                     *status == TParseStatus::NoItems,
                 qPrintable(QString::number(int(status.value_or(TParseStatus::Ok)))));
        tree.nodeCount();
        // Tracks read while parsing and tracks read from the whole document agree.
        if (status) {
            TKmlTree whole;
            // The same bytes are read a second time without the track reader. The status has to
            // agree first, and after a failure the nodes kept up to that point have to agree as
            // well.
            QCOMPARE(parseWholeDocument(bytes, whole), *status);
            QCOMPARE(DumpWithTimes(whole), DumpWithTimes(tree));
        }
        FreeKmlItems(tree);
    }
}

// Tracks that are large or odd in every way: the load goes on, and a bad track never fails
// the file.
void TestKmlHostile::badTracks() {
    // Ends with the 10 characters of "<gx:Track>", which the multi-track case below cuts off again
    // with chopped(10). A change to that ending has to be made there too.
    const QByteArray head = "<kml xmlns='http://www.opengis.net/kml/2.2' "
                            "xmlns:gx='http://www.google.com/kml/ext/2.2'><Placemark><gx:Track>";
    // The folder after the placemark is there to show that reading goes on behind the odd track.
    const QByteArray tail = "</gx:Track></Placemark><Folder><name>after</name></Folder></kml>";
    const qsizetype big = 10 * 1000 * 1000;
    TKmlTree tree;

    // A coord of 10 MB: one field of digits, then white space between two fields.
    QCOMPARE(parseBytes(head + "<gx:coord>1 " + QByteArray(big, '2') + "</gx:coord>" + tail, tree),
             TParseStatus::Ok);
    QCOMPARE(tree.childCount(TKmlNodeRef{tree.topLevel().at(0).get()}), 1);
    QCOMPARE(tree.pointCoord(tree.child(TKmlNodeRef{tree.topLevel().at(0).get()}, 0)).Lat.size(),
             big);
    QCOMPARE(tree.topLevel().at(1)->text, QStringLiteral("after"));
    FreeKmlItems(tree);
    QCOMPARE(parseBytes(head + "<gx:coord>1" + QByteArray(big, ' ') + "2</gx:coord>" + tail, tree),
             TParseStatus::Ok);
    // TCoord lists latitude first, so "1 ... 2" in the file becomes {"2", "1"}, and the missing
    // altitude is filled in as "0".
    QCOMPARE(tree.pointCoord(tree.child(TKmlNodeRef{tree.topLevel().at(0).get()}, 0)),
             (TCoord{"2", "1", "0"}));
    FreeKmlItems(tree);

    // 200,000 points whose whens are no times, and one that is.
    const int n = 200000;
    // Whens and coords are paired by position. The unreadable whens must keep their places, or the
    // one good time would end up on the first point instead of the last.
    QByteArray whens = QByteArray("<when>2020-99-99T00:00:00+zz:zz</when>").repeated(n - 1) +
                       "<when>2020-01-01T00:00:00Z</when>";
    QCOMPARE(parseBytes(head + whens + QByteArray("<gx:coord>1 2 3</gx:coord>").repeated(n) + tail,
                        tree),
             TParseStatus::Ok);
    const TKmlNodeRef track{tree.topLevel().at(0).get()};
    QCOMPARE(tree.childCount(track), n);
    QVERIFY(!tree.item(tree.child(track, 0)).Time.TimeWhen.Exists);
    QVERIFY(tree.item(tree.child(track, n - 1)).Time.TimeWhen.Exists);
    FreeKmlItems(tree);

    // Multi-tracks nested almost to the depth limit: only the outer one's own tracks count.
    const int depth = TXmlDocument::MaxDepth - 4;
    const QByteArray level = "<gx:MultiTrack><gx:Track><gx:coord>1 2</gx:coord></gx:Track>";
    QCOMPARE(parseBytes(head.chopped(10) + level.repeated(depth) +
                            QByteArray("</gx:MultiTrack>").repeated(depth) + "</Placemark></kml>",
                        tree),
             TParseStatus::Ok);
    QCOMPARE(DumpTree(tree).mid(0, 2),
             (QStringList{"1|4|KndRouteSegments|noname", "1.1|6|KndRoutePoints|Track (1 points)"}));
    QCOMPARE(tree.childCount(TKmlNodeRef{tree.topLevel().at(0).get()}), 1);
}

// A text below elements nested to the depth limit is read without recursion.
void TestKmlHostile::deepTexts() {
    // kml, Folder and name come first, so the innermost b lies at level MaxDepth - 1, just inside
    // the limit.
    const int depth = TXmlDocument::MaxDepth - 4;
    TKmlTree tree;
    QCOMPARE(parseBytes("<kml><Folder><name>" + QByteArray("<b>a").repeated(depth) + "z" +
                            QByteArray("</b>").repeated(depth) + "</name></Folder></kml>",
                        tree),
             TParseStatus::Ok);
    // Each b adds its own "a" and the innermost one also the "z", so the expected text shows that
    // no level was skipped and that the order was kept.
    QCOMPARE(tree.topLevel().at(0)->text, QString(depth, u'a') + u'z');
}

// qExec returns 0 when no test has failed, and the caller gets that number. As this is a plain
// function and not main(), it can be run together with other test classes.
int RunKmlHostileTests(int argc, char** argv) {
    TestKmlHostile t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_kml_hostile.moc"
