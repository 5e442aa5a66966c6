#include "app/save_area.h"

#include "app/form_controls.h"
#include "app/prompts.h"
#include "app/wait_panel.h"
#include "app/waypoint_list_area.h"
#include "open/carried_texts.h"
#include "open/file_writers.h"
#include "route/route_texts.h"
#include "sdf/sdf_writer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QShortcut>

namespace {

// The window while the writer runs: wait cursor, SaveBt disabled, the wait notice for a long
// list; everything is put back however the write ends.
class TSaveBusy {
public:
    TSaveBusy(QPushButton* saveBt, TWaitPanel& wait, bool notice) : m_saveBt(saveBt) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        saveBt->setEnabled(false);
        if (notice) {
            wait.show();
            wait.raise();
        }
        QCoreApplication::processEvents();
    }
    ~TSaveBusy() {
        QApplication::restoreOverrideCursor();
        m_saveBt->setEnabled(true);
    }
    TSaveBusy(const TSaveBusy&) = delete;
    TSaveBusy& operator=(const TSaveBusy&) = delete;

private:
    QPushButton* m_saveBt;
};

} // namespace

TSaveArea::TSaveArea(TWaypointListArea& list, TPrompts& prompts, TWaitPanel& wait,
                     std::function<QString()> openedPath, QWidget* topPanel)
    : QObject(topPanel), m_list(list), m_prompts(prompts), m_wait(wait),
      m_openedPath(std::move(openedPath)) {
    SaveBt =
        Placed(new QPushButton(tr("&Save SUUNTO"), topPanel), "SaveBt", QRect(141, 8, 110, 25));
    SaveBt->setEnabled(false);
    connect(SaveBt, &QPushButton::clicked, this, &TSaveArea::SaveSdfFile);
    // Ctrl+S wherever the focus is in the window, while the button could be clicked.
    auto* saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), topPanel->window());
    saveKey->setObjectName(QStringLiteral("SaveKey"));
    connect(saveKey, &QShortcut::activated, SaveBt, &QPushButton::click);
    connect(&list, &TWaypointListArea::waypointCountChanged, SaveBt,
            [this](qint64 count) { SaveBt->setEnabled(count > 0); });
}

void TSaveArea::SaveSdfFile() {
    QCoreApplication::processEvents();

    QString folder;
    QString name;
    const QString openedPath = m_openedPath ? m_openedPath() : QString();
    if (!openedPath.isEmpty()) {
        const QFileInfo opened(openedPath);
        folder = QDir::toNativeSeparators(opened.absolutePath() + QLatin1Char('/'));
        name = opened.completeBaseName();
    }
    // A save that fails for its file (a folder that cannot be written, a full disk, a name
    // that is a folder or a device) says why and offers the dialog again at the path chosen,
    // until the file is written or the user gives up; the dialog comes back with the file
    // type the user chose, so the name it proposes is saved as that type again.
    int fileType = SaveTypeSdf;
    for (;;) {
        QString path;
        TFileType type = TFileType::Sdf;
        if (!askPath(folder, name, fileType, path, type))
            return;
        const TSaveResult saved = writeList(path, type);
        if (saved.ok()) {
            Q_EMIT listSaved();
            return;
        }
        TMessage message = ErrorMessage(StatusText(saved.status, type));
        // Numbers that do not fit the file fail wherever it goes: that reason comes alone
        // and the flow ends.
        const bool fileFault = saved.status != TSaveStatus::BadNumbers;
        message.extra =
            fileFault ? QDir::toNativeSeparators(path) + QStringLiteral(": ") + ReasonText(saved)
                      : ReasonText(saved);
        // The box has OK alone; closed without it, the flow ends there.
        if (m_prompts.ShowMessageBox(message) != TMessageAnswer::Ok || !fileFault)
            return;
        const QFileInfo chosen(path);
        folder = QDir::toNativeSeparators(chosen.absolutePath() + QLatin1Char('/'));
        name = chosen.fileName();
    }
}

bool TSaveArea::askPath(const QString& folder, const QString& name, int& fileType, QString& path,
                        TFileType& type) {
    const TSaveAnswer answer = m_prompts.AskSavePath(folder, name, fileType);
    fileType = answer.fileType;
    path = answer.path;
    if (path.isEmpty())
        return false;

    // The chosen type picks the writer (under "All files (*.*)" the typed extension does).
    // The dialog has no default extension: with any type but all files, a name without one
    // gets the type's. Its own overwrite question did not see that name.
    type = SaveFileTypeFor(answer.fileType, path);
    bool appended = false;
    if (answer.fileType != SaveTypeAllFiles &&
        !QFileInfo(path).fileName().contains(QLatin1Char('.'))) {
        path += ExtensionOf(type);
        appended = true;
    }
    return !appended || !QFileInfo::exists(path) || m_prompts.AskReplace(path);
}

TSaveResult TSaveArea::writeList(const QString& path, TFileType type) {
    const TSdfMode mode = m_list.mode();
    const TWaypointList& list = m_list.waypoints();
    TSaveResult saved;
    TCarriedTexts carried;
    {
        TSaveBusy busy(SaveBt, m_wait, WriteSdfNeedsWaitNotice(list));
        const QDateTime start = m_clock ? m_clock() : QDateTime::currentDateTime();
        // The names the file carries otherwise than the list holds them (an SDF route's, by
        // the watch's rule; the title of every SDF file).
        carried = CarriedTextsFor(type, mode, list);
        saved = SaveListFile(*WriterFor(type), list, {mode, start, {}, &carried}, path);
    }
    if (saved.ok() && !carried.names.empty())
        m_prompts.ShowMessageBox(InformationMessage(WatchNamesText(carried.names)));
    return saved;
}
