/*
 * Checks each edit a user makes in a line edit. If asked, it turns the text into capitals. If the
 * result is wider than the visible box, it puts back the last text the edit held. Only textEdited
 * starts the check, so setText calls pass unchecked. textChanged keeps m_accepted equal to the
 * edit's current text, including text the filter sets itself.
 */
#include "views/pension_mutual/ZqCBoxedTextFilter.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

ZqCBoxedTextFilter::ZqCBoxedTextFilter(QLineEdit* edit, bool upperCase)
    : QObject(edit), m_edit(edit), m_upperCase(upperCase), m_accepted(edit->text()) {
    connect(edit, &QLineEdit::textEdited, this, &ZqCBoxedTextFilter::OnEdited);
    // Also fires for program-set text, so restoring m_accepted later never brings back stale text.
    connect(edit, &QLineEdit::textChanged, this, [this] { m_accepted = m_edit->text(); });
}

bool ZqCBoxedTextFilter::Fits(const QString& text) const {
    QStyleOptionFrame option;
    option.initFrom(m_edit);
    option.lineWidth =
        m_edit->hasFrame() ? m_edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_edit) : 0;
    const QRect contents = m_edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_edit);
    const QMargins margins = m_edit->textMargins();
    // The line edit keeps a small horizontal margin of its own on each side of the text.
    const int width = contents.width() - margins.left() - margins.right() - 4;
    return m_edit->fontMetrics().horizontalAdvance(text) <= width;
}

void ZqCBoxedTextFilter::OnEdited() {
    QString text = m_edit->text();
    int cursor = m_edit->cursorPosition();
    if (m_upperCase) text = text.toUpper();
    if (!Fits(text)) {
        // Moves the cursor back by the number of characters the edit added. With "ABC" accepted
        // and two letters pasted at the end, the cursor goes from 5 to 3. A shrinking edit leaves
        // the cursor where it is.
        const int grown = static_cast<int>(text.size() - m_accepted.size());
        m_edit->setText(m_accepted);
        m_edit->setCursorPosition(std::max(0, cursor - std::max(grown, 0)));
        return;
    }
    // setText moves the cursor to the end, so the text is only replaced when capitals changed it,
    // and the cursor is then put back.
    if (text != m_edit->text()) {
        m_edit->setText(text);
        m_edit->setCursorPosition(cursor);
    }
}
