// The window in the user's language: Trailbeam's own catalogue (trailbeam_<language>.qm) and
// Qt's (qtbase_<language>.qm: the texts of the file dialogs and of the message boxes' buttons)
// for the first of the user's languages that Trailbeam speaks. English is the language the
// texts are written in: it needs no catalogue, and a user who puts it first gets none.
//
// Only the window installs catalogues. The libraries below it make their messages through
// QCoreApplication::translate, which gives the English text itself while no catalogue is
// installed: trailbeam-convert, which installs none, and the tests speak English whatever
// the locale.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>

// The language of the window ("de", "fr") for the user's languages in their order of
// preference, as QLocale::uiLanguages gives them ("de-DE", "fr-Latn-CA", "en-US", "C"): the
// first for which `hasCatalogue` holds, trying each language as written and then without its
// trailing parts ("fr-Latn-CA", "fr-Latn", "fr"). Empty for English: when an English (or the
// C) locale comes first, or none of the languages has a catalogue.
QString WindowLanguage(const QStringList& uiLanguages,
                       const std::function<bool(const QString& language)>& hasCatalogue);

// The folder of Trailbeam's catalogues seen from the folder that holds the program: the
// installed share/trailbeam/translations, and in a build folder the place the build puts them
// at, the same way from build/src/app.
QString TranslationsFolder(const QString& programFolder);
// The file of Trailbeam's catalogue for language in folder.
QString CatalogueFile(const QString& folder, const QString& language);

// Trailbeam's and Qt's catalogues for one language, installed on the application while the
// object lives.
class TWindowTranslations {
public:
    TWindowTranslations() = default;
    ~TWindowTranslations();
    TWindowTranslations(const TWindowTranslations&) = delete;
    TWindowTranslations& operator=(const TWindowTranslations&) = delete;

    // Installs Trailbeam's catalogue for language from folder and Qt's from Qt's own
    // translations folder (either may be missing: Qt's comes with Debian's
    // qt6-translations-l10n). Call before the window is built: its texts are translated as
    // its controls are made. False when Trailbeam's catalogue could not be loaded.
    bool install(const QString& language, const QString& folder);
    // The user's languages (QLocale::system().uiLanguages(), which reads LANGUAGE, LC_ALL,
    // LC_MESSAGES and LANG) against the catalogues next to the running program. Returns the
    // language chosen, empty for English.
    QString installForUser();

private:
    void remove();

    QTranslator m_own;
    QTranslator m_qt;
    bool m_ownInstalled = false;
    bool m_qtInstalled = false;
};
