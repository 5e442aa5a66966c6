// Every question the window puts to the user goes through TPrompts, so that tests can answer
// in its place (TQtPrompts is the real one, over QMessageBox and QFileDialog).
#pragma once

#include "core/file_type.h"
#include "core/message.h"

#include <QString>

class QWidget;

// The save dialog's file types, in their order (TSaveAnswer::fileType).
enum : int { SaveTypeSdf = 1, SaveTypeGpx = 2, SaveTypeKml = 3, SaveTypeAllFiles = 4 };

struct TSaveAnswer {
    QString path;               // empty: the user cancelled
    int fileType = SaveTypeSdf; // the type chosen in the dialog
};

class TPrompts {
public:
    virtual ~TPrompts() = default;

    // Shows the message in a message box; a box closed without a button answers Cancel.
    virtual TMessageAnswer ShowMessageBox(const TMessage& message) = 0;
    // The open dialog with the file types it opens, proposing `proposed` (may be empty).
    // Empty when the user cancelled.
    virtual QString AskOpenPath(const QString& proposed) = 0;
    // The save dialog in `folder` proposing `name`, with the SUUNTO, GPX, KML and all-files
    // types, `fileType` chosen; it asks itself before overwriting the name the user picked.
    virtual TSaveAnswer AskSavePath(const QString& folder, const QString& name, int fileType) = 0;
    // Whether to replace the existing file `path` (a name the save dialog did not check).
    virtual bool AskReplace(const QString& path) = 0;
    // A folder dialog titled caption, starting at `proposed` (may be empty); empty when the
    // user cancelled. A stand-in that offers no folders answers as a cancel.
    virtual QString AskFolder(const QString& caption, const QString& proposed) {
        Q_UNUSED(caption);
        Q_UNUSED(proposed);
        return {};
    }
};

class TQtPrompts : public TPrompts {
public:
    explicit TQtPrompts(QWidget* owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }

    TMessageAnswer ShowMessageBox(const TMessage& message) override;
    QString AskOpenPath(const QString& proposed) override;
    TSaveAnswer AskSavePath(const QString& folder, const QString& name, int fileType) override;
    bool AskReplace(const QString& path) override;
    QString AskFolder(const QString& caption, const QString& proposed) override;

private:
    QWidget* m_owner;
};

// The file types of the two dialogs, in Qt's "description (masks)" form.
QStringList OpenFileTypes();
QStringList SaveFileTypes();
// The save dialog's file type (TSaveAnswer::fileType) for the filter it reports as chosen,
// given whole or, as a dialog that hides the masks reports it, without its "(masks)";
// SaveTypeSdf for any other text.
int SaveFileTypeOf(const QString& chosenFilter);
// The type of file a save dialog's file type saves as; under "All files (*.*)", that of
// path's extension (SaveTypeOf: SDF for any extension but .gpx and .kml).
TFileType SaveFileTypeFor(int fileType, const QString& path);
// A name whose extension is that of one of the three types, given the chosen type's
// extension instead (alps.sdf under GPX: alps.gpx); every other name as it is.
QString NameForSaveFileType(const QString& name, int fileType);
