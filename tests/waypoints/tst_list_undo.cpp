// Undo steps of the list: long sequences undone and redone to the exact state, names, flags,
// storage taken back without copies, and steps that refuse a list they don't know.
#include "tst_waypoints.h"

#include "kml_fixture.h"
#include "list_test_util.h"
#include "waypoints/list_operations.h"

#include <QRandomGenerator>
#include <QTest>

using namespace listtest;

// Random edits of every kind, each one step; then every step undone back to the start and
// made again to the end, the state compared with the one recorded at each step, the
// observer's mirror checked after every call, and the names index against the walk.
void TestWaypoints::undoRedoSequences() {
    // A long name's texts come from the heap, not the arena: a leak or a double release of
    // them shows under the sanitizers.
    const QStringList bases{"Hut",     "hut",     "Hut (1)",         "Peak", "", "É",
                            "Point 3", "HUT (2)", QString(300, u'x')};
    QRandomGenerator rng(2323);
    TWaypointList list;
    for (int i = 0; i < 150; ++i)
        list.append(wpt(list.MakeUniqueName(bases[i % bases.size()]), QString::number(i)));
    Shadow shadow(list);
    std::vector<QStringList> states{state(list)};
    std::vector<quint64> revisions{list.revision()};
    std::vector<TListEditPtr> steps;
    const auto someRows = [&](int most) {
        TRowSet rows;
        const int n = 1 + int(rng.bounded(most));
        for (int i = 0; i < n && list.count() > 0; ++i)
            rows.push_back(qsizetype(rng.bounded(quint32(list.count()))));
        return rows;
    };
    while (steps.size() < 400) {
        const int op = int(rng.bounded(15));
        const qsizetype n = list.count();
        const qsizetype row = n > 0 ? qsizetype(rng.bounded(quint32(n))) : 0;
        TListEditPtr step;
        switch (op) {
        case 0: {
            TListEditRecorder recorder(list);
            const int k = 1 + int(rng.bounded(5));
            list.beginInsert(qsizetype(rng.bounded(quint32(n + 1))), k);
            for (int i = 0; i < k; ++i)
                list.appendUniquePoint(QLatin1StringView("1"), QLatin1StringView("2"),
                                       TWptText(bases[rng.bounded(bases.size())]),
                                       QLatin1StringView("3"), TWptExtras{1, {}, WptFromPlacemark});
            list.endAppend();
            step = recorder.finish(QStringLiteral("add"));
            break;
        }
        case 1:
            if (n > 0)
                step = ApplyWaypointChanges(list, row,
                                            {bases[rng.bounded(bases.size())], qint16(op & 1),
                                             QString::number(rng.bounded(500))})
                           .edit;
            break;
        case 2:
            step = DeleteRows(list, someRows(6));
            break;
        case 3:
            step = MoveRowsUp(list, someRows(8));
            break;
        case 4:
            step = MoveRowsDown(list, someRows(8));
            break;
        case 5:
            step = MoveRowsTo(list, someRows(8), qsizetype(rng.bounded(quint32(n + 1))));
            break;
        case 6:
            step = ReverseRows(list, someRows(10));
            break;
        case 7:
            step = ReverseList(list);
            break;
        case 8:
            step = rng.bounded(2) ? KeepUpTo(list, n - 1 - qsizetype(rng.bounded(3)))
                                  : KeepFrom(list, qsizetype(rng.bounded(3)));
            break;
        case 9:
            if (rng.bounded(8) == 0)
                step = DeleteAll(list);
            break;
        case 10: {
            std::vector<TWaypointList::TRowText> e;
            for (qsizetype r : someRows(5))
                e.push_back({r, QString::number(rng.bounded(3000))});
            step = SetElevations(list, std::move(e));
            break;
        }
        default: {
            TListEditRecorder recorder(list);
            for (int i = 0; i < 1 + int(rng.bounded(4)); ++i)
                list.append(wpt(list.MakeUniqueName(bases[rng.bounded(bases.size())])));
            step = recorder.finish(QStringLiteral("add"));
        }
        }
        QVERIFY(shadow.matches());
        if (!step) {
            QCOMPARE(state(list), states.back()); // no step, no change
            continue;
        }
        steps.push_back(std::move(step));
        states.push_back(state(list));
        revisions.push_back(list.revision());
    }
    for (size_t i = steps.size(); i-- > 0;) {
        QVERIFY(steps[i]->undo(list));
        QCOMPARE(state(list), states[i]);
        QCOMPARE(list.revision(), revisions[i]);
        QVERIFY(shadow.matches());
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        QVERIFY(steps[i]->redo(list));
        QCOMPARE(state(list), states[i + 1]);
        QVERIFY(shadow.matches());
    }
    const QStringList now = names(list);
    for (const QString& b : bases + QStringList{"Point 1", "hut (1)"})
        QCOMPARE(list.MakeUniqueName(b), walkingUniqueName(now, b));
    // Half undone, then a new step: the rest can't be made again, and the list holds.
    for (size_t i = steps.size(); i-- > steps.size() / 2;)
        QVERIFY(steps[i]->undo(list));
    TListEditPtr fresh = ReverseList(list);
    QVERIFY(fresh);
    QVERIFY(!steps[steps.size() / 2]->redo(list));
    steps.resize(steps.size() / 2); // the redo branch goes, releasing what it held
    QVERIFY(fresh->undo(list));
    QCOMPARE(state(list), states[steps.size()]);
    fresh.reset();
    // Dropped steps release what they parked, the oldest first as an undo limit drops them.
    QVERIFY(list.parkedCount() > 0);
    while (!steps.empty())
        steps.erase(steps.begin());
    QCOMPARE(list.parkedCount(), 0);
    QCOMPARE(state(list), states[200]);
}

