#pragma once
// Keeps line breaks out of a free-text field whose paste goes where the caret is: Ctrl+V puts the
// clipboard's text, without its LF and then its CR characters, in place of the selection, cuts the
// field's whole text at its byte limit (at a whole character) and leaves the caret after the pasted
// part; an empty clipboard just removes the selection. A read-only or disabled field is never changed.
// Ctrl+C and Ctrl+A keep the field's own copy of the selection and select-all. For a QPlainTextEdit or
// QLineEdit of a form.
#include <QObject>

class QWidget;

class ZqCSelectionPasteFilter : public QObject {
    Q_OBJECT
  public:
    // The filter lives as long as the field.
    static void Install(QWidget* edit);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit ZqCSelectionPasteFilter(QWidget* edit);
    void paste();

    QWidget* m_edit;
};
