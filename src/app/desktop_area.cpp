/*
 * Builds the top panel's desktop buttons and their menu, and turns clicks into commands on the
 * current TDesktop. The Google Earth handlers get an outcome back and either show its message
 * through the prompts or, for My Places, pass its path on by signal. This class opens no document
 * itself.
 */
#include "app/desktop_area.h"

#include "app/about_form.h"
#include "app/anchors.h"
#include "app/form_controls.h"
#include "app/item_images.h"
#include "app/prompts.h"
#include "desktop/freedesktop.h"
#include "desktop/google_earth_commands.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

// The top panel is the parent and deletes this object with itself. The prompts are kept by
// reference and must outlive it.
TDesktopArea::TDesktopArea(TPrompts& prompts, QWidget* topPanel)
    : QObject(topPanel), m_prompts(prompts),
      // Addresses open through Qt's opener, which needs QtGui: the desktop layer is given it.
      m_desktop(std::make_unique<TFreedesktop>(TDesktopPlaces::FromEnvironment(),
                                               QDesktopServices::openUrl)) {
    GeOptionsBt = Placed(new QPushButton(QStringLiteral("+"), topPanel), "GeOptionsBt",
                         QRect(119, 8, 16, 25));
    SetHint(GeOptionsBt, tr("more options..."));
    AboutBt = Named(new QToolButton(topPanel), "AboutBt");
    AboutBt->setIcon(ButtonPicture(TButtonPicture::About));
    AboutBt->setAutoRaise(true);
    AboutBt->setCursor(Qt::PointingHandCursor);
    SetHint(AboutBt, tr("About..."));
    auto* anchors = new TAnchors(topPanel, QSize(292, 40));
    // In the 292 wide design the button ends at x = 284, which leaves 8 pixels to the panel's
    // right edge.
    anchors->keepTopRight(AboutBt, QRect(261, 9, 23, 23));

    GeOptionPopup = Named(new QMenu(topPanel->window()), "GeOptionPopup");
    OpenGeBt =
        GeOptionPopup->addAction(ButtonPicture(TButtonPicture::OpenGe), tr("Open Google Earth"));
    OpenGeBt->setObjectName(QStringLiteral("OpenGeBt"));
    LoadMyPlacesBt =
        GeOptionPopup->addAction(ButtonPicture(TButtonPicture::LoadMyPlaces), tr("Load My Places"));
    LoadMyPlacesBt->setObjectName(QStringLiteral("LoadMyPlacesBt"));

    connect(GeOptionsBt, &QPushButton::clicked, this, &TDesktopArea::GeOptionsBtClick);
    connect(OpenGeBt, &QAction::triggered, this, &TDesktopArea::OpenGeBtClick);
    connect(LoadMyPlacesBt, &QAction::triggered, this, &TDesktopArea::LoadMyPlacesBtClick);
    connect(AboutBt, &QToolButton::clicked, this, &TDesktopArea::AboutBtClick);
}

// Defined here because the header only declares TDesktop, and unique_ptr needs the complete type
// to delete it.
TDesktopArea::~TDesktopArea() = default;

// A null argument is ignored, so desktop() always has an object to return. Replacing the desktop
// destroys the old one, and references taken from desktop() earlier become invalid.
void TDesktopArea::setDesktop(std::unique_ptr<TDesktop> desktop) {
    if (desktop)
        m_desktop = std::move(desktop);
}

// The menu opens under the button, at its left edge.
void TDesktopArea::GeOptionsBtClick() {
    GeOptionPopup->popup(GeOptionsBt->mapToGlobal(QPoint(0, GeOptionsBt->height())));
}

void TDesktopArea::OpenGeBtClick() {
    // The command object is made per click, so it uses the desktop that is set at that moment.
    const TGeOutcome outcome = TGoogleEarthCommands(*m_desktop).OpenGoogleEarth();
    if (outcome.message)
        m_prompts.ShowMessageBox(*outcome.message);
}

void TDesktopArea::LoadMyPlacesBtClick() {
    const TGeOutcome outcome = TGoogleEarthCommands(*m_desktop).LoadMyPlaces();
    // A message takes precedence over a path; with neither, the click has no visible effect.
    if (outcome.message)
        m_prompts.ShowMessageBox(*outcome.message);
    else if (!outcome.openPath.isEmpty())
        Q_EMIT openRequested(outcome.openPath);
}

void TDesktopArea::AboutBtClick() {
    TAboutForm about(*m_desktop, GeOptionsBt->window());
    about.exec();
}
