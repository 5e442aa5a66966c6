#include "app/message_box.h"
#include "app/prompts.h"
#include "core/file_type.h"
#include "open/file_writers.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

QStringList OpenFileTypes() {
    // The dialogs hide the trailing "(masks)" (HideNameFilterDetails), so each entry shows
    // just its description. Qt separates masks by blanks, not by "; ".
    const auto mask = [](TFileType type) { return QStringLiteral("*") + ExtensionOf(type); };
    const QString kmz = mask(TFileType::Kmz);
    const QString kml = mask(TFileType::Kml);
    const QString gpx = mask(TFileType::Gpx);
    const QString sdf = mask(TFileType::Sdf);
    return {
        QCoreApplication::translate("TQtPrompts",
                                    "KMZ/KML/GPX/SDF files (Keyhole Markup Language, GPS "
                                    "Exchange Format, SUUNTO) (%1 %2 %3 %4)")
            .arg(kmz, kml, gpx, sdf),
        QCoreApplication::translate("TQtPrompts", "KMZ files (Keyhole Markup Language) (%1)")
            .arg(kmz),
        QCoreApplication::translate("TQtPrompts", "KML files (Keyhole Markup Language) (%1)")
            .arg(kml),
        QCoreApplication::translate("TQtPrompts", "GPX files (GPS Exchange Format) (%1)").arg(gpx),
        QCoreApplication::translate("TQtPrompts", "SUUNTO files (%1) (%1)").arg(sdf)};
}

QStringList SaveFileTypes() {
    return {QCoreApplication::translate("TQtPrompts", "SUUNTO files (*.sdf) (*.sdf)"),
            QCoreApplication::translate("TQtPrompts", "GPX files (*.gpx) (*.gpx)"),
            QCoreApplication::translate("TQtPrompts", "KML files (*.kml) (*.kml)"),
            QCoreApplication::translate("TQtPrompts", "All files (*.*) (*)")};
}

// A filter without its trailing "(masks)": "All files (*.*) (*)" is "All files (*.*)".
static QString WithoutMasks(const QString& filter) {
    const qsizetype open = filter.lastIndexOf(QStringLiteral(" ("));
    return open > 0 && filter.endsWith(u')') ? filter.left(open) : filter;
}

int SaveFileTypeOf(const QString& chosenFilter) {
    const QStringList types = SaveFileTypes();
    for (qsizetype i = 0; i < types.size(); ++i) {
        if (chosenFilter == types.at(i) || chosenFilter == WithoutMasks(types.at(i)))
            return int(i) + 1;
    }
    return 1;
}

TFileType SaveFileTypeFor(int fileType, const QString& path) {
    switch (fileType) {
    case SaveTypeGpx:
        return TFileType::Gpx;
    case SaveTypeKml:
        return TFileType::Kml;
    case SaveTypeAllFiles:
        return SaveTypeOf(path);
    default:
        break;
    }
    return TFileType::Sdf;
}

QString NameForSaveFileType(const QString& name, int fileType) {
    if (fileType == SaveTypeAllFiles)
        return name;
    // Only a name of a type the list is saved as is renamed: "alps.kmz" stays as typed.
    const QString ext = LowerAsciiExtension(name);
    if (ext.isEmpty() || !WriterFor(FileTypeOf(name)))
        return name;
    return name.chopped(ext.size()) + ExtensionOf(SaveFileTypeFor(fileType, name));
}

TMessageAnswer TQtPrompts::ShowMessageBox(const TMessage& message) {
    return ::ShowMessageBox(m_owner, message);
}

QString TQtPrompts::AskOpenPath(const QString& proposed) {
    QFileDialog dialog(m_owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(OpenFileTypes());
    dialog.selectNameFilter(OpenFileTypes().first());
    if (!proposed.isEmpty()) {
        const QFileInfo info(proposed);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

TSaveAnswer TQtPrompts::AskSavePath(const QString& folder, const QString& name, int fileType) {
    QFileDialog dialog(m_owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList types = SaveFileTypes();
    dialog.setNameFilters(types);
    dialog.selectNameFilter(types.value(fileType - 1, types.first()));
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    dialog.selectFile(name);
    // The name's extension follows the chosen type, as the user picks one (Qt's own dialog:
    // a desktop's dialog does this itself, or not at all).
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit)
            return;
        const QString renamed = NameForSaveFileType(edit->text(), SaveFileTypeOf(f));
        if (renamed != edit->text())
            edit->setText(renamed);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    TSaveAnswer answer;
    answer.path = dialog.selectedFiles().first();
    // With the masks hidden the dialog names the chosen filter by its description alone.
    answer.fileType = SaveFileTypeOf(dialog.selectedNameFilter());
    return answer;
}

// The question a save dialog asks itself before it overwrites, not one of the program's own
// messages, so it keeps the dialog's Yes and No.
bool TQtPrompts::AskReplace(const QString& path) {
    const QString text = QCoreApplication::translate("TQtPrompts", "%1 already exists.")
                             .arg(QFileInfo(path).fileName());
    return ::ShowMessageBox(m_owner, MessageCaption(), text,
                            QCoreApplication::translate("TQtPrompts", "Do you want to replace it?"),
                            IconWarning, ButtonYes | ButtonNo) == ResultYes;
}

QString TQtPrompts::AskFolder(const QString& caption, const QString& proposed) {
    return QFileDialog::getExistingDirectory(m_owner, caption, proposed);
}