// A name taken back is the name as it was, even when the name another waypoint has now was
// taken from the first one: undo runs in reverse order, so nothing holds it then.
void TestWaypoints::undoRestoresNamesExactly() {
    TWaypointList list;
    list.append(wpt("Hut"));
    list.append(wpt("Peak"));
    TListEditPtr first = ApplyWaypointChanges(list, 0, {QStringLiteral("Cabin"), {}, {}}).edit;
    TApplyResult second = ApplyWaypointChanges(list, 1, {QStringLiteral("hut"), {}, {}});
    QCOMPARE(second.name, QStringLiteral("hut")); // free since the first rename
    QCOMPARE(second.edit->text(), QStringLiteral("changes of \"hut\""));
    QVERIFY(!first->undo(list)); // out of order: refused, nothing done
    QCOMPARE(names(list), (QStringList{"Cabin", "hut"}));
    QVERIFY(second.edit->undo(list));
    QVERIFY(first->undo(list));
    QCOMPARE(names(list), (QStringList{"Hut", "Peak"}));
    QCOMPARE(list.MakeUniqueName(u"HUT"), QStringLiteral("HUT (1)"));
    QCOMPARE(list.MakeUniqueName(u"cabin"), QStringLiteral("cabin"));
    QVERIFY(first->redo(list));
    QVERIFY(second.edit->redo(list));
    QCOMPARE(names(list), (QStringList{"Cabin", "hut"}));
    // The same name again: no step.
    QVERIFY(!ApplyWaypointChanges(list, 1, {QStringLiteral("hut"), {}, {}}).edit);
}

