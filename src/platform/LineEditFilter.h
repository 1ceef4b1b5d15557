#pragma once
// Keeps what the user types, pastes, drops or commits through an input method into a one-line edit
// within the field's rules (TextInputRules); text the program sets passes untouched. It works on
// any QLineEdit, including the views' own edit classes, by watching the user's edits.
#include <QObject>
#include <QString>

#include "platform/TextInputRules.h"

class QLineEdit;

namespace platform {

class LineEditFilter : public QObject {
    Q_OBJECT
  public:
    LineEditFilter(QLineEdit* edit, TextInputRules::Field field);

    void setLimit(int bytes) { m_limit = bytes; }
    int limit() const { return m_limit; }

  private:
    void onEdited();

    QLineEdit* m_edit;
    TextInputRules::Field m_field;
    int m_limit = 0;
    QString m_accepted;  // the text before the user's edit
};

}  // namespace platform
