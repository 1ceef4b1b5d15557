#pragma once
// The multi-line edit of forms: typing, pasting, dropping and input-method commits keep the CP932
// byte limit (a line break counts as CR LF) and refuse characters CP932 cannot hold.
#include <QPlainTextEdit>

namespace platform {

class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit MultiLineEdit(QWidget* parent);

    void setLimit(int bytes) { m_limit = bytes; }
    int limit() const { return m_limit; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // What of `typed` fits in place of the current selection.
    QString admit(const QString& typed) const;

    int m_limit = 0;
};

}  // namespace platform
