#pragma once
// The first window of a run: the user picks the kind of delivery file to create, which fixes the
// mode of the whole run. It ends only with Next after a choice (IDOK) or with a confirmed Close
// (IDCANCEL); Escape and Enter do nothing.
#include "platform/Dialog.h"

class ZqCA020Dlg : public platform::Dialog {
    Q_OBJECT
  public:
    ZqCA020Dlg();

    // The chosen mode, 0-5; -1 while nothing is chosen.
    int GetMode() const { return m_Mode; }

    void onCancel() override;

  private:
    void OnBnClickedModeRadio(int radioId, int mode);
    void OnBnClickedNext();
    bool PreTranslateKey(int qtKey, int controlId);
    void ShowRadioError(bool shown);

    int m_Mode = -1;
};
