// NetworkLinks and Updates as the tree walk meets them: a followed link gets a node of its
// own, any other is looked through; an Update is skipped with all it holds, streamed or not.
#include "core/convert_error.h"
#include "kml/kml_links.h"
#include "kml_test_util.h"

#include <QSet>
#include <QTest>

namespace {

// Follows the hrefs it is told to and notes every call.
class TFakeFollower final : public TKmlLinkFollower {
public:
    // Matched against the href exactly as the walk passes it, so a row that expects trimming has
    // to put the trimmed form in here.
    QSet<QString> followed;
    // Both kinds of call go into one list, so a test checks how questions and nodes interleave and
    // not just how many there were.
    QStringList calls;
    bool follows(const QString& href) override {
        calls << QStringLiteral("follows ") + href;
        return followed.contains(href);
    }
    // Records the text the node has at the moment of the call, so the walk must have settled the
    // name, or the href standing in for it, before it hands the node over.
    void linkNode(TKmlNode* node) override { calls << QStringLiteral("node ") + node->text; }
};

// ParseText takes neither a parent nor a follower, so these tests call ParseKml directly. A null
// parent puts the nodes at the top level, and null links means that no follower is asked.
TParseResult parseWith(const QString& text, TKmlTree& tree, TKmlLinkFollower* links,
                       TKmlNode* parent = nullptr) {
    return ParseKml(TKmlLines::fromText(text), tree, parent, links);
}

// Coordinates are written longitude first, so 1,2 comes out as Lat: 2 and Lon: 1. The missing
// third number shows as Alt: 0.
const QString kPlacemark = QStringLiteral(
    "<Placemark><name>%1</name><Point><coordinates>1,2</coordinates></Point></Placemark>");

// The four dump lines of one kPlacemark whose node sits at path. For "1.1" they are 1.1 for the
// point itself, then 1.1.1, 1.1.2 and 1.1.3 for its coordinates, which have no kind and so show
// "-". The numbers are fixed here and must change together with those in kPlacemark.
QStringList pointLines(const QString& path, const QString& name) {
    return {path + "|2|KndPoint|" + name, path + ".1|8|-|Lat: 2", path + ".2|8|-|Lon: 1",
            path + ".3|9|-|Alt: 0"};
}

} // namespace

// The two _data slots feed the slots of the same name without the suffix; the other two tests
// carry their own input.
class TestKmlLinks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void networkLinks_data();
    void networkLinks();
    void linkNodeTexts();
    void linksUnderAParent();
    void updateSkippedAlike_data();
    void updateSkippedAlike();
};

// A row gives the body, the hrefs the follower accepts, the calls expected in order and the dump
// expected. A dump line reads path, image number, kind and text, with 13 as the image of a
// followed link.
void TestKmlLinks::networkLinks_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("followed"); // the hrefs the follower takes
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("tree");

    // The three places are the link's name, its href and whatever else it holds. They are filled
    // in one call, so the texts put in are not searched for further place marks.
    const QString link = QStringLiteral("<NetworkLink><name>%1</name><Link><href>%2</href>"
                                        "</Link>%3</NetworkLink>");
    // The link's own node takes path 1, so the placemark written inside the link moves down to
    // 1.1.
    QTest::newRow("followed") << link.arg("L", "a.kml", kPlacemark.arg("inside"))
                              << QStringList{"a.kml"} << QStringList{"follows a.kml", "node L"}
                              << QStringList{"1|13|KndFolder|L"} + pointLines("1.1", "inside");
    // The follower is asked but gets no node call, and the placemark moves up to path 1 as if the
    // link element were not there.
    QTest::newRow("not followed: looked through as before")
        << link.arg("L", "a.kml", kPlacemark.arg("inside")) << QStringList()
        << QStringList{"follows a.kml"} << pointLines("1", "inside");
    // With no name element the href serves as the text of the node, which is why linkNode sees
    // old.kml.
    QTest::newRow("url of KML 2.0")
        << "<NetworkLink><Url><href>old.kml</href></Url></NetworkLink>" << QStringList{"old.kml"}
        << QStringList{"follows old.kml", "node old.kml"} << QStringList{"1|13|KndFolder|old.kml"};
    // Url stands first in the text, yet the href under Link is the one asked about; u.kml does not
    // even appear among the calls.
    QTest::newRow("link before url")
        << "<NetworkLink><Url><href>u.kml</href></Url><Link><href>l.kml</href></Link>"
           "</NetworkLink>"
        << QStringList{"l.kml"} << QStringList{"follows l.kml", "node l.kml"}
        << QStringList{"1|13|KndFolder|l.kml"};
    // Trimming comes before the question, and the blank inside the href stays. The same trimmed
    // form becomes the node's text.
    QTest::newRow("href trimmed")
        << "<NetworkLink><Link><href>\n  a b.kml \t</href></Link></NetworkLink>"
        << QStringList{"a b.kml"} << QStringList{"follows a b.kml", "node a b.kml"}
        << QStringList{"1|13|KndFolder|a b.kml"};
    QTest::newRow("prefixed link")
        << "<kml:NetworkLink xmlns:kml='http://www.opengis.net/kml/2.2'><kml:Link><kml:href>"
           "p.kml</kml:href></kml:Link></kml:NetworkLink>"
        << QStringList{"p.kml"} << QStringList{"follows p.kml", "node p.kml"}
        << QStringList{"1|13|KndFolder|p.kml"};
    // Three links without a usable href: a Link with no href child, an href of one blank, and an
    // empty element. None leads to a question, and the placemark in the first still gets its node
    // at path 1.
    QTest::newRow("no href, no question")
        << "<NetworkLink><name>L</name><Link><refreshMode>onChange</refreshMode></Link>" +
               kPlacemark.arg("p") +
               "</NetworkLink><NetworkLink><Link><href> </href></Link>"
               "</NetworkLink><NetworkLink/>"
        << QStringList() << QStringList() << pointLines("1", "p");
    // A link inside followed content is asked about too, after the outer node has been handed
    // over. next.kml is refused and holds nothing, so it leaves a call but no line in the tree.
    QTest::newRow("links in a followed link's content")
        << "<NetworkLink><Link><href>outer.kml</href></Link><Folder><name>F</name><NetworkLink>"
           "<Link><href>inner.kml</href></Link></NetworkLink></Folder></NetworkLink>"
           "<NetworkLink><Link><href>next.kml</href></Link></NetworkLink>"
        << QStringList{"outer.kml", "inner.kml"}
        << QStringList{"follows outer.kml", "node outer.kml", "follows inner.kml", "node inner.kml",
                       "follows next.kml"}
        << QStringList{"1|13|KndFolder|outer.kml", "1.1|1|KndFolder|F",
                       "1.1.1|13|KndFolder|inner.kml"};
    // Link 1 sits inside folder A and link 2 after it, so both calls for 1 come before those for
    // 2, and the paths are 1.1 and 2.
    QTest::newRow("links of folders, in document order")
        << "<Folder><name>A</name>" + link.arg("1", "1.kml", "") + "</Folder>" +
               link.arg("2", "2.kml", "")
        << QStringList{"1.kml", "2.kml"}
        << QStringList{"follows 1.kml", "node 1", "follows 2.kml", "node 2"}
        << QStringList{"1|1|KndFolder|A", "1.1|13|KndFolder|1", "2|13|KndFolder|2"};
}

