#include "platform/LineEditFilter.h"

#include <QLineEdit>
#include <algorithm>

namespace platform {

LineEditFilter::LineEditFilter(QLineEdit* edit, TextInputRules::Field field)
    : QObject(edit), m_edit(edit), m_field(field), m_accepted(edit->text()) {
    // textEdited (user edits only) comes before textChanged (every change), so the text remembered
    // is always what the control holds once the user's edit has been filtered.
    connect(edit, &QLineEdit::textEdited, this, &LineEditFilter::onEdited);
    connect(edit, &QLineEdit::textChanged, this, [this] { m_accepted = m_edit->text(); });
}

void LineEditFilter::onEdited() {
    // The control's text now, not the signal's: a views class may already have rewritten it.
    const QString text = m_edit->text();
    if (m_edit->isReadOnly()) {
        // Whatever reached a read-only field (an input method's commit does) is taken back.
        m_edit->setText(m_accepted);
        return;
    }
    // The user's insertion is what lies between the common head and tail of the old and new text.
    const QString& old = m_accepted;
    qsizetype head = 0;
    const qsizetype shorter = std::min(old.size(), text.size());
    while (head < shorter && old[head] == text[head]) ++head;
    if (head > 0 && text[head - 1].isHighSurrogate()) --head;
    qsizetype tail = 0;
    while (tail < shorter - head && old[old.size() - 1 - tail] == text[text.size() - 1 - tail]) ++tail;
    if (tail > 0 && text[text.size() - tail].isLowSurrogate()) --tail;

    const QString inserted = text.mid(head, text.size() - head - tail);
    int budget = -1;
    if (m_limit > 0) {
        const QString kept = old.left(head) + old.right(tail);
        budget = std::max(0, m_limit - TextInputRules::byteLength(kept, m_field));
    }
    const QString admitted = TextInputRules::admit(inserted, budget, m_field);
    if (admitted == inserted) return;
    m_edit->setText(text.left(head) + admitted + text.right(tail));
    m_edit->setCursorPosition(static_cast<int>(head + admitted.size()));
}

}  // namespace platform
