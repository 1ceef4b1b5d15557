#pragma once
// The edit of amount and number fields: the user types decimal digits and, where allowed, one minus
// sign in front; the Ctrl shortcuts for select-all, copy, paste, cut and undo are its own. Pasted
// text goes in whole or is refused whole, as in every number field (platform::NumberLineEdit); text
// set by the program is not filtered. The same unit holds the text utilities with which the input
// screens gather and tidy their values (CP932 in and out).
#include <string>

#include "platform/NumberLineEdit.h"

class QKeyEvent;
class QLineEdit;

class ZqCNumericEdit : public platform::NumberLineEdit {
    Q_OBJECT
  public:
    explicit ZqCNumericEdit(QWidget* parent = nullptr);

    // A limit of 0 or less keeps the one the control has; the limit counts characters, applies to
    // typing and pasting and never cuts text already there.
    void SetLimit(int textLimit, bool allowMinus);
    // Whether a typed digit or minus sign may go in at the current selection.
    bool IsValidChar(unsigned ch) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool takesTyped(QChar ch) const override;
    qsizetype pasteRoom() const override;

  private:
    bool PreTranslateMessage(const QKeyEvent* event);
    // Whether a typed character goes on to the control.
    bool OnChar(unsigned ch) const;
    bool fits(qsizetype inserted) const;

    bool m_AllowMinus = true;
    int m_TextLimit = 0;  // 0: the control's own
};

// The edit's text without leading and trailing white space (tab, line feed, vertical tab, form feed,
// carriage return, blank and the full-width blank).
void GetTrimmedText(const QLineEdit* edit, std::string& out);
std::string TrimString(const std::string& text);
// An integer text in canonical form (no plus sign, no leading zeros, "0" for zero); any other text
// comes back unchanged.
std::string NormalizeNumber(const std::string& text);

// Shows the refusal of a paste into any number field: message 92 (not half-width digits) in the
// error box owned by the field's window. Installed once at start.
void InstallNumberPasteNotice();
