// Every question the window puts to the user goes through TPrompts, so that tests can answer
// in its place (TQtPrompts is the real one, over QMessageBox and QFileDialog).
#pragma once

#include <QString>

class QWidget;

struct TSaveAnswer {
    QString path;     // empty: the user cancelled
    int fileType = 1; // 1 "Suunto Data File (.sdf)", 2 "All files (*.*)"
};

class TPrompts {
public:
    virtual ~TPrompts() = default;

    // ShowMessageBox's codes (message_box.h): icon 81/98/99/107, buttons 4 or 11; returns 1 OK,
    // 2 Cancel or closed, 4 Retry, 6 Yes, 7 No.
    virtual int ShowMessageBox(const QString& caption, const QString& text, const QString& extra,
                               int icon, int buttons) = 0;
    // The open dialog with the three KMZ/KML file types, proposing `proposed` (may be empty).
    // Empty when the user cancelled.
    virtual QString AskOpenPath(const QString& proposed) = 0;
    // The save dialog in `folder` proposing `name`, with the SDF and all-files types; it asks
    // itself before overwriting the name the user picked.
    virtual TSaveAnswer AskSavePath(const QString& folder, const QString& name) = 0;
    // Whether to replace the existing file `path` (a name the save dialog did not check).
    virtual bool AskReplace(const QString& path) = 0;
};

class TQtPrompts : public TPrompts {
public:
    explicit TQtPrompts(QWidget* owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }

    int ShowMessageBox(const QString& caption, const QString& text, const QString& extra, int icon,
                       int buttons) override;
    QString AskOpenPath(const QString& proposed) override;
    TSaveAnswer AskSavePath(const QString& folder, const QString& name) override;
    bool AskReplace(const QString& path) override;

private:
    QWidget* m_owner;
};

// The file types of the two dialogs, in Qt's "description (masks)" form.
QStringList OpenFileTypes();
QStringList SaveFileTypes();
