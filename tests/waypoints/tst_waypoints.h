#pragma once

#include <QObject>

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
    void trackOfPointMembersGivesMessage();
    void singlePoints();
    void drops_data();
    void drops();
    void listOutlivesTree();
    void allTreePointsInPreOrder();
    void pointsBelowANodeInPreOrder();
    void pointsBelowSayHowMany();
    void countSiblings();

    // The alarm radius (tst_alarm_radius.cpp).
    void typedAlarmRadius_data();
    void typedAlarmRadius();
    void typedAlarmRadiusInTheLocalesForm();
    void alarmRadiusText_data();
    void alarmRadiusText();
};
