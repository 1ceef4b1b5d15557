/*
 * Keeps what the user puts into the multi-line edit within its CP932 byte limit, whether it comes
 * as a key, an input-method commit, a paste or a drop. Each of these passes through admit, which
 * measures the room left once the current selection is replaced and lets TextInputRules cut the
 * text to fit. When the admitted text equals what arrived, Qt's own handler runs unchanged;
 * otherwise only the admitted part goes in.
 */
#include "platform/MultiLineEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <algorithm>

#include "platform/TextInputRules.h"

namespace platform {
namespace {

constexpr auto kField = TextInputRules::Field::MultiLine;

}  // namespace

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
}

QString MultiLineEdit::admit(const QString& typed) const {
    // -1 means no limit, for a limit of 0 or below; e.g. limit 10, text 8 bytes with 2 selected:
    // used 6, budget 4.
    int budget = -1;
    if (m_limit > 0) {
        const int used = TextInputRules::byteLength(toPlainText(), kField) -
                         TextInputRules::byteLength(textCursor().selection().toPlainText(), kField);
        // Text set by the program may already exceed the limit; the clamp then leaves a budget of
        // 0 rather than a negative one, which would mean no limit.
        budget = std::max(0, m_limit - used);
    }
    return TextInputRules::admit(typed, budget, kField);
}

void MultiLineEdit::keyPressEvent(QKeyEvent* event) {
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Return and Enter are judged as the "\n" the field stores, so admit counts the break as two
    // bytes.
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Shortcuts, non-printing keys and read-only fields reach Qt untouched, so editing keys and
    // Ctrl combinations keep working.
    if (isReadOnly() || shortcut || typed.isEmpty() || (!lineBreak && !typed.front().isPrint())) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const QString admitted = admit(typed);
    if (admitted == typed) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // The key is accepted even when nothing fits, so Qt never inserts the refused text itself.
    if (!admitted.isEmpty()) insertPlainText(admitted);
    event->accept();
}

void MultiLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    const QString admitted = commit.isEmpty() || isReadOnly() ? commit : admit(commit);
    if (admitted == commit) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // Only the commit string is cut; the preedit text and its attributes pass on unchanged.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(admitted, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
    event->accept();
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source || !source->hasText()) return;
    QString text = source->text();
    // CR LF and lone CR become "\n", so each break is counted once, as two bytes.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QString admitted = admit(text);
    if (!admitted.isEmpty()) insertPlainText(admitted);
}

}  // namespace platform