void TestWaypoints::stepsRefuseAnotherState() {
    TWaypointList list;
    for (const char* n : {"A", "B", "C"})
        list.append(wpt(n));
    TListEditPtr step = DeleteRows(list, {1});
    const QStringList after = state(list);
    list.rename(0, u"Z"); // past any recorder
    QVERIFY(!step->undo(list));
    list.rename(0, u"A");
    QVERIFY(!step->undo(list)); // the same names, but not the state the step left
    QCOMPARE(state(list).size(), 2);

    TWaypointList other;
    for (const char* n : {"A", "C"})
        other.append(wpt(n));
    TListEditPtr mine = ReverseList(other);
    QVERIFY(!mine->undo(list));
    QVERIFY(!mine->redo(other)); // done already
    QVERIFY(mine->undo(other));
    QCOMPARE(names(other), (QStringList{"A", "C"}));
    QVERIFY(!mine->undo(other));

    // A recorder left without finish(): the change stays, no step takes anything back.
    TListEditPtr before = ReverseList(other);
    {
        TListEditRecorder dropped(other);
        other.removeAt(0);
    }
    QCOMPARE(other.count(), 1);
    QVERIFY(!before->undo(other));

    // Steps that outlive their list (an undo stack that goes after the list) release what
    // they hold into the store they share, not into the list that is gone.
    std::vector<TListEditPtr> left;
    {
        TWaypointList gone;
        for (int i = 0; i < 10; ++i)
            gone.append(wpt(QString(300, QChar(u'a' + i)))); // texts from the heap
        left.push_back(DeleteRows(gone, {1, 3}));
        left.push_back(ApplyWaypointChanges(gone, 0, {QString(280, u'z'), {}, {}}).edit);
        left.push_back(DeleteAll(gone));
        QVERIFY(left.back()->undo(gone));
    }
    left.clear();
}

void TestWaypoints::flagsFollowEveryEdit() {
    TKmlTree tree;
    TKmlNode* f = fixture::folder(tree, nullptr, "F");
    TKmlNode* hut = fixture::point(tree, f, "Hut", "46.5", "7.25", "1200");
    TKmlNode* p = fixture::path(tree, nullptr, 2);
    TWaypointList list;
    AddPointNode(list, tree, TKmlNodeRef{hut});
    AddFolderPoints(list, tree, TKmlNodeRef{p});
    AddPointNode(list, tree, TKmlNodeRef{hut}); // "Hut (1)": a suffix is no rename
    AddPointNode(list, tree, tree.child(TKmlNodeRef{p}, 1));
    const auto flags = [&] {
        QList<int> out;
        for (qsizetype r = 0; r < list.count(); ++r)
            out << list.view(r).Flags;
        return out;
    };
    const int place = WptFromPlacemark;
    QCOMPARE(names(list), (QStringList{"Hut", "Point 1", "Point 2", "Hut (1)", "Point 2 (1)"}));
    QCOMPARE(flags(), (QList<int>{place, 0, 0, place, 0}));

    TListEditPtr rename = ApplyWaypointChanges(list, 1, {QStringLiteral("Col"), {}, {}}).edit;
    QCOMPARE(flags(), (QList<int>{place, WptRenamed, 0, place, 0}));
    TListEditPtr renameHut = ApplyWaypointChanges(list, 3, {QStringLiteral("Top"), 1, {}}).edit;
    QCOMPARE(flags(), (QList<int>{place, WptRenamed, 0, place | WptRenamed, 0}));
    TListEditPtr reverse = ReverseList(list);
    QCOMPARE(flags(), (QList<int>{0, place | WptRenamed, 0, WptRenamed, place}));
    TListEditPtr del = DeleteRows(list, {1, 3});
    TListEditPtr all = DeleteAll(list);
    QVERIFY(list.isEmpty());
    QVERIFY(all->undo(list));
    QVERIFY(del->undo(list));
    QCOMPARE(flags(), (QList<int>{0, place | WptRenamed, 0, WptRenamed, place}));
    QVERIFY(reverse->undo(list));
    QVERIFY(renameHut->undo(list));
    QCOMPARE(list.view(3).PointType, qint16(0));
    QVERIFY(rename->undo(list));
    QCOMPARE(flags(), (QList<int>{place, 0, 0, place, 0})); // the rename's flag taken back
}

