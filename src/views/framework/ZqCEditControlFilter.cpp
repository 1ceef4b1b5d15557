/*
 * Catches every way text can be pasted into a single-line or plain-text field (the paste key, the
 * menu's Paste, the middle button and a drop) and replaces the whole text with the pasted text.
 * That text has carriage returns and line feeds removed, is cut at kMaxChars characters, and then
 * goes through the input rules with the byte limit the field's form gives it. Return and Enter are
 * swallowed. Install puts one filter on the field, and on a scroll area's viewport as well. The
 * filter is the field's child, so it is deleted with the field.
 */
#include "views/framework/ZqCEditControlFilter.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <memory>

#include "platform/Form.h"
#include "platform/TextInputRules.h"

namespace {

// Dynamic property set on a field once it has a filter; Install checks it so that a second install
// adds nothing.
const char* const kFilteredProperty = "qxzLineBreakFilter";

QString clipboardText(QClipboard::Mode mode) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Where the system has no selection, the middle button pastes the clipboard instead.
    if (mode == QClipboard::Selection && !clipboard->supportsSelection()) mode = QClipboard::Clipboard;
    const QMimeData* data = clipboard->mimeData(mode);
    // An empty string when nothing textual is there, which pasteWithoutLineBreaks treats as
    // nothing to paste.
    return data && data->hasText() ? data->text() : QString();
}

// The edits' standard menus name their Paste only in part; every one shows the paste key after a tab.
bool isPasteAction(const QAction* action) {
    // Built once, for example "\tCtrl+V" where Paste is bound to Ctrl+V.
    static const QString pasteKey =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    return action->objectName() == QLatin1String("edit-paste") || action->text().endsWith(pasteKey);
}

// Searches up the parents and stops at the nearest platform::Form, even when that form has no id
// for the field; 0 means no limit was found.
int byteLimitOf(QWidget* edit) {
    for (QWidget* parent = edit->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* form = qobject_cast<platform::Form*>(parent)) {
            int id = form->idOf(edit);
            return id ? form->limit(id) : 0;
        }
    }
    return 0;
}

}  // namespace

void ZqCEditControlFilter::Install(QWidget* edit) {
    // A null field is ignored.
    if (!edit || edit->property(kFilteredProperty).toBool()) return;
    edit->setProperty(kFilteredProperty, true);
    auto* filter = new ZqCEditControlFilter(edit);
    edit->installEventFilter(filter);
    // A multi-line field gets its mouse, menu and drop events on its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(edit)) area->viewport()->installEventFilter(filter);
}

ZqCEditControlFilter::ZqCEditControlFilter(QWidget* edit) : QObject(edit), m_edit(edit) {}

// The watched object is not looked at because one filter serves both the field and its viewport;
// returning true keeps the event from the field.
bool ZqCEditControlFilter::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
            // Consumed even when the clipboard is empty, so the field's own paste never runs.
            if (key->matches(QKeySequence::Paste)) {
                pasteWithoutLineBreaks(clipboardText(QClipboard::Clipboard));
                return true;
            }
            return false;
        }
        case QEvent::ContextMenu:
            // False when the field is neither kind of edit, so the event goes on to the field.
            return showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            // The middle button pastes the selection where the system has one.
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton) return false;
            // Press and double click are consumed without action, so each click pastes once, on
            // release.
            if (event->type() == QEvent::MouseButtonRelease)
                pasteWithoutLineBreaks(clipboardText(QClipboard::Selection));
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QMimeData* data = drop->mimeData();
            // A drop that pasted nothing is ignored but still consumed, so the field never inserts
            // the dropped text itself.
            if (data && data->hasText() && pasteWithoutLineBreaks(data->text())) {
                drop->acceptProposedAction();
            } else {
                drop->ignore();
            }
            return true;
        }
        default:
            return false;
    }
}

bool ZqCEditControlFilter::showContextMenu(const QPoint& globalPos) {
    // The menu is deleted when this returns, after exec has closed it.
    std::unique_ptr<QMenu> menu;
    if (auto* line = qobject_cast<QLineEdit*>(m_edit)) {
        menu.reset(line->createStandardContextMenu());
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(m_edit)) {
        menu.reset(text->createStandardContextMenu(text->viewport()->mapFromGlobal(globalPos)));
    }
    if (!menu) return false;
    // The menu's own Paste would insert the text as it is; ours takes its place.
    for (QAction* action : menu->actions()) {
        if (!isPasteAction(action)) continue;
        // Drops every connection, including the standard one that inserts the text unchanged.
        action->disconnect();
        connect(action, &QAction::triggered, this,
                [this] { pasteWithoutLineBreaks(clipboardText(QClipboard::Clipboard)); });
    }
    menu->exec(globalPos);
    return true;
}

bool ZqCEditControlFilter::pasteWithoutLineBreaks(const QString& pasted) {
    if (pasted.isEmpty()) return false;
    QString kept;
    for (QChar unit : pasted) {
        // The cap counts kept UTF-16 units only; line breaks are skipped without counting, so
        // "a\r\nb" keeps "ab".
        if (kept.size() >= kMaxChars) break;
        if (unit != QChar(u'\r') && unit != QChar(u'\n')) kept.append(unit);
    }
    // The field's byte limit and the characters the program can hold apply as to any other paste.
    int limit = byteLimitOf(m_edit);
    // A limit of 0 from byteLimitOf is passed as -1.
    kept = platform::TextInputRules::admit(kept, limit > 0 ? limit : -1,
                                           platform::TextInputRules::Field::SingleLine);
    if (auto* line = qobject_cast<QLineEdit*>(m_edit)) {
        // The text is prepared first but never written into a read-only or disabled field.
        if (line->isReadOnly() || !line->isEnabled()) return false;
        // Replaces the whole text rather than inserting at the cursor, then puts the cursor after
        // it.
        line->setText(kept);
        line->setFocus(Qt::OtherFocusReason);
        line->setCursorPosition(static_cast<int>(kept.size()));
        return true;
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(m_edit)) {
        if (text->isReadOnly() || !text->isEnabled()) return false;
        text->setPlainText(kept);
        text->setFocus(Qt::OtherFocusReason);
        text->moveCursor(QTextCursor::End);
        return true;
    }
    return false;
}
