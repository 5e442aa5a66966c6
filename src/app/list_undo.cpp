#include "app/list_undo.h"

#include "app/list_step_names.h"

#include <QAction>
#include <QUndoCommand>
#include <QWidget>

// One step on the stack. The change has happened when it is pushed: the push's redo() does
// nothing, every later one makes the change again.
class TListStep : public QUndoCommand {
public:
    TListStep(TListUndo& owner, TListEditPtr edit, const QString& text)
        : m_owner(owner), m_edit(std::move(edit)) {
        // QUndoCommand takes a line break as the end of the text the menu shows.
        QString line = text;
        line.replace(u'\n', u' ');
        setText(line);
    }
    void undo() override {
        if (!m_edit->undo(m_owner.m_list))
            m_owner.m_failed = true;
    }
    void redo() override {
        if (m_pushed) {
            m_pushed = false;
            return;
        }
        if (!m_edit->redo(m_owner.m_list))
            m_owner.m_failed = true;
    }

private:
    TListUndo& m_owner;
    TListEditPtr m_edit;
    bool m_pushed = true;
};

namespace {

// A name shown in a menu entry: "&" is a mark for the entry's key there.
QString EntryText(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace

TListUndo::TListUndo(TWaypointList& list, QAction* undoCmd, QAction* redoCmd, QWidget* keys,
                     QObject* parent)
    : QObject(parent), m_list(list), m_undoCmd(undoCmd), m_redoCmd(redoCmd) {
    m_stack.setUndoLimit(kUndoLimit);
    m_undoCmd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redoCmd->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* a : {m_undoCmd, m_redoCmd}) {
        a->setShortcutContext(Qt::WindowShortcut);
        keys->addAction(a);
    }
    connect(m_undoCmd, &QAction::triggered, this, &TListUndo::undo);
    connect(m_redoCmd, &QAction::triggered, this, &TListUndo::redo);
    connect(&m_stack, &QUndoStack::indexChanged, this, &TListUndo::showTexts);
    connect(&m_stack, &QUndoStack::cleanChanged, this, &TListUndo::showTexts);
    showTexts();
}

TListUndo::~TListUndo() = default;

void TListUndo::push(TListEditPtr edit, const QString& text) {
    if (!edit)
        return;
    const QString name = text.isEmpty() ? edit->text() : text;
    m_stack.push(new TListStep(*this, std::move(edit), name));
    showTexts();
}

void TListUndo::undo() {
    if (!m_stack.canUndo())
        return;
    m_failed = false;
    m_stack.undo();
    if (m_failed)
        m_stack.clear();
    showTexts();
    Q_EMIT listRestored();
}

void TListUndo::redo() {
    if (!m_stack.canRedo())
        return;
    m_failed = false;
    m_stack.redo();
    if (m_failed)
        m_stack.clear();
    showTexts();
    Q_EMIT listRestored();
}

void TListUndo::clear() {
    m_stack.clear();
    showTexts();
}

void TListUndo::showTexts() {
    m_undoCmd->setText(UndoEntryText(EntryText(m_stack.undoText())));
    m_undoCmd->setEnabled(m_stack.canUndo());
    m_redoCmd->setText(RedoEntryText(EntryText(m_stack.redoText())));
    m_redoCmd->setEnabled(m_stack.canRedo());
}
