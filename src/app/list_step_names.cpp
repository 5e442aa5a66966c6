/*
 * Builds the texts that name an undo step and the menu entries that carry them. ListStepName
 * cleans and shortens the waypoint's name, then picks by kind and count between a text quoting the
 * name and one giving the number. The undo history stores a step's text and later passes it back
 * through UndoEntryText or RedoEntryText, which put the translated verb before it. Nothing is kept
 * between calls.
 */
#include "app/list_step_names.h"

#include <QCoreApplication>

#include <limits>

namespace {

// A name as a menu entry can show it: on one line (a name may hold any character the file
// had) and not wider than the screen.
QString Shown(const QString& name) {
    // Counted in UTF-16 units, the ellipsis included: a name of 40 stays whole, one of 41 becomes
    // its first 39 and the ellipsis.
    constexpr qsizetype kLongest = 40;
    QString shown = name;
    if (name.size() > kLongest) {
        qsizetype cut = kLongest - 1;
        // A character outside the basic plane takes two units. If the last unit kept is the first
        // half of such a pair, the cut moves back by one, so that no half character is left before
        // the ellipsis.
        if (name.at(cut - 1).isHighSurrogate())
            --cut;
        shown = name.left(cut) + QChar(0x2026);
    }
    // Each such character becomes one space, so the length stays within the limit. The two
    // separators are tested by value because Unicode does not class them as control characters.
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    return shown;
}

} // namespace

// Each text spelt out in a translate() call of its own, where lupdate finds it.
QString ListStepName(TListStepKind kind, qsizetype count, const QString& wholeName) {
    const QString name = Shown(wholeName);
    // translate() takes the number as an int, while a qsizetype can be wider: a larger count is
    // held at the int maximum instead of wrapping.
    const int n = int(qMin<qsizetype>(count, std::numeric_limits<int>::max()));
    // Tested on the count itself; zero takes the counted text, as several do.
    const bool one = count == 1;
    switch (kind) {
    case TListStepKind::Add:
        return one ? QCoreApplication::translate("ListSteps", "add of \"%1\"").arg(name)
                   : QCoreApplication::translate("ListSteps", "add of %Ln waypoints", nullptr, n);
    case TListStepKind::Delete:
        return one ? QCoreApplication::translate("ListSteps", "delete of \"%1\"").arg(name)
                   : QCoreApplication::translate("ListSteps", "delete of %Ln waypoints", nullptr,
                                                 n);
    case TListStepKind::DeleteAll:
        return one ? QCoreApplication::translate("ListSteps", "delete of \"%1\"").arg(name)
                   : QCoreApplication::translate("ListSteps", "delete of all %Ln waypoints",
                                                 nullptr, n);
    case TListStepKind::MoveUp:
        return one ? QCoreApplication::translate("ListSteps", "move up of \"%1\"").arg(name)
                   : QCoreApplication::translate("ListSteps", "move up of %Ln waypoints", nullptr,
                                                 n);
    case TListStepKind::MoveDown:
        return one ? QCoreApplication::translate("ListSteps", "move down of \"%1\"").arg(name)
                   : QCoreApplication::translate("ListSteps", "move down of %Ln waypoints", nullptr,
                                                 n);
    case TListStepKind::Move:
        return one ? QCoreApplication::translate("ListSteps", "move of \"%1\"").arg(name)
                   : QCoreApplication::translate("ListSteps", "move of %Ln waypoints", nullptr, n);
    case TListStepKind::Reverse:
        // The name is not used here: even a count of one gives the counted text.
        return QCoreApplication::translate("ListSteps", "reversal of %Ln waypoints", nullptr, n);
    case TListStepKind::ReverseList:
        return QCoreApplication::translate("ListSteps", "reversal of the list");
    case TListStepKind::KeepUpTo:
        // The name is that of the waypoint split at, which stays, so both forms quote it.
        // translate() fills in %Ln first and arg() then puts the name at %1, so a "%Ln" within a
        // name is left as it is.
        return one ? QCoreApplication::translate("ListSteps", "delete of the waypoint after \"%1\"")
                         .arg(name)
                   : QCoreApplication::translate(
                         "ListSteps", "delete of the %Ln waypoints after \"%1\"", nullptr, n)
                         .arg(name);
    case TListStepKind::KeepFrom:
        return one ? QCoreApplication::translate("ListSteps",
                                                 "delete of the waypoint before \"%1\"")
                         .arg(name)
                   : QCoreApplication::translate(
                         "ListSteps", "delete of the %Ln waypoints before \"%1\"", nullptr, n)
                         .arg(name);
    // The count plays no part: the text always quotes the name.
    case TListStepKind::Changes:
        return QCoreApplication::translate("ListSteps", "changes to \"%1\"").arg(name);
    case TListStepKind::Thin:
        return one ? QCoreApplication::translate("ListSteps", "thinning of \"%1\"").arg(name)
                   : QCoreApplication::translate("ListSteps", "thinning of %Ln waypoints", nullptr,
                                                 n);
    case TListStepKind::Elevations:
        return one ? QCoreApplication::translate("ListSteps", "elevation of \"%1\"").arg(name)
                   : QCoreApplication::translate("ListSteps", "elevations of %Ln waypoints",
                                                 nullptr, n);
    }
    // Reached only by a value outside the enumeration. TListUndo::push takes an empty text as a
    // request for the edit's own.
    return {};
}

// The text is put in as it comes: TListUndo has already doubled each "&" in it, which the menu
// would otherwise take as a key mark.
QString UndoEntryText(const QString& text) {
    return text.isEmpty() ? QCoreApplication::translate("ListSteps", "Undo")
                          : QCoreApplication::translate("ListSteps", "Undo %1").arg(text);
}

QString RedoEntryText(const QString& text) {
    return text.isEmpty() ? QCoreApplication::translate("ListSteps", "Redo")
                          : QCoreApplication::translate("ListSteps", "Redo %1").arg(text);
}
