// Which application opens a MIME type, by the freedesktop association rules.
#include "desktop/freedesktop.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

const QString DefaultGroup = QStringLiteral("Default Applications");
const QString AddedGroup = QStringLiteral("Added Associations");
const QString RemovedGroup = QStringLiteral("Removed Associations");
const QString GenericListName = QStringLiteral("mimeapps.list");

// XDG variables name absolute folders only; a relative one is ignored, as the base directory
// rules ask.
QString AbsoluteOr(const QString& value, const QString& fallback) {
    return !value.isEmpty() && QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : fallback;
}

QStringList AbsoluteList(const QString& value, const QStringList& fallback) {
    QStringList folders;
    for (const QString& item : value.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(item))
            folders.append(QDir::cleanPath(item));
    }
    return folders.isEmpty() ? fallback : folders;
}

// The desktop entries below the applications/ folders by their IDs. Where two folders hold
// the same ID, the more important folder's entry wins and the other is never seen.
class TEntryIndex {
public:
    explicit TEntryIndex(const QStringList& folders) {
        for (const QString& folder : folders) {
            std::vector<std::pair<QString, QString>> found;
            const QDir base(folder);
            QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QString id = base.relativeFilePath(path);
                id.replace(u'/', u'-');
                found.emplace_back(id, path);
            }
            std::sort(found.begin(), found.end());
            for (auto& [id, path] : found) {
                if (!m_paths.contains(id)) {
                    m_paths.insert(id, path);
                    m_order.append(id);
                }
            }
        }
    }

    // The installed entry with this ID: a readable application entry with a command that is
    // not marked deleted.
    bool load(const QString& id, TDesktopEntry& entry) const {
        const auto it = m_paths.constFind(id);
        return it != m_paths.cend() && ReadDesktopEntry(*it, id, entry) && !entry.hidden &&
               !entry.exec.trimmed().isEmpty();
    }

    const QStringList& ids() const { return m_order; }

private:
    QHash<QString, QString> m_paths;
    QStringList m_order;
};

} // namespace

TDesktopPlaces TDesktopPlaces::FromEnvironment(const QProcessEnvironment& env) {
    TDesktopPlaces p;
    p.home = AbsoluteOr(env.value(QStringLiteral("HOME")), QDir::homePath());
    p.configHome = AbsoluteOr(env.value(QStringLiteral("XDG_CONFIG_HOME")), p.home + "/.config");
    p.configDirs = AbsoluteList(env.value(QStringLiteral("XDG_CONFIG_DIRS")), {"/etc/xdg"});
    p.dataHome = AbsoluteOr(env.value(QStringLiteral("XDG_DATA_HOME")), p.home + "/.local/share");
    p.dataDirs = AbsoluteList(env.value(QStringLiteral("XDG_DATA_DIRS")),
                              {"/usr/local/share", "/usr/share"});
    for (const QString& d :
         env.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(u':', Qt::SkipEmptyParts))
        p.desktops.append(d.toLower());
    // Empty or relative entries would mean "the current folder": a program is never taken
    // from wherever Trailbeam happens to run.
    for (const QString& d : env.value(QStringLiteral("PATH")).split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(d))
            p.searchPath.append(d);
    }
    return p;
}

TDesktopPlaces TDesktopPlaces::ForHome(const QString& home) {
    TDesktopPlaces p;
    p.home = home;
    p.configHome = home + "/.config";
    p.dataHome = home + "/.local/share";
    return p;
}

QStringList TDesktopPlaces::MimeAppsLists() const {
    QStringList lists;
    auto addFolder = [&](const QString& folder) {
        for (const QString& d : desktops)
            lists.append(folder + u'/' + d + u'-' + GenericListName);
        lists.append(folder + u'/' + GenericListName);
    };
    addFolder(configHome);
    for (const QString& folder : configDirs)
        addFolder(folder);
    addFolder(dataHome + "/applications");
    for (const QString& folder : dataDirs)
        addFolder(folder + "/applications");
    return lists;
}

QStringList TDesktopPlaces::ApplicationFolders() const {
    QStringList folders{dataHome + "/applications"};
    for (const QString& folder : dataDirs)
        folders.append(folder + "/applications");
    return folders;
}

TAssociation FindAssociation(const TDesktopPlaces& places, const QString& mimeType,
                             const TEntryTest& passOver) {
    TAssociation result;
    const TEntryIndex index(places.ApplicationFolders());
    std::vector<std::pair<QString, TKeyFile>> lists;
    for (const QString& path : places.MimeAppsLists()) {
        if (QFileInfo(path).isFile())
            lists.emplace_back(QFileInfo(path).fileName(), ReadKeyFile(path));
    }
    auto idsOf = [&](const TKeyFile& file, const QString& group) {
        return SplitListValue(file.value(group).value(mimeType));
    };
    // An entry passed over is as if it were not installed, and names the type for no one.
    auto passedOver = [&](const TDesktopEntry& entry) { return passOver && passOver(entry); };
    auto passedOverId = [&](const QString& id) {
        TDesktopEntry entry;
        entry.id = id;
        return passedOver(entry);
    };

    for (const auto& [name, file] : lists) {
        for (const QString& id : idsOf(file, DefaultGroup)) {
            if (passedOverId(id))
                continue;
            const bool installed = index.load(id, result.entry);
            if (installed && passedOver(result.entry))
                continue;
            result.registered = true;
            if (installed)
                return result;
        }
    }
    result.entry = TDesktopEntry();

    // Added and removed associations belong in the generic files only; a removal hides the
    // application from the files after it and from the entries' own MimeType lists.
    QSet<QString> removed;
    for (const auto& [name, file] : lists) {
        if (name != GenericListName)
            continue;
        for (const QString& id : idsOf(file, AddedGroup)) {
            if (removed.contains(id) || passedOverId(id))
                continue;
            const bool installed = index.load(id, result.entry);
            if (installed && passedOver(result.entry))
                continue;
            result.registered = true;
            if (installed)
                return result;
        }
        for (const QString& id : idsOf(file, RemovedGroup))
            removed.insert(id);
    }
    result.entry = TDesktopEntry();

    for (const QString& id : index.ids()) {
        TDesktopEntry entry;
        if (removed.contains(id) || !index.load(id, entry) || !entry.mimeTypes.contains(mimeType) ||
            passedOver(entry))
            continue;
        result.registered = true;
        result.entry = entry;
        return result;
    }
    return result;
}
