/*
 * Tests TWaypointList by running it beside simpler models that must agree with it: a plain string
 * list searched from the start for names, a vector of names for rows and ids, and a log of lines
 * for observer notifications. The helpers come first: one builds waypoints, one lists the stored
 * names, one works out unique names the slow way, and one records callbacks. Each edit is made to
 * the list and to its model in the same step, because a later comparison means nothing once the
 * two have drifted apart. The random tests use fixed seeds, so a failure repeats on the next run.
 */
#include "tst_waypoints.h"

#include "waypoints/waypoint_list.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

#include <vector>

namespace {

// Only the name varies; the position and elevation are fixed text and the remaining fields keep
// TWpt's defaults.
TWpt wpt(const QString& name) {
    TWpt w;
    w.Lat = QStringLiteral("46.5");
    w.Lon = QStringLiteral("7.25");
    w.Name = name;
    w.Ele = QStringLiteral("1200");
    return w;
}

QStringList names(const TWaypointList& list) {
    QStringList out;
    for (qsizetype r = 0; r < list.count(); ++r)
        out << list.name(r);
    return out;
}

// Folds only A to Z, by adding 32 ('A' 65 becomes 'a' 97). Letters outside ASCII must match
// exactly, so "É" and "é" stay different names.
bool asciiFoldedEqual(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= u'A' && x <= u'Z')
            x += 32;
        if (y >= u'A' && y <= u'Z')
            y += 32;
        if (x != y)
            return false;
    }
    return true;
}

// MakeUniqueName as the window first did it: walk the list, start again on every match.
QString walkingUniqueName(const QStringList& list, const QString& name) {
    // With the list "Hut (1)", "Hut" and the name "Hut", the second entry matches and gives "Hut
    // (1)"; the restart then matches the first entry and gives "Hut (2)", which is free.
    QString candidate = name;
    int counter = 1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (asciiFoldedEqual(list[i], candidate)) {
            candidate = name + QStringLiteral(" (") + QString::number(counter++) + u')';
            // The loop's ++i turns this into 0. Entries already passed were compared with the old
            // candidate, so they must be looked at again for the new one.
            i = -1;
        }
    }
    return candidate;
}

// Writes each notification as one line of text, so a test can compare the whole sequence, with
// rows and counts, in a single QCOMPARE.
class Recorder : public TWaypointListObserver {
public:
    // Stays empty while shared is set, since put() writes to one place or the other.
    QStringList log;
    explicit Recorder(QString lineTag = {}) : tag(std::move(lineTag)) {}
    QString tag;
    QStringList* shared = nullptr; // when set, the log goes there, tagged
    void put(const QString& line) {
        if (shared)
            *shared << tag + line;
        else
            log << line;
    }
    void waypointsAboutToBeInserted(qsizetype first, qsizetype count) override {
        put(QStringLiteral("append %1 %2").arg(first).arg(count));
    }
    // The closing callbacks carry no rows; the range is in the line logged by the matching "about
    // to" callback.
    void waypointsInserted() override { put(QStringLiteral("appended")); }
    void waypointsAboutToBeRemoved(qsizetype row, qsizetype count) override {
        put(QStringLiteral("remove %1 %2").arg(row).arg(count));
    }
    void waypointsRemoved() override { put(QStringLiteral("removed")); }
    void waypointsAboutToBeMoved(qsizetype first, qsizetype count, qsizetype to) override {
        put(QStringLiteral("move %1 %2 %3").arg(first).arg(count).arg(to));
    }
    void waypointsMoved() override { put(QStringLiteral("moved")); }
    void waypointsAboutToBeReordered(qsizetype first, qsizetype count) override {
        put(QStringLiteral("reorder %1 %2").arg(first).arg(count));
    }
    void waypointsReordered() override { put(QStringLiteral("reordered")); }
    // A change in place arrives as this single call, without a pair before and after it.
    void waypointsChanged(qsizetype first, qsizetype count) override {
        put(QStringLiteral("changed %1 %2").arg(first).arg(count));
    }
    void listAboutToBeReset() override { put(QStringLiteral("clear")); }
    void listReset() override { put(QStringLiteral("cleared")); }
};

} // namespace

