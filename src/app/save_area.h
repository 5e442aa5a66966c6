// "Save SUUNTO": SaveBt on the window's top panel and the save flow behind it (the save dialog,
// the name it proposes and the extension it completes, and the busy state of the window while
// the file is written). SaveBt is enabled while the output list holds a waypoint.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class QPushButton;
class QWidget;
class TPrompts;
class TWaitPanel;
class TWaypointListArea;

class TSaveArea : public QObject {
    Q_OBJECT
public:
    // Puts SaveBt on topPanel. openedPath gives the file name the open dialog last returned or
    // a drop last gave it (empty until then): the save dialog proposes its folder and name.
    TSaveArea(TWaypointListArea& list, TPrompts& prompts, TWaitPanel& wait,
              std::function<QString()> openedPath, QWidget* topPanel);

    QPushButton* SaveBt = nullptr;

    // Where a track's start time comes from when it is saved (the current local time unless
    // a test sets another clock).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    void SaveSdfFile();

Q_SIGNALS:
    // The list was written as it is now.
    void listSaved();

private:
    TWaypointListArea& m_list;
    TPrompts& m_prompts;
    TWaitPanel& m_wait;
    std::function<QString()> m_openedPath;
    std::function<QDateTime()> m_clock;
};
