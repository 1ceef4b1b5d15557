/*
 * Replaces an edit's own paste: the filter, owned by the field, consumes every Paste key press and
 * rebuilds the field's text itself. The byte limit comes from the nearest form that holds the
 * field, and the result is cut by the platform's text rules.
 */
#include "views/framework/ZqCSelectionPasteFilter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "platform/Form.h"
#include "platform/TextInputRules.h"

namespace {

using platform::TextInputRules;

// The nearest enclosing Form decides: a field it has no id for, or no form at all, gives 0, which
// replaceSelection passes on as -1.
int byteLimitOf(QWidget* edit) {
    for (QWidget* parent = edit->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* form = qobject_cast<platform::Form*>(parent)) {
            const int id = form->idOf(edit);
            return id ? form->limit(id) : 0;
        }
    }
    return 0;
}

QString clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    QString text = data && data->hasText() ? data->text() : QString();
    text.remove(QChar(u'\n'));
    text.remove(QChar(u'\r'));
    return text;
}

// The field's text with `pasted` in place of [start, end), cut at `limit` bytes; the caret stands
// after the pasted part, or at the end of what was kept.
struct Pasted {
    QString text;
    int caret;
};
Pasted replaceSelection(const QString& text, int start, int end, const QString& pasted, int limit,
                        TextInputRules::Field field) {
    const QString head = text.left(start) + pasted;
    const QString whole = head + text.mid(end);
    const QString kept = TextInputRules::admit(whole, limit > 0 ? limit : -1, field);
    // For "abcd" with [1, 3) selected and "XYZ" pasted, head is "aXYZ"; if the rules keep only
    // "aXY", the caret stands at 3.
    return {kept, static_cast<int>(std::min(head.size(), kept.size()))};
}

}  // namespace

void ZqCSelectionPasteFilter::Install(QWidget* edit) {
    if (edit) edit->installEventFilter(new ZqCSelectionPasteFilter(edit));
}

ZqCSelectionPasteFilter::ZqCSelectionPasteFilter(QWidget* edit) : QObject(edit), m_edit(edit) {}

bool ZqCSelectionPasteFilter::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return false;
    // The key is consumed even on a disabled field, so the edit's own paste never runs.
    if (m_edit->isEnabled()) paste();
    return true;
}

void ZqCSelectionPasteFilter::paste() {
    const QString clip = clipboardText();
    const int limit = byteLimitOf(m_edit);
    if (auto* text = qobject_cast<QPlainTextEdit*>(m_edit)) {
        if (text->isReadOnly()) return;
        QTextCursor cursor = text->textCursor();
        const Pasted result =
            replaceSelection(text->toPlainText(), cursor.selectionStart(), cursor.selectionEnd(), clip, limit,
                             TextInputRules::Field::MultiLine);
        text->setPlainText(result.text);
        // setPlainText replaces the whole document, so the cursor is fetched anew before the caret
        // is placed.
        cursor = text->textCursor();
        cursor.setPosition(result.caret);
        text->setTextCursor(cursor);
        text->ensureCursorVisible();
    } else if (auto* line = qobject_cast<QLineEdit*>(m_edit)) {
        if (line->isReadOnly()) return;
        const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        // Without a selection, start and end meet and the clipboard text is inserted at the caret.
        const int end = line->hasSelectedText() ? line->selectionEnd() : start;
        const Pasted result =
            replaceSelection(line->text(), start, end, clip, limit, TextInputRules::Field::SingleLine);
        line->setText(result.text);
        line->setCursorPosition(result.caret);
    }
}
