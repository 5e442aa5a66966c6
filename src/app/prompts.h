// Every question the window puts to the user goes through TPrompts, so that tests can answer
// in its place (TQtPrompts is the real one, over QMessageBox and QFileDialog).
#pragma once

#include "core/message.h"

#include <QString>

class QWidget;

struct TSaveAnswer {
    QString path;     // empty: the user cancelled
    int fileType = 1; // 1 "Suunto Data File (.sdf)", 2 "All files (*.*)"
};

class TPrompts {
public:
    virtual ~TPrompts() = default;

    // Shows the message in a message box; a box closed without a button answers Cancel.
    virtual TMessageAnswer ShowMessageBox(const TMessage& message) = 0;
    // The open dialog with the file types it opens, proposing `proposed` (may be empty).
    // Empty when the user cancelled.
    virtual QString AskOpenPath(const QString& proposed) = 0;
    // The save dialog in `folder` proposing `name`, with the SDF and all-files types; it asks
    // itself before overwriting the name the user picked.
    virtual TSaveAnswer AskSavePath(const QString& folder, const QString& name) = 0;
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
    TSaveAnswer AskSavePath(const QString& folder, const QString& name) override;
    bool AskReplace(const QString& path) override;
    QString AskFolder(const QString& caption, const QString& proposed) override;

private:
    QWidget* m_owner;
};

// The file types of the two dialogs, in Qt's "description (masks)" form.
QStringList OpenFileTypes();
QStringList SaveFileTypes();
// The save dialog's file type (TSaveAnswer::fileType) for the filter it reports as chosen,
// given whole or, as a dialog that hides the masks reports it, without its "(masks)"; 1 for
// any other text.
int SaveFileTypeOf(const QString& chosenFilter);
