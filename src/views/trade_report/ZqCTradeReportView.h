#pragma once
// The input screen of the annual trade report of a 特定口座, one design for both form editions:
// a report of one holder spans up to 50 pages; each page holds the holder's items, the annual
// transfer amounts and remarks typed on the screen, and three tab bars of pages (transfers,
// dividend deliveries, dividend amounts). The holder items, the annual amounts and the dividend
// amounts are common to the pages: typed while the report has one page, locked from the second on,
// copied from a completed page into every other page that differs, and taken from page 1 when
// another page is shown. The account kinds (保管, 信用, 配当等) and the withholding choice (有/無)
// decide which amounts apply; amounts that stop applying are emptied.
//
// A page is completed (its items gathered, amounts trimmed for the check and normalised for
// storage, checked, stored, the changed pages stored and converted) before any move to another
// page; the add button that makes a one-page report two asks first (message 51). A failed check is
// shown on the screen's field or, for an item of a tab page, after that page's tab is chosen.
#include <array>
#include <optional>
#include <string>

#include "utility/ErrorInfo.h"
#include "views/framework/ZqIInputView.h"
#include "views/trade_report/TradeReportEdition.h"

class ZqCTradeReportView : public ZqIInputView {
    Q_OBJECT
  public:
    // Messages the screen posts itself to show an error on a tab page (wParam the page).
    static constexpr unsigned WM_TRANSFER_PAGE_ERROR = 0x8000 + 11;
    static constexpr unsigned WM_DELIVERY_PAGE_ERROR = 0x8000 + 12;
    static constexpr unsigned WM_DIVIDEND_PAGE_ERROR = 0x8000 + 13;
    static constexpr int kPageLimit = 50;

    void InitView(int index) override;
    void ResetState() override;

    const TradeReportEdition& Edition() const { return m_Edition; }
    // The tab bars' pages: 0 transfers, 1 deliveries, 2 dividend amounts.
    ZqCTradeTabGroup& Tabs(int group) { return m_Tabs.at(static_cast<std::size_t>(group)); }
    // The holder key of the last completed page (or of page 1 when shown); empty for none.
    const std::string& HolderKey() const { return m_HolderKey; }

  protected:
    explicit ZqCTradeReportView(TradeReportEdition edition);

    bool Complete(int confirmCase) override;
    void PrepareControls() override;
    void OnRecordRead(DataKeyMap& record) override;
    void OnPageFilled(const DataKeyMap& record) override;
    void ClearItem(const ScreenItemDef& row) override;
    void OnPageCleared() override;
    void LoadItem(const ScreenItemDef& row, const std::string& stored) override;
    void GatherItem(const ScreenItemDef& row, DataKeyMap& items) const override;
    int PageFocus(int page) const override;
    int TabJumpTarget(int from, bool backwards) const override;
    bool TabIntoWidget(int from, bool backwards) override;
    void OnPageDeleted(int remaining) override;
    // Opened from the creation list only.
    int CompleteTarget() const override { return kCreationList; }

  private:
    int Id(TradeControl control) const { return m_Edition.id(control); }
    bool Single() const;
    bool Withheld() const { return m_Gensen == 0; }
    bool Ticked(TradeControl box) const { return isChecked(Id(box)); }

    void ShowHeader();
    void ClearCommonCache();
    void CopyCommonItemsFromFirstPage(DataKeyMap& record);
    bool CopyCommonItems(const DataKeyMap& from, DataKeyMap& to) const;
    DataKeyMap GatherPage();
    void PrepareAmounts(DataKeyMap& items, bool trim) const;
    void StoreAndPropagate(const DataKeyMap& items);

    void UpdateEnabling();
    void EnableHolderFields(bool enable);
    void EnableAccountKinds(bool enable);
    void EmptyGroup(std::initializer_list<TradeControl> fields);
    void OnBnClickedAccountKind();
    void OnBnClickedWithheld();
    void OnBnClickedNotWithheld();

    std::optional<long long> AmountOf(TradeControl field) const;
    void RecalcTransferTotals(bool listed);
    void ShowGrandTotals(std::optional<long long> x, std::optional<long long> y);
    void ShowRecordTotals(const DataKeyMap& record);
    void ShowAmount(TradeControl field, std::optional<long long> value);

    void ShowInputError(const ErrorInfo& error);
    void OnChildPageError(int group, int page);
    void OnFocusControlMessage(unsigned templateId, long long lParam);

    TradeReportEdition m_Edition;
    std::array<ZqCTradeTabGroup, 3> m_Tabs;
    int m_Gensen = -1;  // 0 有, 1 無, -1 none: the choice the screen acts on
    std::string m_HolderKey;
    DataKeyMap m_CommonItems;
    ErrorInfo m_PendingError;
};
