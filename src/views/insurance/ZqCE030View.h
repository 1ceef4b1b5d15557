#pragma once
// The donation receipt input screen: one receipt per page, the donation kind with the law article its
// choice shows (an article of its own for the last kind), the receiving body's name and address, and
// two buttons that copy the kind or the body from the previous receipt (on the first page, from the
// last receipt of the previous contractor).
#include <initializer_list>

#include "views/framework/ZqIInputView.h"

class ZqCE030View : public ZqIInputView {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 151;
    static constexpr int kMarkerId = 1198;

    ZqCE030View();

    void InitView(int index) override;

  protected:
    void PrepareControls() override;
    void OnPageFilled(const DataKeyMap& record) override;
    void OnPageCleared() override;

  private:
    // The last receipt of the contractor before the selected one; false (out empty) when there is none.
    bool getBeforeContractorLastData(DataKeyMap& out);
    // The receipt the copy buttons copy from; false when the first page has no receipt holding `needed`.
    bool CopySource(DataKeyMap& source, std::initializer_list<DATA_KEY> needed);
    void OnCbnSelchangeE030KifuType();
    void OnBnClickedBE030CopyKifuType();
    void OnBnClickedBE030CopyDantai();

    DataKeyMap m_BeforeContractorLastData;
};
