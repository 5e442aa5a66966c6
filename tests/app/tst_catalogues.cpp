// The translators' files (translations/*.ts): every entry translated, with the placeholders,
// plural forms, accelerators, surrounding blanks and closing punctuation of its English text,
// quotation marks and French spacing as each language writes them; and every text of the code
// in them (lupdate run over the same sources finds nothing new and nothing gone).
#include "app_tests.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// TRAILBEAM_SOURCE_DIR has to be a string literal: it is joined to "/translations" at compile
// time, not at run time.
const QString TsFolder = QStringLiteral(TRAILBEAM_SOURCE_DIR "/translations");

// One message of a .ts file. ReadTs fills it field by field as the elements come by, and Problems
// judges it. An ordinary message ends with exactly one form, a numerus one with as many as the
// file holds.
struct TEntry {
    QString context{};
    QString source{};
    bool numerus = false;
    // Empty for a finished translation, so any text here counts as a problem.
    QString type{}; // the translation's type attribute: unfinished, vanished, obsolete
    QStringList forms{};
    // Identifies an entry when two catalogues are compared. The context is part of it because the
    // same English text may occur in several classes and is then translated once for each, as in
    // "TMainForm|&Open KMZ/KML".
    QString key() const { return context + u'|' + source; }
};

// What ReadTs returns. A non-empty error means that the entries may be incomplete or absent, so it
// has to be looked at before they are judged.
struct TCatalogue {
    QString language{};
    QList<TEntry> entries{};
    QString error{};
};

// Walks the XML once from start to end and relies on the order in a .ts file: a context's name
// comes before its messages, and a message's source before its translation. The entry is stored
// when its translation is reached.
TCatalogue ReadTs(const QString& path) {
    TCatalogue cat;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        cat.error = QStringLiteral("cannot read ") + path;
        return cat;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        // Text and end tags are passed over; the branches below read the text of their own element
        // themselves.
        if (!xml.isStartElement())
            continue;
        // This is a view into the reader, valid only until the next read. Each branch therefore
        // reads on only after the comparisons are done.
        const auto name = xml.name();
        if (name == u"TS") {
            cat.language = xml.attributes().value(QLatin1StringView("language")).toString();
        } else if (name == u"name") {
            // Stays in force for all following messages until the next context's name replaces it.
            context = xml.readElementText();
        } else if (name == u"message") {
            // Starts afresh, so that no forms or type of the previous message leak into this one.
            entry = TEntry{.context = context};
            entry.numerus = xml.attributes().value(QLatin1StringView("numerus")) == u"yes";
        } else if (name == u"source") {
            entry.source = xml.readElementText();
        } else if (name == u"translation") {
            // Attributes belong to the current start tag, so the type must be fetched before the
            // text is read and the reader moves on.
            entry.type = xml.attributes().value(QLatin1StringView("type")).toString();
            if (entry.numerus) {
                // A plural translation holds child elements, one for each form. The loop stops at
                // the closing translation tag; with no children it adds nothing, and Problems then
                // reports 0 forms.
                while (xml.readNextStartElement())
                    entry.forms << xml.readElementText();
            } else {
                // An untranslated message still adds one form, an empty string, which Problems
                // reports as empty.
                entry.forms << xml.readElementText();
            }
            cat.entries << entry;
        }
    }
    // Malformed XML also ends the loop above, since atEnd() is true after an error. The entries
    // read up to that point stay in the catalogue beside the error.
    if (xml.hasError())
        cat.error = path + QStringLiteral(": ") + xml.errorString();
    return cat;
}

// Collects the placeholders as a set, so neither their order nor repetition matters: "%1 of %2."
// and "%2: %1." both give {1, 2}.
QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        found.insert(m.captured(1));
    return found;
}

// Accelerator marks: a single "&" ("&&" is an ampersand).
int Accelerators(QString text) {
    // The pairs must go first, otherwise each would count as two marks: "Save && &Open" leaves a
    // single "&" and gives 1.
    text.remove(QStringLiteral("&&"));
    return int(text.count(u'&'));
}

// The masks that end a file dialog's type: "(%1 %2)", "(*.sdf)"; empty for other texts.
QString MasksOf(const QString& text) {
    // The masks must be separated by plain blanks and close the text. "(%1 %2)" matches; with a
    // no-break space between the two nothing matches and the result is empty, which then differs
    // from the English.
    static const QRegularExpression masks(
        QStringLiteral("\\((?:%\\d+|\\*[^ )]*)(?: (?:%\\d+|\\*[^ )]*))*\\)$"));
    return masks.match(text).captured();
}

// The blanks before and after the text.
QString Edges(const QString& text) {
    // Counts forward over leading blanks, then back over trailing ones. The second loop stops at
    // first, so a text of blanks only is not counted twice.
    qsizetype first = 0;
    while (first < text.size() && text[first].isSpace())
        ++first;
    qsizetype last = text.size();
    while (last > first && text[last - 1].isSpace())
        --last;
    // The bar keeps the two ends apart: "Lat: " gives "| " while " Lat:" gives " |".
    return text.left(first) + u'|' + text.mid(last);
}

