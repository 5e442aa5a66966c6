// The window's desktop commands: "Open Google Earth" and "Load My Places" of the "+" menu,
// and the About box.
#include "app/main_form.h"

#include "app/about_form.h"
#include "app/prompts.h"
#include "desktop/freedesktop.h"
#include "desktop/google_earth_commands.h"

#include <QAction>
#include <QDesktopServices>
#include <QToolButton>

void TMainForm::ConnectDesktop() {
    // Made before the connections, since the handlers dereference m_desktop without a test.
    m_desktop = std::make_unique<TFreedesktop>(TDesktopPlaces::FromEnvironment(),
                                               QDesktopServices::openUrl);
    connect(m_c.OpenGeBt, &QAction::triggered, this, &TMainForm::OpenGeBtClick);
    connect(m_c.LoadMyPlacesBt, &QAction::triggered, this, &TMainForm::LoadMyPlacesBtClick);
    connect(m_c.AboutBt, &QToolButton::clicked, this, &TMainForm::AboutBtClick);
}

void TMainForm::setDesktop(std::unique_ptr<TDesktop> desktop) {
    // A null pointer leaves the present desktop in place, so the handlers still have one to
    // dereference. Otherwise the old one is destroyed here.
    if (desktop)
        m_desktop = std::move(desktop);
}

void TMainForm::OpenGeBtClick() {
    // Made anew for each click, so it works on whichever desktop setDesktop last put in place.
    const TGeOutcome outcome = TGoogleEarthCommands(*m_desktop).OpenGoogleEarth();
    if (outcome.message)
        m_prompts.ShowMessageBox(*outcome.message);
}

void TMainForm::LoadMyPlacesBtClick() {
    const TGeOutcome outcome = TGoogleEarthCommands(*m_desktop).LoadMyPlaces();
    // A message takes precedence: the path is opened only without one, and with neither nothing
    // happens.
    if (outcome.message)
        m_prompts.ShowMessageBox(*outcome.message);
    else if (!outcome.openPath.isEmpty())
        OpenKmlFile(outcome.openPath); // a given path: the remembered open path stays
}

void TMainForm::AboutBtClick() {
    // On the stack though it has a parent: exec() returns once the box is closed, and its
    // destructor then takes it off the window's children.
    TAboutForm about(*m_desktop, this);
    about.exec();
}
