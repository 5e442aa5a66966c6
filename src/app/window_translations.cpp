/*
 * Chooses the language of the window and installs the translators for it. installForUser() runs
 * the whole path: it finds the folder, lets WindowLanguage() test the user's languages against the
 * files there, and passes the result to install(). The two flags record which translators the
 * application holds, so that remove() takes off just those.
 */
#include "app/window_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// "de-DE" and "de_DE" are the same language; the catalogues are named the second way.
QString CatalogueLanguage(QString language) {
    language.replace(u'-', u'_');
    return language;
}

// Looks at the first part only, so "en", "en_US" and "EN_GB" all count. It expects underscores, as
// CatalogueLanguage() leaves them.
bool IsEnglish(const QString& language) {
    const QString primary = language.section(u'_', 0, 0);
    return primary.compare(u"en", Qt::CaseInsensitive) == 0 || language == u"C" ||
           language == u"POSIX";
}

} // namespace

QString WindowLanguage(const QStringList& uiLanguages,
                       const std::function<bool(const QString& language)>& hasCatalogue) {
    for (const QString& ui : uiLanguages) {
        QString language = CatalogueLanguage(ui);
        if (language.isEmpty())
            continue;
        // English ends the search even when a later language has a catalogue: "nl-NL", "en-US",
        // "de-DE" without a Dutch catalogue gives the empty string, not German.
        if (IsEnglish(language))
            return {};
        for (;;) {
            if (hasCatalogue(language))
                return language;
            const qsizetype cut = language.lastIndexOf(u'_');
            // "fr_Latn_CA" is cut at 7 to "fr_Latn", then at 2 to "fr", and then no underscore is
            // left. A cut at 0 would leave an empty name, so it ends the loop too.
            if (cut <= 0)
                break;
            language.truncate(cut);
        }
    }
    return {};
}

QString TranslationsFolder(const QString& programFolder) {
    return QDir::cleanPath(programFolder + u'/' +
                           QStringLiteral(TRAILBEAM_TRANSLATIONS_FROM_PROGRAM));
}

QString CatalogueFile(const QString& folder, const QString& language) {
    return folder + QStringLiteral("/trailbeam_") + language + QStringLiteral(".qm");
}

TWindowTranslations::~TWindowTranslations() {
    remove();
}

void TWindowTranslations::remove() {
    if (m_ownInstalled)
        QCoreApplication::removeTranslator(&m_own);
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    m_ownInstalled = m_qtInstalled = false;
}

// Whatever was installed before goes first, even when language is empty, so a second call replaces
// the first. Qt's catalogue may load while Trailbeam's does not; the result speaks for Trailbeam's
// alone.
bool TWindowTranslations::install(const QString& language, const QString& folder) {
    remove();
    if (language.isEmpty())
        return false;
    // Qt's first: a translator installed later is asked first, and Trailbeam's own texts
    // should never be answered from Qt's catalogue.
    if (m_qt.load(QStringLiteral("qtbase_") + language,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
    if (m_own.load(CatalogueFile(folder, language)))
        m_ownInstalled = QCoreApplication::installTranslator(&m_own);
    return m_ownInstalled;
}

QString TWindowTranslations::installForUser() {
    const QString folder = TranslationsFolder(QCoreApplication::applicationDirPath());
    const QString language =
        WindowLanguage(QLocale::system().uiLanguages(), [&folder](const QString& candidate) {
            return QFileInfo(CatalogueFile(folder, candidate)).isFile();
        });
    // Empty as well when the chosen file exists but does not load.
    return install(language, folder) ? language : QString();
}
