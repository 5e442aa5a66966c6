// "Save SUUNTO": the save dialog, the name it proposes, the writer its file type picks (SDF,
// GPX or KML) and the extension it completes, and the busy state of the window while the file
// is written.
#include "app/main_form.h"

#include "app/prompts.h"
#include "app/suunto_tree_view.h"
#include "app/wait_panel.h"
#include "open/open_file.h"
#include "open/save_list.h"
#include "sdf/sdf_writer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The window while WriteSdf runs: wait cursor, SaveBt disabled, the wait notice for a long
// list; everything is put back however the write ends.
class TSaveBusy {
public:
    TSaveBusy(QPushButton* saveBt, TWaitPanel* wait, bool notice) : m_saveBt(saveBt) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        saveBt->setEnabled(false);
        if (notice) {
            wait->show();
            wait->raise();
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

void TMainForm::SaveSdfFile() {
    QCoreApplication::processEvents();

    QString folder;
    QString name;
    if (!m_openDialogFileName.isEmpty()) {
        const QFileInfo opened(m_openDialogFileName);
        folder = QDir::toNativeSeparators(opened.absolutePath() + QLatin1Char('/'));
        name = opened.completeBaseName();
    }
    const TSaveAnswer answer = m_prompts.AskSavePath(folder, name);
    QString path = answer.path;
    if (path.isEmpty())
        return;

    // The chosen type picks the writer (under "All files (*.*)" the typed extension does).
    // The dialog has no default extension: with any type but all files, a name without one
    // gets the type's. Its own overwrite question did not see that name.
    const TSaveFormat format = SaveFormatForType(answer.fileType, path);
    bool appended = false;
    if (answer.fileType != SaveTypeAllFiles &&
        !QFileInfo(path).fileName().contains(QLatin1Char('.'))) {
        path += SaveExtension(format);
        appended = true;
    }
    if (appended && QFileInfo::exists(path) && !m_prompts.AskReplace(path))
        return;

    const TSdfMode mode = m_c.RouteRadio->isChecked() ? TSdfMode::Route : TSdfMode::Track;
    bool written = false;
    {
        TSaveBusy busy(m_c.SaveBt, m_c.WaitPanel, WriteSdfNeedsWaitNotice(m_list));
        const QDateTime start = m_clock ? m_clock() : QDateTime::currentDateTime();
        written = SaveList(m_list, format, mode, start, path);
    }
    if (!written)
        m_prompts.ShowMessageBox(ErrorMessage(SaveErrorText(format)));
}
