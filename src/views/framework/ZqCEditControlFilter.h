#pragma once
// The filter behind SubclassEditControl: it sits in front of a free-text field and turns every
// paste into a replacement of the whole text by the pasted text without line breaks.
#include <QObject>
#include <QString>

class QWidget;

class ZqCEditControlFilter : public QObject {
    Q_OBJECT
  public:
    static constexpr int kMaxChars = 100;

    // The filter lives as long as the field. A field filtered twice behaves as filtered once.
    static void Install(QWidget* edit);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit ZqCEditControlFilter(QWidget* edit);
    bool showContextMenu(const QPoint& globalPos);
    // Replaces the field's text; false, with the field untouched, when there is no text to paste.
    bool pasteWithoutLineBreaks(const QString& pasted);

    QWidget* m_edit;
};