// Each row gives the names already in the list, the name asked for and the answer. uniqueNames()
// fetches the columns by these exact strings.
void TestWaypoints::uniqueNames_data() {
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("free") << QStringList{} << "Hut"
                          << "Hut";
    QTest::newRow("taken") << QStringList{"Hut"} << "Hut"
                           << "Hut (1)";
    QTest::newRow("second suffix") << QStringList{"Hut", "Hut (1)"} << "Hut"
                                   << "Hut (2)";
    QTest::newRow("either order") << QStringList{"Hut (1)", "Hut"} << "Hut"
                                  << "Hut (2)";
    // The lowest free number wins, not one past the highest in use.
    QTest::newRow("gap is filled") << QStringList{"Hut", "Hut (2)"} << "Hut"
                                   << "Hut (1)";
    QTest::newRow("ascii case") << QStringList{"hut"} << "HUT"
                                << "HUT (1)";
    // Matching ignores ASCII case for suffixed names too, but the answer keeps the caller's
    // spelling: "hUT", "hUT (1)" and "hUT (2)" are all taken, so "hUT (3)" is returned.
    QTest::newRow("ascii case in suffixes") << QStringList{"Hut", "HUT (1)", "hut (2)"} << "hUT"
                                            << "hUT (3)";
    QTest::newRow("other letters keep case") << QStringList{"é"} << "É"
                                             << "É";
    // A suffix in the given name is not parsed or counted up; the whole text is the base for a new
    // one.
    QTest::newRow("suffix on the given name") << QStringList{"Hut (1)"} << "Hut (1)"
                                              << "Hut (1) (1)";
    QTest::newRow("not trimmed") << QStringList{"Hut "} << "Hut"
                                 << "Hut";
    QTest::newRow("empty name") << QStringList{""} << ""
                                << " (1)";
}

void TestWaypoints::uniqueNames() {
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    TWaypointList list;
    // append() keeps names as given, so the list holds exactly what the row describes.
    for (const QString& n : existing)
        list.append(wpt(n));
    QCOMPARE(list.MakeUniqueName(name), expected);
    QCOMPARE(list.count(), existing.size()); // asking takes nothing
}

// Every operation that changes names, against the walking reference, including long runs
// of one base name (where the index keeps hints) and direct appends of duplicates.
void TestWaypoints::indexStaysTrueUnderEdits() {
    // Some entries look like generated names, so a name given directly can occupy a number that
    // the "Hut" run would otherwise reach. Others differ only in case, inside ASCII and outside
    // it.
    const QStringList bases{"Hut",  "hut", "Hut (1)", "HUT (3)", "Hut (1) (1)",
                            "Peak", "",    "É",       "é",       "hut (12)"};
    QRandomGenerator rng(4242);
    TWaypointList list;
    QStringList ref;
    for (int step = 0; step < 4000; ++step) {
        // The draw from 0 to 99 sets the mix: 65 in 100 append a unique name, 3 append as given,
        // 12 rename, 19 remove and 1 clears. Renames and removals do nothing while the list is
        // empty.
        const int op = int(rng.bounded(100));
        const QString base = op < 45 ? QStringLiteral("Hut") : bases[rng.bounded(bases.size())];
        if (op < 65) {
            const QString unique = list.MakeUniqueName(base);
            QCOMPARE(unique, walkingUniqueName(ref, base));
            list.append(wpt(unique));
            ref << unique;
        } else if (op < 68) {
            list.append(wpt(base)); // as given, possibly a duplicate
            ref << base;
        } else if (op < 80 && !ref.isEmpty()) {
            const int row = int(rng.bounded(ref.size()));
            // Renaming a row to exactly its present name leaves it alone, even if another row
            // shares that name. Otherwise the row's own old name counts as taken, so "hut" renamed
            // to "Hut" becomes "Hut (1)".
            const QString expected = ref[row] == base ? base : walkingUniqueName(ref, base);
            QCOMPARE(list.rename(row, base), expected);
            ref[row] = expected;
        } else if (op < 99 && !ref.isEmpty()) {
            const int row = int(rng.bounded(ref.size()));
            list.removeAt(row);
            ref.removeAt(row);
        } else if (op == 99) {
            list.clear();
            ref.clear();
        }
        QCOMPARE(list.count(), ref.size());
    }
    // The loop compares counts and returned names only; this checks that every row still holds the
    // right name in the right order.
    QCOMPARE(names(list), ref);
    for (const QString& b : bases)
        QCOMPARE(list.MakeUniqueName(b), walkingUniqueName(ref, b));
}

// Points appended named apart leave the index to be built at the first need; a waypoint
// appended after them is in the index once, so that removing it frees its name.
void TestWaypoints::indexAfterPointsNamedApart() {
    TWaypointList list;
    QVERIFY(list.beginNamedApart());
    list.appendPointNamedApart(QLatin1StringView("1"), QLatin1StringView("2"),
                               QLatin1StringView("Point 1"), QLatin1StringView("0"));
    list.appendPointNamedApart(QLatin1StringView("3"), QLatin1StringView("4"),
                               QLatin1StringView("Point 2"), QLatin1StringView("0"));
    list.append(wpt(QStringLiteral("Hut")));
    // Asking for a name here is what needs the index, after both kinds of append have been made.
    QCOMPARE(list.MakeUniqueName(QStringLiteral("Hut")), QStringLiteral("Hut (1)"));
    list.removeAt(2);
    // Had "Hut" been entered twice, removing its one row would leave an entry behind and this
    // would still give "Hut (1)".
    QCOMPARE(list.MakeUniqueName(QStringLiteral("Hut")), QStringLiteral("Hut"));
    QCOMPARE(list.MakeUniqueName(QStringLiteral("point 2")), QStringLiteral("point 2 (1)"));
}

