// A stand-in for the user: records every question the window asks and answers as told.
#pragma once

#include "app/message_box.h"
#include "app/prompts.h"

#include <QList>
#include <QStringList>

// One message box as asked, with its icon and buttons as the box's codes (through the
// window's own mapping), so that tests check what the user would see.
struct TAsked {
    QString caption;
    QString text;
    QString extra;
    int icon = 0;
    int buttons = 0;
    TMessage message;
};

class TFakePrompts : public TPrompts {
public:
    // Every prompt in the order the user met it: "message TEXT", "open PROPOSED",
    // "save FOLDER|NAME", "replace PATH"; a save dialog offered again after a failure shows
    // as a second "save" after the message.
    QStringList log;
    QList<TAsked> asked;
    // Taken in order; OK (or Cancel for questions) when run out.
    QList<TMessageAnswer> messageAnswers;
    QStringList openProposals; // what each open dialog proposed
    QStringList openAnswers;   // taken in order; an empty entry or none left: cancel

    TMessageAnswer ShowMessageBox(const TMessage& m) override {
        asked.append({m.caption, m.text, m.extra, MessageIconCode(m.severity),
                      MessageButtonsCode(m.buttons), m});
        log.append(QStringLiteral("message ") + m.text);
        if (!messageAnswers.isEmpty())
            return messageAnswers.takeFirst();
        return m.buttons == TMessageButtons::Ok ? TMessageAnswer::Ok : TMessageAnswer::Cancel;
    }
    QString AskOpenPath(const QString& proposed) override {
        openProposals.append(proposed);
        log.append(QStringLiteral("open ") + proposed);
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QStringList saveProposals;      // "folder|name" of each save dialog
    QList<int> saveTypes;           // the file type each save dialog came up with
    QList<TSaveAnswer> saveAnswers; // taken in order; none left: cancel
    QStringList replaceAsked;       // the paths of each replace question
    bool replaceAnswer = false;

    TSaveAnswer AskSavePath(const QString& folder, const QString& name, int fileType) override {
        saveProposals.append(folder + u'|' + name);
        saveTypes.append(fileType);
        log.append(QStringLiteral("save ") + folder + u'|' + name);
        return saveAnswers.isEmpty() ? TSaveAnswer{} : saveAnswers.takeFirst();
    }
    bool AskReplace(const QString& path) override {
        replaceAsked.append(path);
        log.append(QStringLiteral("replace ") + path);
        return replaceAnswer;
    }
    QStringList folderProposals; // "caption|proposed" of each folder dialog
    QStringList folderAnswers;   // taken in order; an empty entry or none left: cancel
    QString AskFolder(const QString& caption, const QString& proposed) override {
        folderProposals.append(caption + u'|' + proposed);
        return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
    }

    // The messages as the open module gives them (a failed build's with its reason as the
    // extra text), checking on the way that each came with the message caption and the OK
    // button alone (code 4), and with the error (98) or the information icon (81).
    QList<TMessage> openMessages() const {
        QList<TMessage> out;
        for (const TAsked& a : asked) {
            if (a.caption != MessageCaption() || a.extra != a.message.extra || a.buttons != 4 ||
                (a.icon != 98 && a.icon != 81))
                out.append(
                    ErrorMessage(QStringLiteral("unexpected box: ") + a.caption + u'|' + a.text));
            else
                out.append(a.message);
        }
        return out;
    }
};
