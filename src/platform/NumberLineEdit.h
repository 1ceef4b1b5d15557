#pragma once
// The one-line edit of number fields. What the user types is filtered character by character: ASCII
// digits unless a subclass says otherwise, or, for an amount field that takes any text typed, by the
// form's rules alone. What the user pastes (Ctrl+V, Shift+Insert, the menu, the middle button) is not
// filtered: it goes in whole, in place of the selection, so that the field's check judges exactly what
// was pasted, or, when it holds a character the program cannot keep in a one-line field, it does not
// go in at all and the refusal notice is given. A paste is never turned into another number by
// dropping characters. Text set by the program passes untouched.
#include <QClipboard>
#include <QLineEdit>
#include <functional>

namespace platform {

class NumberLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    // Tells the user that a paste into `edit` was refused; installed once by the layer that owns the
    // messages. Until then a refused paste changes nothing and says nothing.
    using RefusalNotice = std::function<void(QWidget* edit)>;
    static void setRefusalNotice(RefusalNotice notice);

    enum class Typing { Digits, AnyText };
    explicit NumberLineEdit(QWidget* parent = nullptr, Typing typing = Typing::Digits);
    // The maker of a form's row for an amount field that takes any text typed (an Edit row).
    static QWidget* makeAnyText(QWidget* parent);

    // Pastes the clipboard's (or the selection's) text as described above.
    void pasteWhole(QClipboard::Mode mode = QClipboard::Clipboard);

  protected:
    // Whether a typed character goes in at the current selection.
    virtual bool takesTyped(QChar ch) const;
    // How many characters a paste may bring in place of the selection; negative: no limit of its own
    // (the form's byte limit still applies).
    virtual qsizetype pasteRoom() const { return -1; }

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Typing m_typing;
};

}  // namespace platform
