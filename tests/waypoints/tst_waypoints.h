/*
 * Declares the slots of one Qt Test class whose bodies are spread over the source files named in
 * the group comments below. Qt Test finds the private slots through the meta-object and, unless
 * names are given on the command line, runs them in the order they stand here. A slot whose name
 * ends in _data is not a test: it runs first and fills a table, and the slot of the same name
 * without _data then runs once for each row. The two are paired by name alone, so both must be
 * renamed together.
 */
#pragma once

#include <QObject>

// One object serves the whole run, and no init() or cleanup() slot is declared, so Qt Test resets
// nothing between two tests or two rows. Whatever a test needs must be set up in its own body.
class TestWaypoints : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The list: names, index, order, records (tst_waypoint_list.cpp).
    void uniqueNames_data();
    void uniqueNames();
    void indexStaysTrueUnderEdits();
    void indexAfterPointsNamedApart();
    void renameRules();
    void recordsRoundTrip();
    void rowsAndIdsAfterDeletions();
    void observerSeesBatches();
    void everyObserverIsTold();

    // Adding from the KML tree (tst_waypoint_add.cpp).
    void folderAddsDirectPointChildrenOnly();
    void folderWithoutPointsGivesMessage();
    void waitNoticeAbove300_data();
    void waitNoticeAbove300();
    void trackAddsPathMembers();
    void namesOfAPathIntoAnEmptyListStayUnique();
    void pathPointsWithOwnNamesAndTexts();
    void alarmPointsKeepTypeAndRadius();
    void trackOfPointMembersGivesMessage();
    void singlePoints();
    void drops_data();
    void drops();
    void listOutlivesTree();
    void allTreePointsInPreOrder();
    void pointsBelowANodeInPreOrder();
    void pointsBelowSayHowMany();
    void pointsBelowInsertAtTheirRow_data();
    void pointsBelowInsertAtTheirRow();
    void countSiblings();
    void dropsInsertAtTheirRow_data();
    void dropsInsertAtTheirRow();

    // Points off the globe (tst_off_globe.cpp).
    void offGlobePointsAreLeftOut_data();
    void offGlobePointsAreLeftOut();
    void offGlobeMessages_data();
    void offGlobeMessages();
    void offGlobeOnlyAndNone();

    // Row edits as tables (tst_list_edit.cpp).
    void moveUpAndDown_data();
    void moveUpAndDown();
    void moveToEveryRow_data();
    void moveToEveryRow();
    void moveToTellsBlocks();
    void reverse_data();
    void reverse();
    void split_data();
    void split();
    void deleteRows_data();
    void deleteRows();
    void manyRunsAreToldAsOne();

    // Undo steps (tst_list_undo.cpp).
    void undoRedoSequences();
    void undoRestoresNamesExactly();
    void stepsRefuseAnotherState();
    void flagsFollowEveryEdit();
    void undoTakesStorageBack();
    void addStepsOutliveTheTree();
    void stepTexts();

    // The recovery file (tst_recovery.cpp).
    void recoveryRoundTrip();
    void recoveryReadsVersion1();
    void recoveryDamagedBytes();
    void recoveryNewerVersion();
    void recoveryStoreKeepsTheList();
    void recoveryLocksOfOtherPrograms();
    void recoveryBadFiles();
    void recoveryFolderCannotBeWritten();
    void recoveryWriteWhileTheListChanges();

    // The alarm radius (tst_alarm_radius.cpp).
    void typedAlarmRadius_data();
    void typedAlarmRadius();
    void typedAlarmRadiusInTheLocalesForm();
    void alarmRadiusText_data();
    void alarmRadiusText();
    void fileAlarmRadius_data();
    void fileAlarmRadius();
};
