/*
 * Carries out the two Google Earth commands and reports the result as a TGeOutcome. Failures come
 * back as a message, a found My Places file as openPath, and a start request as an outcome with
 * neither.
 */
#include "desktop/google_earth_commands.h"

#include <QFileInfo>

namespace {

TGeOutcome Message(const QString& text) {
    TGeOutcome outcome;
    outcome.message = ErrorMessage(text);
    return outcome;
}

} // namespace

TGeOutcome TGoogleEarthCommands::OpenGoogleEarth() const {
    const TAssociation association = m_desktop.GetAssociatedCommand(GoogleEarthMimeType());
    if (!association.registered)
        return Message(GeNotInstalledText());
    // A registered type can come with a blank entry. Its empty Exec gives an empty command, which
    // ends in the same "wasn't found" message as a program that FindProgram can't locate.
    const QStringList command = ParseExecLine(association.entry.exec, association.entry);
    const QString program = command.isEmpty() ? QString() : m_desktop.FindProgram(command.first());
    if (program.isEmpty())
        return Message(GeNotFoundText());
    // The program itself is left out of the arguments.
    m_desktop.StartDetached(program, command.mid(1), association.entry.workingFolder);
    return {};
}

TGeOutcome TGoogleEarthCommands::LoadMyPlaces() const {
    // The folder stands for Google Earth's settings: present at all means installed, a folder
    // means found.
    const QFileInfo folder(m_desktop.GoogleEarthFolder());
    if (!folder.exists())
        return Message(GeNotInstalledText());
    if (!folder.isDir())
        return Message(GeNotFoundText());
    const QFileInfo file(folder.absoluteFilePath() + u'/' + MyPlacesFileName());
    if (!file.isFile())
        return Message(GeMyPlacesText());
    TGeOutcome outcome;
    outcome.openPath = file.absoluteFilePath();
    return outcome;
}
