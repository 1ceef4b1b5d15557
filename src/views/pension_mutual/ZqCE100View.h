#pragma once
// The national-pension premium certificate screen: one certificate per page, its 19 items, the
// special-case rule of item 887 (the two fields that only a "該当" opens), the Tab jumps into an
// unanswered radio pair, and the two dialogs of the amounts per declared year and of the payment
// status, which store their own items into the certificate shown.
#include "views/pension_mutual/ZqCEraInputView.h"

class ZqCE100View : public ZqCEraInputView {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 2441;
    static constexpr int kMarkerId = 2793;
    static constexpr int kMainScreenId = 2439;

    ZqCE100View();

  protected:
    void PrepareControls() override;
    void OnPageFilled(const DataKeyMap& record) override;
    void ShowCommonItems(const DataKeyMap& common) override;
    int TabJumpTarget(int from, bool backwards) const override;

  private:
    void OnBnClickedRbE100TokureiGaitou();
    void OnBnClickedRbE100TokureiHigaitou();
    void EnableTokurei(bool enabled);

    // Message 63 has been asked since the page was shown or "該当" was last clicked.
    bool m_TokureiAsked = false;
};
