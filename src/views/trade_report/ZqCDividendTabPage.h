#pragma once
// A dividend-amount page of either edition: one column (a kind of amount) of the table whose rows are
// ④ to ⑧ with their total ⑨, ⑩ to ⑭ with their total ⑮, and ⑯ to ⑲. A page shows only the cells of
// its column: a lacking cell's control is hidden and disabled, its labels hidden and its frame reads
// " -----". Leaving an amount recomputes its total and the net amount (⑰ = ⑨ + ⑮ - ⑯, never below
// 0, where the page has ⑯; ⑲ = ⑨ + ⑮ - ⑱ where it has ⑱); the "外" amounts have totals of their own.
//
// The second edition shows the totals as stored; the first computes them when the page is filled
// and marks no total when an error names one.
#include <array>
#include <vector>

#include "views/trade_report/ZqCTradeTabPage.h"

class ZqCDividendTabPage : public ZqCTradeTabPage {
  public:
    static constexpr int kMaxPages = 6;
    // The sum an amount goes into, or the one a total shows.
    enum Group { LISTED, OTHER, LISTED_OUTER, OTHER_OUTER, TRANSFER_LOSS, NET_AMOUNT, TAX_PAID, REFUND };

    // One cell of the table: a row, or a "外" amount standing right of its row.
    struct Cell {
        const char* caption;  // the row's label (UTF-8); nullptr for a "外" cell
        int control;
        int kind;  // AMOUNT or TOTAL
        int group;
        std::array<DATA_KEY, kMaxPages> keys;  // the stored key on each page, 0 where the column lacks it
        int frame;                             // the static framing the cell, 0 for none
        std::vector<int> labels;               // "外" before (a "外" cell) and "円" after
        unsigned hiddenOn = 0;                 // pages (bit p) that store the cell but do not show it
        const char* heading = nullptr;         // a heading drawn above the row
    };
    struct Layout {
        const char* className;
        int templateId;
        int pages;
        int titleControl;  // the static beside "種類" that names the page's column
        std::array<const char*, kMaxPages> titles;
        std::vector<Cell> cells;  // in the order they are drawn, which is the tab order
    };

    // Five flags of the screen: 保管, 信用, 配当等 ticked, 有 chosen, at most one report. Amounts are on
    // with 配当等 and 有 and enabled only with a single report; ⑯ also needs 保管 or 信用 and is emptied
    // without them. A page switched off is emptied, totals included. Nothing with fewer than five.
    void ApplyInputState(const std::vector<int>& flags) override;

  protected:
    ZqCDividendTabPage(const Layout& layout, Edition edition, int pageIndex);

    DATA_KEY KeyOf(const PageItem& item, int column) const override;
    void LoadItem(const PageItem& item, const std::string& value, const DataKeyMap& record) override;
    void GatherItem(const PageItem& item, DataKeyMap& items) const override;
    void ItemsLoaded(const DataKeyMap& record) override;
    int MarkedControl(const PageItem& item) const override;
    int FirstField() const override;
    int LastField() const override;

  private:
    const Cell& CellOf(const PageItem& item) const;
    bool Shows(const Cell& cell) const;
    const Cell* ShownCell(int kind, int group) const;
    void RecalcTotal(int group);
    void RecalcNet();

    const Layout& m_Layout;
};
