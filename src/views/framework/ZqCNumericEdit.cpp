/*
 * Filters typing in the number edit in two stages: OnChar lets only digits and the minus sign
 * reach IsValidChar, which weighs them against the current text and selection, and fits then
 * checks the character limit. Ctrl shortcuts are caught in keyPressEvent before the base class
 * sees the key. The free functions trim CP932 text one whole character at a time and bring integer
 * texts to one form.
 */
#include "views/framework/ZqCNumericEdit.h"

#include <QKeyEvent>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/Cp932.h"
#include "utility/ZqCMsgDic.h"
#include "views/framework/ErrorBox.h"

namespace {

// "半角数字以外が使用されています。半角数字を使用してください。"
constexpr int kNotHalfWidthDigits = 92;

}  // namespace

ZqCNumericEdit::ZqCNumericEdit(QWidget* parent) : NumberLineEdit(parent) {}

void ZqCNumericEdit::SetLimit(int textLimit, bool allowMinus) {
    m_AllowMinus = allowMinus;
    // The sign rule is always replaced; a limit of 0 or less leaves m_TextLimit as it was.
    if (textLimit > 0) m_TextLimit = textLimit;
}

bool ZqCNumericEdit::IsValidChar(unsigned ch) const {
    const bool digit = ch >= '0' && ch <= '9';
    if (ch == '-' && !m_AllowMinus) return false;
    if (ch != '-' && !digit) return false;

    const QString whole = text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
    if (ch == '-') {
        // One sign, and only in front.
        if (start != 0) return false;
        // A sign after the replaced part refuses a second one: on "-12" with the caret at 0 the
        // minus is refused, and with all three characters selected it is taken.
        return !whole.mid(end).contains(u'-');
    }
    // Digits are checked against the last sign in the current text: on "-5" a digit is refused
    // with the caret at 0 and taken at 1 or after.
    const int minus = whole.lastIndexOf(u'-');
    if (minus < 0) return true;
    if (!m_AllowMinus) return false;
    if (minus != 0) return false;
    // No digit goes in front of the sign.
    return end > 0;
}

void ZqCNumericEdit::keyPressEvent(QKeyEvent* event) {
    if (PreTranslateMessage(event)) {
        event->accept();
        return;
    }
    NumberLineEdit::keyPressEvent(event);
}

bool ZqCNumericEdit::takesTyped(QChar ch) const {
    // A typed character counts as one toward the limit: with limit 5 and "12345" holding a
    // two-character selection, 5 - 2 + 1 = 4 fits.
    return OnChar(ch.unicode()) && fits(1);
}

qsizetype ZqCNumericEdit::pasteRoom() const {
    // Without a limit -1 is returned; otherwise the characters left once the selection is gone,
    // never below 0.
    if (m_TextLimit <= 0) return -1;
    return std::max<qsizetype>(m_TextLimit - (text().size() - selectedText().size()), 0);
}

bool ZqCNumericEdit::PreTranslateMessage(const QKeyEvent* event) {
    // Any combination that includes Ctrl qualifies, so Ctrl+Shift+A also selects all; keys without
    // Ctrl go to the base class.
    if (!(event->modifiers() & Qt::ControlModifier)) return false;
    switch (event->key()) {
        case Qt::Key_A:
            selectAll();
            return true;
        case Qt::Key_C:
            copy();
            return true;
        case Qt::Key_V:
            pasteWhole();
            return true;
        case Qt::Key_X:
            if (!isReadOnly()) cut();
            return true;
        case Qt::Key_Z:
            undo();
            return true;
        default:
            return false;
    }
}

bool ZqCNumericEdit::OnChar(unsigned ch) const {
    if ((ch >= '0' && ch <= '9') || ch == '-') return IsValidChar(ch);
    return false;
}

bool ZqCNumericEdit::fits(qsizetype inserted) const {
    return m_TextLimit <= 0 || text().size() - selectedText().size() + inserted <= m_TextLimit;
}

void InstallNumberPasteNotice() {
    platform::NumberLineEdit::setRefusalNotice([](QWidget* edit) {
        ErrorInfo error;
        ZqCMsgDic::SetErrorInfo(0, std::string(), kNotHalfWidthDigits, {}, error);
        ShowErrorRecord(edit->window(), error);
    });
}

namespace {

std::size_t charLength(const std::string& text, std::size_t at) {
    // A lone lead byte at the end of the text counts as one byte.
    return platform::Cp932::isLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

// White space as the system classes it, in CP932: tab to carriage return, the blank, and the
// full-width blank (U+3000), the only double-byte character the system counts as space.
bool isSpaceAt(const std::string& text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte >= '\t' && byte <= '\r') || byte == ' ') return true;
    return byte == 0x81 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) == 0x40;
}

}  // namespace

void GetTrimmedText(const QLineEdit* edit, std::string& out) {
    // The controls refuse what CP932 cannot hold, so a text that will not convert is a fault.
    std::optional<std::string> text = platform::Cp932::fromQString(edit->text());
    if (!text) throw std::runtime_error("SYSTEMERROR: edit text without a CP932 form");
    out = TrimString(*text);
}

std::string TrimString(const std::string& text) {
    // The copy through c_str() ends at the first NUL byte, so nothing after one is trimmed or
    // returned.
    const std::string whole(text.c_str());
    // Walk whole characters, so that a trail byte is never taken for a blank.
    std::size_t first = whole.size();
    std::size_t last = 0;
    for (std::size_t at = 0, length = 0; at < whole.size(); at += length) {
        length = charLength(whole, at);
        if (!isSpaceAt(whole, at)) {
            first = std::min(first, at);
            // For "  12" followed by a full-width blank, first = 2 and last = 4, giving "12"; an
            // all-blank text leaves first >= last and gives an empty string.
            last = at + length;
        }
    }
    return first < last ? whole.substr(first, last - first) : std::string();
}

std::string NormalizeNumber(const std::string& text) {
    const std::size_t n = text.size();
    if (n == 0) return {};
    // Any character besides signs and digits returns the text as it was.
    if (text.find_first_not_of("-+0123456789") != std::string::npos) return text;

    const std::size_t plus = text.rfind('+');
    const std::size_t minus = text.rfind('-');
    // A sign stands alone and in front, or the text is not a number.
    if (plus != std::string::npos && (plus != 0 || n == 1)) return text;
    if (minus != std::string::npos && (minus != 0 || n == 1)) return text;

    const bool negative = minus == 0;
    const std::string digits = plus == 0 || negative ? text.substr(1) : text;
    const std::size_t significant = digits.find_first_of("123456789");
    // Only zeros after the sign give "0", so "-000" becomes "0"; otherwise leading zeros drop, so
    // "+007" gives "7" and "-0040" gives "-40".
    if (significant == std::string::npos) return "0";
    return (negative ? "-" : "") + digits.substr(significant);
}