void TestKmlLinks::networkLinks() {
    QFETCH(QString, body);
    QFETCH(QStringList, followed);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, tree);
    TFakeFollower follower;
    follower.followed = QSet<QString>(followed.begin(), followed.end());
    TKmlTree t;
    QCOMPARE(parseWith(Kml(body), t, &follower).status, TParseStatus::Ok);
    QCOMPARE(follower.calls, calls);
    QCOMPARE(DumpTree(t), tree);
    // Without a follower nothing is asked and every link is looked through.
    TKmlTree plain;
    QCOMPARE(parseWith(Kml(body), plain, nullptr).status, TParseStatus::Ok);
    // This relies on no name in the rows containing "|13|", since the whole dump line is searched
    // and not just its image field.
    for (const QString& line : DumpTree(plain))
        QVERIFY2(!line.contains(QStringLiteral("|13|")), qPrintable(line));
}

// A link's node is a folder of the link's own texts; texts the walk cannot read cost the
// link neither its node nor the rest of the file.
void TestKmlLinks::linkNodeTexts() {
    // Three links. The first has texts that can be read. The second has a name made of an entity
    // reference, so its href takes the name's place. The third has the reference in the href
    // itself, so it cannot be asked about and is looked through.
    TFakeFollower follower;
    follower.followed = {QStringLiteral("a.kml"), QStringLiteral("b.kml")};
    TKmlTree tree;
    QCOMPARE(parseWith("<!DOCTYPE kml [<!ENTITY e 'x'>]><kml>"
                       "<NetworkLink><name>N</name><description><![CDATA[<b>D</b>]]>"
                       "</description><Snippet>S</Snippet><open>1</open><visibility>0"
                       "</visibility><TimeStamp><when>2020-01-02T03:04:05Z</when></TimeStamp>"
                       "<Link><href>a.kml</href></Link></NetworkLink>"
                       "<NetworkLink><name>&e;</name><Link><href>b.kml</href></Link>"
                       "</NetworkLink>"
                       "<NetworkLink><Link><href>&e;.kml</href></Link>" +
                           kPlacemark.arg("kept") + "</NetworkLink></kml>",
                       tree, &follower)
                 .status,
             TParseStatus::Ok);
    // The third link leaves no trace here: an href that cannot be read is treated like a missing
    // one, and the parse still ends with Ok.
    QCOMPARE(follower.calls,
             (QStringList{"follows a.kml", "node N", "follows b.kml", "node b.kml"}));
    // A reference into the item the tree owns, good for as long as the tree and this node live.
    const TKmlItem& n = *tree.topLevel().at(0)->item;
    QCOMPARE(n.Kind, TKind::KndFolder);
    QCOMPARE(n.Name, QStringLiteral("N"));
    QCOMPARE(n.Description, QStringLiteral("D"));
    QCOMPARE(n.Snippet, QStringLiteral("S"));
    QCOMPARE(n.Open, QStringLiteral("1"));
    QCOMPARE(n.Visibility, QStringLiteral("0"));
    QVERIFY(n.Time.TimeWhen.Exists);
    // A link's folder has no geometry of its own, so there is no data set behind it.
    QVERIFY(!n.DataSet);
    QCOMPARE(tree.topLevel().at(0)->image, TNodeImage::Link);
    // The first node has no children, so skipping one line skips it whole. Node 2 shows the
    // fallback to the href, and node 3 is the placemark of the link that was looked through.
    QCOMPARE(DumpTree(tree).mid(1), QStringList{"2|13|KndFolder|b.kml"} + pointLines("3", "kept"));
}

