#include "platform/NumberLineEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "platform/Form.h"
#include "platform/TextInputRules.h"

namespace platform {
namespace {

NumberLineEdit::RefusalNotice& refusalNotice() {
    static NumberLineEdit::RefusalNotice notice;
    return notice;
}

// The standard menu names its Paste by object name; its caption ends with the paste key in any language.
bool isPasteAction(const QAction* action) {
    static const QString pasteKey =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    return action->objectName() == QLatin1String("edit-paste") || action->text().endsWith(pasteKey);
}

}  // namespace

void NumberLineEdit::setRefusalNotice(RefusalNotice notice) {
    refusalNotice() = std::move(notice);
}

NumberLineEdit::NumberLineEdit(QWidget* parent, Typing typing) : QLineEdit(parent), m_typing(typing) {
    // Like the edit it stands for, it takes no dropped text: every way in is typing or a paste.
    setAcceptDrops(false);
}

QWidget* NumberLineEdit::makeAnyText(QWidget* parent) {
    return new NumberLineEdit(parent, Typing::AnyText);
}

void NumberLineEdit::pasteWhole(QClipboard::Mode mode) {
    if (isReadOnly() || !isEnabled()) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (mode == QClipboard::Selection && !clipboard->supportsSelection()) return;
    QString pasted = clipboard->text(mode);
    // A value copied from a table or a line brings its line end along; that is no part of the number.
    while (pasted.endsWith(u'\n') || pasted.endsWith(u'\r')) pasted.chop(1);
    if (pasted.isEmpty()) return;
    if (TextInputRules::admit(pasted, -1, TextInputRules::Field::SingleLine) != pasted) {
        runGuarded({"NumberLineEdit::pasteWhole", __FILE__, __LINE__}, [this] {
            if (const RefusalNotice& notice = refusalNotice()) notice(this);
        });
        return;
    }
    const qsizetype room = pasteRoom();
    if (room >= 0) pasted.truncate(room);
    if (!pasted.isEmpty()) insert(pasted);
}

bool NumberLineEdit::takesTyped(QChar ch) const {
    return ch >= u'0' && ch <= u'9';
}

void NumberLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteWhole();
        event->accept();
        return;
    }
    // Keys that type no character (Backspace, Delete, arrows, Return) go to the control as keys.
    const QString typed = event->text();
    if (m_typing == Typing::AnyText || typed.isEmpty() || !typed.front().isPrint() || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typed.size() == 1) {
        if (takesTyped(typed.front())) {
            QLineEdit::keyPressEvent(event);
        } else {
            event->accept();
        }
        return;
    }
    for (QChar ch : typed)
        if (takesTyped(ch)) insert(QString(ch));
    event->accept();
}

// An input method's result is typed text too: each character passes the same filter.
void NumberLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (m_typing == Typing::AnyText || committed.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    for (QChar ch : committed)
        if (takesTyped(ch)) insert(QString(ch));
    event->accept();
}

void NumberLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (!isPasteAction(action)) continue;
        disconnect(action, nullptr, this, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteWhole(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void NumberLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteWhole(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace platform