// Runs every check on every form and collects the failures as readable lines instead of stopping
// at the first. An empty list means the catalogue passed, which is also the result for one without
// entries.
QStringList Problems(const TCatalogue& cat, int pluralForms) {
    QStringList problems;
    // A prefix test, so a language such as "fr_FR" gets the French rules too.
    const bool french = cat.language.startsWith(u"fr");
    // Three alternatives: a mark at the start or after anything but a no-break space (U+00A0 or
    // the narrow U+202F), an opening guillemet not followed by one, and a closing guillemet not
    // preceded by one. "Heure : %1" matches because its blank is a plain one.
    static const QRegularExpression badFrenchSpace(
        QStringLiteral("(^|[^\\x{a0}\\x{202f}])[:;?!]|«[^\\x{a0}\\x{202f}]|[^\\x{a0}\\x{202f}]»"));
    for (const TEntry& e : cat.entries) {
        const auto problem = [&](const QString& what) {
            problems << QStringLiteral("%1 \"%2\": %3").arg(e.context, e.source, what);
        };
        if (!e.type.isEmpty())
            problem(e.type);
        // Only plural entries are counted; an ordinary one has a single form whatever the
        // language.
        if (e.numerus && e.forms.size() != pluralForms)
            problem(QStringLiteral("%1 plural forms, not %2").arg(e.forms.size()).arg(pluralForms));
        for (const QString& t : e.forms) {
            if (t.isEmpty()) {
                problem(QStringLiteral("empty"));
                // The remaining comparisons would only repeat the same fault in other words.
                continue;
            }
            if (Placeholders(t) != Placeholders(e.source))
                problem(QStringLiteral("placeholders differ in \"%1\"").arg(t));
            if (Accelerators(t) != Accelerators(e.source))
                problem(QStringLiteral("accelerators differ in \"%1\"").arg(t));
            if (Edges(t) != Edges(e.source))
                problem(QStringLiteral("blanks at the ends differ in \"%1\"").arg(t));
            // The ellipsis comes before the full stop, and the first difference ends the loop.
            // "Please wait..." against "Bitte warten" differs in both "..." and ".", but is
            // reported once.
            for (const char* end : {"...", ".", "?", "!"})
                if (e.source.endsWith(QLatin1String(end)) != t.endsWith(QLatin1String(end))) {
                    problem(QStringLiteral("\"%1\" does not end as the English").arg(t));
                    break;
                }
            // A file dialog's type ends in its masks, which Qt splits at plain blanks.
            if (MasksOf(t) != MasksOf(e.source))
                problem(QStringLiteral("the masks at the end differ in \"%1\"").arg(t));
            if (t.contains(u'"'))
                problem(QStringLiteral("straight quotation marks in \"%1\"").arg(t));
            if (french && t.contains(badFrenchSpace))
                problem(
                    QStringLiteral("no non-breaking space before : ; ? ! or inside « » in \"%1\"")
                        .arg(t));
        }
    }
    return problems;
}

} // namespace

