// A desktop layer that answers as a test tells it and records what the program asked of it.
#pragma once

#include "desktop/desktop.h"

#include <QHash>
#include <QList>

class TFakeDesktop : public TDesktop {
public:
    struct TStart {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };

    TAssociation association;
    QHash<QString, QString> programs; // what FindProgram finds, by the name asked for
    QString googleEarthFolder;
    bool openUrlResult = true;

    QList<TStart> starts;
    QList<QUrl> openedUrls;

    TAssociation GetAssociatedCommand(const QString&) const override { return association; }
    QString FindProgram(const QString& program) const override { return programs.value(program); }
    bool StartDetached(const QString& program, const QStringList& arguments,
                       const QString& workingFolder) override {
        starts.append({program, arguments, workingFolder});
        return true;
    }
    QString GoogleEarthFolder() const override { return googleEarthFolder; }
    bool OpenUrl(const QUrl& url) override {
        openedUrls.append(url);
        return openUrlResult;
    }
};