// Undo takes back the very texts the change took out: the blocks are the same, not copies.
void TestWaypoints::undoTakesStorageBack() {
    TWaypointList list;
    for (int i = 0; i < 3000; ++i)
        list.append(wpt(QStringLiteral("W%1").arg(i)));
    const auto blocks = [&] {
        std::vector<const void*> out;
        for (qsizetype r = 0; r < list.count(); ++r)
            out.push_back(list.view(r).Lat.latin1().data());
        return out;
    };
    const std::vector<const void*> before = blocks();
    const QStringList original = state(list);
    TListEditPtr del = DeleteRows(list, {0, 7, 2999, 1500, 1501});
    TListEditPtr keep = KeepFrom(list, 1000);
    TListEditPtr all = DeleteAll(list);
    QVERIFY(del->heldBytes() >= 5 * sizeof(TWptSlot));
    QVERIFY(all->heldBytes() > 1990 * sizeof(TWptSlot));
    for (int round = 0; round < 2; ++round) {
        QVERIFY(all->undo(list));
        QVERIFY(keep->undo(list));
        QVERIFY(del->undo(list));
        QVERIFY(blocks() == before);
        QCOMPARE(state(list), original);
        QVERIFY(del->redo(list));
        QVERIFY(keep->redo(list));
        QVERIFY(all->redo(list));
        QVERIFY(list.isEmpty());
    }
    // Adds after "Delete all items" reuse nothing the step holds.
    list.append(wpt("New"));
    TListEditRecorder recorder(list);
    list.append(wpt("Newer"));
    TListEditPtr add = recorder.finish();
    QVERIFY(add->undo(list));
    list.removeAt(0);
    QVERIFY(!all->undo(list)); // the list is not where "all" left it: "New" went unrecorded
}

void TestWaypoints::addStepsOutliveTheTree() {
    TWaypointList list;
    for (const char* n : {"A", "B"})
        list.append(wpt(n));
    TAddStep step;
    {
        TKmlTree tree;
        TKmlNode* f = fixture::folder(tree, nullptr, "F");
        for (int i = 0; i < 400; ++i)
            fixture::point(tree, f, "A", "1", "2", "3");
        step = AddStep(list, [&] { return AddFolderPoints(list, tree, TKmlNodeRef{f}, {}, 1); });
    }
    QCOMPARE(step.result.added, 400);
    QCOMPARE(step.result.firstRow, 1);
    QCOMPARE(step.edit->text(), QStringLiteral("add of 400 waypoints"));
    QCOMPARE(list.name(1), QStringLiteral("A (1)"));
    QCOMPARE(list.name(400), QStringLiteral("A (400)"));
    QCOMPARE(list.name(401), QStringLiteral("B"));
    const QStringList added = state(list);
    QVERIFY(step.edit->undo(list));
    QCOMPARE(names(list), (QStringList{"A", "B"}));
    QCOMPARE(list.MakeUniqueName(u"A"), QStringLiteral("A (1)"));
    QVERIFY(step.edit->redo(list));
    QCOMPARE(state(list), added);
    QCOMPARE(list.MakeUniqueName(u"a"), QStringLiteral("a (401)"));
}

void TestWaypoints::stepTexts() {
    TWaypointList list;
    for (int i = 0; i < 20; ++i)
        list.append(wpt(QStringLiteral("W%1").arg(i)));
    QCOMPARE(MoveRowsUp(list, {3, 4})->text(), QStringLiteral("move up of 2 waypoints"));
    QCOMPARE(MoveRowsDown(list, {3})->text(), QStringLiteral("move down of 1 waypoint"));
    QCOMPARE(MoveRowsTo(list, {3, 9}, 0)->text(), QStringLiteral("move of 2 waypoints"));
    QCOMPARE(ReverseList(list)->text(), QStringLiteral("reverse of the list"));
    QCOMPARE(ReverseRows(list, {1, 2, 3})->text(), QStringLiteral("reverse of 3 waypoints"));
    QCOMPARE(KeepUpTo(list, 18)->text(), QStringLiteral("keep up to here"));
    QCOMPARE(KeepFrom(list, 1)->text(), QStringLiteral("keep from here"));
    TRowSet twelve;
    for (qsizetype r = 0; r < 12; ++r)
        twelve.push_back(r);
    QCOMPARE(DeleteRows(list, twelve)->text(), QStringLiteral("delete of 12 waypoints"));
    QCOMPARE(RemoveThinnedRows(list, {0, 2})->text(), QStringLiteral("thinning by 2 waypoints"));
    QCOMPARE(SetElevations(list, {{0, QStringLiteral("7")}})->text(),
             QStringLiteral("elevations of 1 waypoint"));
    QCOMPARE(DeleteAll(list)->text(), QStringLiteral("delete of all 4 waypoints"));
    QVERIFY(!DeleteAll(list)); // empty already
}
