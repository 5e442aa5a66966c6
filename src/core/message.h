// A message for the user, as the logic hands it to its caller: the window shows it in a
// message box, trailbeam-convert prints its text. Nothing below the window knows how a box
// is drawn or which numbers the platform gives its icons, buttons and answers.
#pragma once

#include <QString>

#include <utility>

// The one fixed caption of the program's message boxes.
inline QString MessageCaption() {
    return QStringLiteral("Trailbeam");
}

// What kind of message it is; the box shows the matching icon.
enum class TMessageSeverity { Information, Error, Question, Warning };

// The buttons the box offers: a notice is acknowledged, a question answered.
enum class TMessageButtons { Ok, YesNoCancel };

// The button that closed the box. A box closed without a button counts as Cancel.
enum class TMessageAnswer { Ok, Cancel, Yes, No };

struct TMessage {
    QString text{};
    QString extra{}; // further text under the main text; empty for none
    TMessageSeverity severity = TMessageSeverity::Information;
    TMessageButtons buttons = TMessageButtons::Ok;
    QString caption = MessageCaption(); // empty where the box has no caption
    bool operator==(const TMessage&) const = default;
};

// The common forms, all with the message caption: a notice, an error (both with OK alone)
// and a question (Yes, No and Cancel).
inline TMessage InformationMessage(QString text) {
    return TMessage{.text = std::move(text), .severity = TMessageSeverity::Information};
}
inline TMessage ErrorMessage(QString text) {
    return TMessage{.text = std::move(text), .severity = TMessageSeverity::Error};
}
inline TMessage QuestionMessage(QString text) {
    return TMessage{.text = std::move(text),
                    .severity = TMessageSeverity::Question,
                    .buttons = TMessageButtons::YesNoCancel};
}
