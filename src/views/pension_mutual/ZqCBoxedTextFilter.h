#pragma once
// A one-line edit whose text never runs past its box (it does not scroll): a user's edit that would
// not fit in the visible width, measured with the edit's own font, is taken back. Optionally the
// letters typed or pasted become capitals. Text set by the program passes untouched.
#include <QObject>
#include <QString>

class QLineEdit;

class ZqCBoxedTextFilter : public QObject {
    Q_OBJECT
  public:
    // Installed after the form's own filter of the edit, so that it sees the text that filter admitted.
    ZqCBoxedTextFilter(QLineEdit* edit, bool upperCase);

    // Whether `text` fits in the edit's visible width.
    bool Fits(const QString& text) const;

  private:
    void OnEdited();

    QLineEdit* m_edit;
    bool m_upperCase;
    QString m_accepted;
};