void TestWaypoints::renameRules() {
    TWaypointList list;
    list.append(wpt("hut"));
    QCOMPARE(list.rename(0, u"Hut"), QStringLiteral("Hut (1)")); // its own old name is taken
    QCOMPARE(list.name(0), QStringLiteral("Hut (1)"));
    QCOMPARE(list.MakeUniqueName(u"hut"), QStringLiteral("hut")); // and now free

    list.append(wpt("Peak"));
    list.append(wpt("Peak")); // a duplicate appended as given
    QCOMPARE(list.rename(2, u"Peak"), QStringLiteral("Peak"));
    // Row 2 keeps "Peak", so giving up the name in row 1 must not free it; it becomes free only
    // when its last holder goes.
    QCOMPARE(list.rename(1, u"Cabin"), QStringLiteral("Cabin"));
    QCOMPARE(list.MakeUniqueName(u"Peak"), QStringLiteral("Peak (1)")); // row 2 still has it
    list.removeAt(2);
    QCOMPARE(list.MakeUniqueName(u"Peak"), QStringLiteral("Peak"));

    // A long run of one name, then a gap opened by a deletion and one by a rename.
    list.clear();
    // The first is plain "Hut" and the rest follow from "Hut (1)", so each row number equals its
    // suffix. The edits below rely on that.
    for (int i = 0; i < 10; ++i)
        list.append(wpt(list.MakeUniqueName(u"Hut")));
    QCOMPARE(list.name(9), QStringLiteral("Hut (9)"));
    list.removeAt(6); // "Hut (6)"
    QCOMPARE(list.MakeUniqueName(u"HUT"), QStringLiteral("HUT (6)"));
    // Takes the gap at 6, which makes 1 to 9 full again and 10 the next free number.
    list.append(wpt(list.MakeUniqueName(u"Hut")));
    QCOMPARE(list.MakeUniqueName(u"Hut"), QStringLiteral("Hut (10)"));
    list.rename(3, u"Shelter"); // was "Hut (3)"
    QCOMPARE(list.MakeUniqueName(u"Hut"), QStringLiteral("Hut (3)"));
    // The lower-case spelling fills number 3 just as "Hut (3)" did, so the answer goes back to 10.
    list.rename(3, u"hut (3)");
    QCOMPARE(list.MakeUniqueName(u"Hut"), QStringLiteral("Hut (10)"));

    list.clear();
    QVERIFY(list.isEmpty());
    QCOMPARE(list.MakeUniqueName(u"Hut"), QStringLiteral("Hut"));
}

void TestWaypoints::recordsRoundTrip() {
    TWaypointList list;
    TWpt wide;
    wide.Lat = QStringLiteral("-12.75");
    wide.Lon = QStringLiteral("130.5");
    // Mixes Latin-1 letters, characters beyond Latin-1 and an emoji that takes two UTF-16 units.
    wide.Name = QString::fromUtf8("Zürich – 東京 🏔");
    wide.Ele = QStringLiteral("0");
    wide.PointType = 1;
    wide.Radius = QStringLiteral("250");
    // This value and the next are exact in binary, so comparing the floats with == is sound.
    wide.Dist = 12.5f;
    wide.Head = 33.25f;
    TWpt latin = wpt(QString::fromUtf8("Café ÿ"));
    latin.Radius = QString::fromUtf8("ā"); // only the radius needs UTF-16
    list.append(wide);
    list.append(latin);
    list.append(TWpt{}); // every text empty
    // 301 characters, more than a one-byte length could count, with only the last outside Latin-1.
    TWpt longName = wpt(QString(300, QLatin1Char('x')) + QString::fromUtf8("ẞ"));
    list.append(longName);

    const auto same = [](const TWpt& a, const TWpt& b) {
        return a.Lat == b.Lat && a.Lon == b.Lon && a.Name == b.Name && a.Ele == b.Ele &&
               a.PointType == b.PointType && a.Radius == b.Radius && a.Dist == b.Dist &&
               a.Head == b.Head;
    };
    QVERIFY(same(list.at(0), wide));
    QVERIFY(same(list.at(1), latin));
    QVERIFY(same(list.at(2), TWpt{}));
    QVERIFY(same(list.at(3), longName));
    QCOMPARE(list.rename(3, u"short"), QStringLiteral("short"));
    // Comes back without a suffix only because the rename just before released this name from row
    // 3.
    QCOMPARE(list.rename(2, longName.Name), longName.Name); // its old name is free again
    list.removeAt(3);

    list.setRadius(0, u"");
    list.setPointType(0, 0);
    QCOMPARE(list.at(0).Radius, QString());
    QCOMPARE(list.at(0).PointType, qint16(0));
    QCOMPARE(list.at(0).Name, wide.Name);
    // The new name needs UTF-16 where the old one fitted Latin-1; the row's other texts must
    // survive the change.
    QCOMPARE(list.rename(1, QString::fromUtf8("Ωmega")), QString::fromUtf8("Ωmega"));
    QCOMPARE(list.at(1).Radius, latin.Radius);
    QCOMPARE(list.at(1).Lat, latin.Lat);
}

