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

    // tst_sdf_numbers.cpp
    void parseNumber_data();
    void parseNumber();
    void roundHalfEven_data();
    void roundHalfEven();
    void general15_data();
    void general15();
    void trackTime_data();
    void trackTime();

    // tst_sdf_writer.cpp
    void workedExampleRoute();
    void workedExampleTrack();
    void headerSummaries_data();
    void headerSummaries();
    void pointLines();
    void longFile();
    void textsInCodePage();
    void distAndHeadAreReset();
    void fileName_data();
    void fileName();
    void emptyList();
    void trackTimesAreClockArithmetic();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void unwritableTarget_data();
    void unwritableTarget();
};