// Two tests read the real catalogues, and one feeds made-up entries to the same Problems function
// to show that its checks bite. Qt Test runs each slot once for every row of the slot with the
// same name plus "_data".
class TestCatalogues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyEntryTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pluralForms");
        // German and French have one form for 1 and one for the rest (French counts 0 as 1).
        QTest::newRow("German") << "de" << 2;
        QTest::newRow("French") << "fr" << 2;
    }
    void everyEntryTranslated() {
        QFETCH(QString, language);
        QFETCH(int, pluralForms);
        const TCatalogue cat =
            ReadTs(TsFolder + QStringLiteral("/trailbeam_") + language + QStringLiteral(".ts"));
        // Checked first, so that an unreadable file is reported with its path and not as a wrong
        // language.
        QVERIFY2(cat.error.isEmpty(), qPrintable(cat.error));
        QCOMPARE(cat.language, language);
        // A catalogue with few or no entries would have hardly anything to find fault with and
        // would pass the check below unnoticed.
        QVERIFY(cat.entries.size() > 50);
        const QStringList problems = Problems(cat, pluralForms);
        // All problems are shown together, one to a line, so a single run lists everything to be
        // corrected.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // What the checks above catch, on entries made for it.
    void problemsFound_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        // True when Problems must find nothing. Each row with false breaks one rule and keeps the
        // others.
        QTest::addColumn<bool>("fine");
        QTest::newRow("placeholder lost") << "de"
                                          << "Open %1."
                                          << "Öffnen." << false;
        QTest::newRow("placeholders swapped are fine") << "de"
                                                       << "%1 of %2."
                                                       << "%2: %1." << true;
        QTest::newRow("ellipsis lost") << "de"
                                       << "Please wait..."
                                       << "Bitte warten" << false;
        QTest::newRow("blank lost") << "de"
                                    << "Lat: "
                                    << "Breite:" << false;
        QTest::newRow("accelerator lost") << "de"
                                          << "&Open"
                                          << "Öffnen" << false;
        // The English text may have straight quotation marks; only the translation is searched for
        // them.
        QTest::newRow("straight quotes") << "de"
                                         << "Folder \"%1\"."
                                         << "Ordner \"%1\"." << false;
        QTest::newRow("German quotes") << "de"
                                       << "Folder \"%1\"."
                                       << "Ordner „%1“." << true;
        QTest::newRow("French colon without space") << "fr"
                                                    << "Time: %1"
                                                    << "Heure: %1" << false;
        QTest::newRow("French colon, plain space") << "fr"
                                                   << "Time: %1"
                                                   << "Heure : %1" << false;
        QTest::newRow("French colon, no-break space") << "fr"
                                                      << "Time: %1"
                                                      << "Heure\u00a0: %1" << true;
        QTest::newRow("French guillemets, plain spaces") << "fr"
                                                         << "Folder \"%1\"."
                                                         << "Dossier « %1 »." << false;
        QTest::newRow("masks joined") << "fr"
                                      << "KML files (%1 %2)"
                                      << "Fichiers KML (%1\u00a0%2)" << false;
        QTest::newRow("masks kept") << "fr"
                                    << "KML files (%1 %2)"
                                    << "Fichiers KML (%1 %2)" << true;
        QTest::newRow("empty") << "fr"
                               << "Home"
                               << "" << false;
    }
    void problemsFound() {
        QFETCH(QString, language);
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, fine);
        TCatalogue cat{.language = language};
        // An ordinary entry with one form and no type, so the plural count of 2 passed below plays
        // no part.
        cat.entries << TEntry{
            .context = QStringLiteral("C"), .source = source, .forms = {translation}};
        QCOMPARE(Problems(cat, 2).isEmpty(), fine);
    }

    // lupdate over the code's sources, into copies of the files: a text of the code that the
    // file lacks comes in as new, one the code no longer has goes. Neither may happen: after
    // `make translations` the new ones are translated before they land.
    void catalogueHoldsEveryText_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
    }
    void catalogueHoldsEveryText() {
        QFETCH(QString, language);
        const QString name = QStringLiteral("trailbeam_") + language + QStringLiteral(".ts");
        // The update runs on a copy in a temporary folder, so the test leaves the source tree
        // unchanged.
        QTemporaryDir dir;
        const QString copy = dir.filePath(name);
        QVERIFY(QFile::copy(TsFolder + u'/' + name, copy));
        QProcess lupdate;
        // The "@" makes lupdate read its source list from that file. Without -no-obsolete, texts
        // gone from the code would stay in the copy as vanished entries, and the comparison would
        // miss them.
        lupdate.start(QStringLiteral(TRAILBEAM_LUPDATE),
                      {QStringLiteral("@" TRAILBEAM_TRANSLATION_SOURCES),
                       QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                       QStringLiteral("none"), QStringLiteral("-ts"), copy});
        // Also false when the program could not be started. The limit is two minutes, in place of
        // Qt's default of 30 seconds.
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

        QSet<QString> before;
        // The loop binds to a member of the returned catalogue, which keeps that whole temporary
        // alive until the loop ends.
        for (const TEntry& e : ReadTs(TsFolder + u'/' + name).entries)
            before.insert(e.key());
        QSet<QString> after;
        for (const TEntry& e : ReadTs(copy).entries)
            after.insert(e.key());
        // A text known to be in the code. If both files gave no entries, the two differences below
        // would be empty and the test would pass without having compared anything.
        QVERIFY(after.contains(QStringLiteral("TMainForm|&Open KMZ/KML")));
        // Set differences: a changed English text shows up twice, its new wording as added and its
        // old one as gone.
        const QSet<QString> added = after - before;
        const QSet<QString> gone = before - after;
        QVERIFY2(added.isEmpty(),
                 qPrintable(QStringLiteral("texts of the code not in %1 (make "
                                           "translations, then translate them): %2")
                                .arg(name, QStringList(added.cbegin(), added.cend())
                                               .join(QStringLiteral("; ")))));
        QVERIFY2(gone.isEmpty(),
                 qPrintable(
                     QStringLiteral("texts in %1 that the code no longer has (make "
                                    "translations): %2")
                         .arg(name,
                              QStringList(gone.cbegin(), gone.cend()).join(QStringLiteral("; ")))));
    }
};

int RunCatalogueTests(int argc, char** argv) {
    TestCatalogues t;
    // qExec returns 0 only when all tests passed, so the caller can use the result as a failure
    // status.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_catalogues.moc"
