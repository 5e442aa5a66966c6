// "Save SUUNTO": SaveBt on the window's top panel and the save flow behind it (the save dialog,
// the name it proposes, the writer its file type picks (SDF, GPX or KML) and the extension it
// completes, the busy state of the window while the file is written, and a failure's reason).
// SaveBt is enabled while the output list holds a waypoint.
#pragma once

#include "core/file_type.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class QPushButton;
class QWidget;
class TPrompts;
struct TSaveResult;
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

    // The save dialog, then the file; after a failure that lies with the file, the message
    // with the path and the reason, then the dialog again at that path.
    void SaveSdfFile();

Q_SIGNALS:
    // The list was written as it is now.
    void listSaved();

private:
    // The dialog (fileType chosen in it, then the one the user chose) and the extension
    // rules: the path and the type of file it is saved as; false when the user cancelled or
    // declined to replace the file the appended extension names.
    bool askPath(const QString& folder, const QString& name, int& fileType, QString& path,
                 TFileType& type);
    // The list saved as type (its writer through SaveListFile) in the busy state; after a
    // save that wrote names otherwise than the list holds them, the message naming them.
    TSaveResult writeList(const QString& path, TFileType type);

    TWaypointListArea& m_list;
    TPrompts& m_prompts;
    TWaitPanel& m_wait;
    std::function<QString()> m_openedPath;
    std::function<QDateTime()> m_clock;
};