void TestKmlLinks::linksUnderAParent() {
    TKmlTree tree;
    auto item = std::make_unique<TKmlItem>();
    item->Kind = TKind::KndFolder;
    // The item moves into the tree, which owns it from here on. The returned pointer is what the
    // parse below gets as its parent.
    TKmlNode* top = tree.addNode(nullptr, QStringLiteral("top"), TNodeImage::Link, std::move(item));
    TFakeFollower follower;
    follower.followed = {QStringLiteral("a.kml")};
    QCOMPARE(parseWith(Kml(kPlacemark.arg("p") +
                           "<NetworkLink><Link><href>a.kml</href></Link></NetworkLink>"),
                       tree, &follower, top)
                 .status,
             TParseStatus::Ok);
    // What would have been nodes 1 and 2 at the top level becomes 1.1 and 1.2 under the given
    // node, and top itself keeps its text and image.
    QCOMPARE(DumpTree(tree), QStringList{"1|13|KndFolder|top"} + pointLines("1.1", "p") +
                                 QStringList{"1.2|13|KndFolder|a.kml"});
}

// The streamed parse (the track reader frees what an Update holds) and the walk over the
// whole document give the same tree.
void TestKmlLinks::updateSkippedAlike_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("tree");
    // The folder has a child element and so counts as non-empty: it gets its node, while the
    // placemark inside the Update adds nothing.
    QTest::newRow("folder holding only an update")
        << "<Folder><Update><Create>" + kPlacemark.arg("p") + "</Create></Update></Folder>"
        << QStringList{"1|1|KndFolder|noname"};
    // The inner Update closes before the outer one does, so skipping has to last until the outer
    // end tag. The track after it must then be read normally: gx:coord separates by blanks,
    // longitude first, so 7 8 9 gives Lat: 8, Lon: 7, Alt: 9.
    QTest::newRow("tracks inside an update, one after it")
        << "<Update><Create><Placemark><gx:Track><when>2020-01-01T00:00:00Z</when><gx:coord>1 2 3"
           "</gx:coord></gx:Track></Placemark><Update><Placemark><gx:Track><gx:coord>4 5"
           "</gx:coord></gx:Track></Placemark></Update></Create></Update>"
           "<Placemark><name>T</name><gx:Track><gx:coord>7 8 9</gx:coord></gx:Track></Placemark>"
        << QStringList{"1|6|KndRoutePoints|T", "1.1|5|KndRtePoint|Point 1", "1.1.1|8|-|Lat: 8",
                       "1.1.2|8|-|Lon: 7", "1.1.3|9|-|Alt: 9"};
    // Here the Update opens and closes in one tag. Skipping must end at once, or the placemark
    // after it would be lost.
    QTest::newRow("empty update") << "<Update/>" + kPlacemark.arg("p") << pointLines("1", "p");
}

void TestKmlLinks::updateSkippedAlike() {
    QFETCH(QString, body);
    QFETCH(QStringList, tree);
    // The gx prefix is bound on the root so that gx:Track and gx:coord are read as KML names by
    // both ways of building the tree.
    const QString text = "<kml xmlns='http://www.opengis.net/kml/2.2' "
                         "xmlns:gx='http://www.google.com/kml/ext/2.2'>" +
                         body + "</kml>";
    TKmlTree streamed;
    QCOMPARE(ParseText(text, streamed).status, TParseStatus::Ok);
    QCOMPARE(DumpTree(streamed), tree);
    TXmlDocument doc;
    QVERIFY(doc.parse(text.toUtf8(), true));
    TKmlTree whole;
    // Starts at the root's first child, so the kml element is not offered to the walk as a node.
    // The null parent puts the results at the top level, as in the streamed parse.
    AddKmlNode(whole, doc.documentElement().firstChild(), nullptr);
    QCOMPARE(DumpTree(whole), tree);
}

// qExec returns zero when the tests passed, and test_main.cpp adds this value to those of the
// other classes.
int RunKmlLinkTests(int argc, char** argv) {
    TestKmlLinks t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_kml_links.moc"
