/*
 * Gathers the tests of geodesy, number forms, the SDF, GPX and KML writers and the round trips in
 * one object that Qt Test drives. The bodies lie in several source files, named by the comments
 * between the slots, and tst_sdf_writer.cpp supplies the main function, which needs no GUI. A slot
 * ending in _data is no test itself: Qt Test calls it first to fill a table, then runs the slot of
 * the same name once for each row.
 */
#pragma once

#include <QObject>

class TestSdf : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // tst_geodesy.cpp
    void geodesy_data();
    void geodesy();
    void geodesyWorkedExample();
    void safeArcCos();
    void safeArcCosIsTheRoundedExtendedValue();
    void atan2NextToMidpoints();
    void bearingShortcutsMatchExtended();

    // tst_sdf_numbers.cpp
    void parseNumber_data();
    void parseNumber();
    void roundHalfEven_data();
    void roundHalfEven();
    void general15_data();
    void general15();
    void trackTime_data();
    void trackTime();

    // tst_sdf_writer.cpp: in memory
    void bytes_data();
    void bytes();
    void headerSummaries_data();
    void headerSummaries();
    void summaryTotals();
    void summaryRows();
    void longFile();
    void textsInCodePage();
    void writesCarriedTexts();
    void trackTimesAreClockArithmetic();
    void refusesNonNumbers_data();
    void refusesNonNumbers();
    void deviceFailsMidWrite_data();
    void deviceFailsMidWrite();
    // tst_sdf_writer.cpp: through a file path
    void fileName_data();
    void fileName();
    void replacesOldFile();
    // Takes its rows from refusesNonNumbers_data, so a row added there is also tried against an
    // existing file.
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void unwritableTarget_data();
    void unwritableTarget();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void writesThroughALinkToAFile();
    void refusesATargetThatChangesWhileWriting();
    void savesThroughAnyWriter();
    void saveStatusTexts();

    // tst_gpx_writer.cpp
    void gpxBytes_data();
    void gpxBytes();
    void gpxRefusesWhatSdfRefuses();
    void gpxFile();

    // tst_kml_writer.cpp
    void kmlBytes_data();
    void kmlBytes();
    void kmlFile();

    // tst_round_trip.cpp
    void sdfRoundTrip_data();
    void sdfRoundTrip();
    void gpxReadsBack_data();
    void gpxReadsBack();
    void kmlReadsBack();
    void corpusRouteReadsBack();
};
