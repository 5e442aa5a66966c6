/*
 * Declares the one test class of the route tests; its slots are defined in the source files named
 * above each group. Qt Test runs the private slots in the order declared. A slot ending in _data
 * is not a test itself: it fills the table for the slot of the same name, which then runs once per
 * row, so the two names must stay in step. The class has no fields and no init or cleanup slots.
 */
#pragma once

#include <QObject>

class TestRoute : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // tst_thinning.cpp
    void thinSmallAndDegenerateLists_data();
    void thinSmallAndDegenerateLists();
    void thinBadLimits_data();
    void thinBadLimits();
    void thinKeepsTheShape();
    void thinMeasuresInMetres_data();
    void thinMeasuresInMetres();
    void thinKeepsProtectedRows();
    void thinSelectionOnly();
    void thinUnreadableRowsStay();
    void thinAnswersMatchBruteForce();
    void thinLiveCountsAreMonotonic();
    void thinDeepInputsStayBounded_data();
    void thinDeepInputsStayBounded();
    void thinCorpusRoute();

    // tst_watch_names.cpp
    void watchNameBytes_data();
    void watchNameBytes();
    void watchNamesThatFitStayAsTheyAre();
    void watchNamesStayUnique_data();
    void watchNamesStayUnique();
    void watchNamesEveryNameClashes();
    void watchNamesVeryLong();
    void watchNamesOfTheList();

    // tst_watch_save.cpp
    void watchSaveBytes_data();
    void watchSaveBytes();
    void watchSaveTitle_data();
    void watchSaveTitle();
    void watchNamesMessage();
    void watchSaveCorpusNamesReadable();

    // tst_terrain.cpp
    void tileFileNames_data();
    void tileFileNames();
    void terrainHeights_data();
    void terrainHeights();
    void terrainEdgesTakeTheirTile_data();
    void terrainEdgesTakeTheirTile();
    void terrainOneArcSecondTile();
    void terrainDamagedTiles_data();
    void terrainDamagedTiles();
    void terrainZippedTile();
    void terrainOpensOnlyTouchedTiles();
    void terrainOfTheList();
};
