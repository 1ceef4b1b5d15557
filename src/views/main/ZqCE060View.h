#pragma once
// The CSV error list: how many errors the conversion found and the first 20 of them; "CSV出力"
// saves every one, "メイン画面へ戻る" discards the run, and after a trade report converted with
// warnings only "署名付与へ進む" goes on to signing.
#include "views/framework/ZqCView.h"

class ZqCE060View : public ZqCView {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 136;
    static constexpr int kMarkerId = 1203;

    ZqCE060View();

    void InitView(int index) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillList();
    // "署名付与へ進む" only after warnings, and the button row placed under the list.
    void LayOutButtons();
    void PlaceButtons();
    void OnBnClickedBE060Save();
    void OnBnClickedBE060Back();
    void OnBnClickedBE060Sign();
};
