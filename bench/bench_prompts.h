// Prompts that answer without a dialog, for the benchmarks of the window.
#pragma once

#include "app/prompts.h"

#include <QString>

// Answers every message box with answer (keeping its text in lastText), the save dialog with
// save and a question to replace a file with replace; the open dialog is cancelled.
class TBenchPrompts : public TPrompts {
public:
    TMessageAnswer answer = TMessageAnswer::Yes;
    TSaveAnswer save;
    bool replace = false;
    QString lastText;

    TMessageAnswer ShowMessageBox(const TMessage& message) override {
        lastText = message.text;
        return answer;
    }
    QString AskOpenPath(const QString&) override { return {}; }
    TSaveAnswer AskSavePath(const QString&, const QString&, int) override { return save; }
    bool AskReplace(const QString&) override { return replace; }
};
