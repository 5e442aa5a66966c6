// A stand-in for the user: records every question the window asks and answers as told.
#pragma once

#include "app/message_box.h"
#include "app/prompts.h"
#include "kml/kml_open.h"

#include <QList>
#include <QStringList>

struct TAsked {
    QString caption;
    QString text;
    QString extra;
    int icon = 0;
    int buttons = 0;
};

class TFakePrompts : public TPrompts {
public:
    QList<TAsked> asked;
    QList<int> messageAnswers; // taken in order; OK (or Cancel for questions) when run out
    QStringList openProposals; // what each open dialog proposed
    QStringList openAnswers;   // taken in order; an empty entry or none left: cancel

    int ShowMessageBox(const QString& caption, const QString& text, const QString& extra, int icon,
                       int buttons) override {
        asked.append({caption, text, extra, icon, buttons});
        if (!messageAnswers.isEmpty())
            return messageAnswers.takeFirst();
        return buttons == ButtonsOk ? ResultOk : ResultCancel;
    }
    QString AskOpenPath(const QString& proposed) override {
        openProposals.append(proposed);
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QStringList saveProposals;      // "folder|name" of each save dialog
    QList<TSaveAnswer> saveAnswers; // taken in order; none left: cancel
    QStringList replaceAsked;       // the paths of each replace question
    bool replaceAnswer = false;

    TSaveAnswer AskSavePath(const QString& folder, const QString& name) override {
        saveProposals.append(folder + u'|' + name);
        return saveAnswers.isEmpty() ? TSaveAnswer{} : saveAnswers.takeFirst();
    }
    bool AskReplace(const QString& path) override {
        replaceAsked.append(path);
        return replaceAnswer;
    }

    // The messages as the open module gives them (text and icon), checking on the way that
    // each came with the message caption, no extra text and the OK button alone.
    QList<TOpenMessage> openMessages() const {
        QList<TOpenMessage> out;
        for (const TAsked& a : asked) {
            if (a.caption != MessageCaption() || !a.extra.isEmpty() || a.buttons != ButtonsOk)
                out.append({QStringLiteral("unexpected box: ") + a.caption + u'|' + a.text, 0});
            else
                out.append({a.text, a.icon});
        }
        return out;
    }
};