void TestWaypoints::rowsAndIdsAfterDeletions() {
    TWaypointList list;
    std::vector<QString> ref;
    int serial = 0;
    const auto add = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // The serial never restarts, so no name is used twice and a name identifies one
            // waypoint even after rows shift.
            const QString name = QStringLiteral("W%1").arg(serial++);
            list.append(wpt(name));
            ref.push_back(name);
        }
    };
    // Walks the ids in row order and checks that id to record, row to id and id to row all agree
    // with the model.
    const auto check = [&] {
        QCOMPARE(list.count(), qsizetype(ref.size()));
        qsizetype row = 0;
        for (TWaypointList::Id id : list.ids()) {
            QCOMPARE(list.viewOf(id).Name.toString(), ref[size_t(row)]);
            QCOMPARE(list.idAt(row), id);
            QCOMPARE(list.rowOf(id), row);
            ++row;
        }
        // Catches a walk over ids() that ends before the last row.
        QCOMPARE(row, qsizetype(ref.size()));
    };
    add(5000);
    check();
    QRandomGenerator rng(7);
    // Nine of these steps add 50 waypoints, so 5000 + 450 - 4500 = 950 remain and the model is
    // never empty when a row is drawn.
    for (int step = 0; step < 4500; ++step) {
        // Mostly near the front, so blocks empty out and join their neighbours.
        const qsizetype row = step % 3
                                  ? qsizetype(rng.bounded(qMin<quint32>(quint32(ref.size()), 300)))
                                  : qsizetype(rng.bounded(quint32(ref.size())));
        // Must be read before the removal, since the row number then belongs to the next waypoint.
        const TWaypointList::Id id = list.idAt(row);
        list.removeAt(row);
        ref.erase(ref.begin() + row);
        QCOMPARE(list.rowOf(id), qsizetype(-1));
        if (step % 500 == 0) {
            add(50);
            check();
        }
    }
    check();
    while (!ref.empty()) {
        list.removeAt(0);
        ref.erase(ref.begin());
    }
    check();
    // The list was emptied by single removals rather than clear(), and must still accept new
    // waypoints.
    add(3);
    check();
}

void TestWaypoints::observerSeesBatches() {
    TWaypointList list;
    Recorder rec;
    list.addObserver(&rec);
    list.append(wpt("A"));
    // Announces both rows at once as "append 1 2"; the two appendPoint() calls log nothing, and
    // endAppend() sends the one "appended".
    list.beginAppend(2);
    list.appendPoint(QLatin1StringView("1"), QLatin1StringView("2"), QLatin1StringView("B"),
                     QLatin1StringView("3"));
    list.appendPoint(QLatin1StringView("1"), QLatin1StringView("2"), QLatin1StringView("C"),
                     QLatin1StringView("3"));
    list.endAppend();
    list.rename(2, u"D");
    list.setPointType(1, 1);
    list.removeAt(0);
    list.clear();
    QCOMPARE(rec.log,
             (QStringList{"append 0 1", "appended", "append 1 2", "appended", "changed 2 1",
                          "changed 1 1", "remove 0 1", "removed", "clear", "cleared"}));
    QCOMPARE(list.count(), 0);
}

void TestWaypoints::everyObserverIsTold() {
    TWaypointList list;
    QStringList log;
    Recorder a(QStringLiteral("a ")), b(QStringLiteral("b "));
    // One log for both recorders makes the order between them visible, which separate logs would
    // lose.
    a.shared = b.shared = &log;
    list.addObserver(&a);
    list.addObserver(&b);
    list.append(wpt("A"));
    list.removeObserver(&a);
    list.removeAt(0);
    // Both observers hear the "about to" call, in the order they were added, before either hears
    // the closing one. After its removal, the first gets nothing more.
    QCOMPARE(log, (QStringList{"a append 0 1", "b append 0 1", "a appended", "b appended",
                               "b remove 0 1", "b removed"}));
}
