#pragma once
// What the tab pages of the trade report share in both form editions: a page shows one column of a
// block of report keys (the p-th transfer, the p-th delivery, the p-th kind of dividend amount), its
// number fields take digits and, where allowed, one leading minus, its dates are an era list from
// 平成 with a blank item first and three two-digit edits, and a whole page can be switched on or off.
//
// How a date's era is stored depends on the edition:
// - second edition: the era's number under the row's key ("0" for the blank item, "" when nothing is
//   chosen) and its name under the row's name key;
// - first edition: the era's name under the row's key, its number under a key of its own ("" without
//   a name; a row without a control, found but marking nothing) and an era-year code, the number
//   followed by the year in two digits ("403"), under a key that no field shows.
// A stored era the list does not hold selects the blank item, so that a page never keeps the era of
// the report shown before.
#include <string>
#include <vector>

#include "views/framework/ZqCTabPage.h"

class ZqCTradeTabPage : public ZqCTabPage {
  public:
    enum Edition { FIRST_EDITION, SECOND_EDITION };
    // Row kinds of the trade pages beyond the base's.
    enum TradeItemKind { ERA_NUMBER = 5, TOTAL = 6, AMOUNT = 7 };
    // Input modes the fields set when they take the focus.
    static constexpr int kImeOff = 0;
    static constexpr int kImeHiragana = 1;

    // The page's place under its tab bar, which is also the column of keys it shows.
    int PageIndex() const { return Column(); }
    Edition GetEdition() const { return m_Edition; }

    // A first-edition date: its era list and year edit, and its era-number and era-year-code keys
    // in column 0.
    struct EraDate {
        int combo;
        int year;
        DATA_KEY numberKey;
        DATA_KEY codeKey;
    };
    // A number field: its limit in characters and whether a leading minus may be typed.
    struct NumberField {
        int control;
        int limit;
        bool allowMinus;
    };

    // The screen's five flags (保管, 信用, 配当等 ticked, 有 chosen, at most one report): the page's
    // share of the account rules. A transfer page follows none.
    virtual void ApplyInputState(const std::vector<int>& /*flags*/) {}

    // Makers of the control rows of number fields and era lists.
    static QWidget* MakeNumberEdit(QWidget* parent);
    static QWidget* MakeEraList(QWidget* parent);

  protected:
    ZqCTradeTabPage(int templateId, const char* className, Edition edition, int pageIndex, int pages,
                    int stride, const std::vector<platform::ControlRow>& controls,
                    std::vector<PageItem> items, std::vector<EraDate> dates,
                    const std::vector<NumberField>& numbers, int first, int last);

    void LoadItem(const PageItem& item, const std::string& value, const DataKeyMap& record) override;
    void GatherItem(const PageItem& item, DataKeyMap& items) const override;

    // A delivery page: on while 配当等 is ticked and 有 chosen (flags 2 and 3 of the screen's five);
    // acts only when that differs from the state of its first field, and nothing with fewer than
    // four flags.
    // Switched off, every field is emptied (era lists on their blank item) and disabled.
    void ApplyDeliveryState(const std::vector<int>& flags);

  private:
    const EraDate* DateOf(int combo) const;
    void LoadEra(const PageItem& item, const std::string& value);
    void GatherEra(const PageItem& item, DataKeyMap& items) const;

    Edition m_Edition;
    int m_Stride;
    std::vector<EraDate> m_Dates;
};
