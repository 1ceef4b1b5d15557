#pragma once
// One dependant of four under a dependant tab bar of the salary slip: フリガナ, 氏名 and 区分. The
// mode says which tab bar the page serves and how 区分 is asked: 1 the deduction dependants before
// Reiwa 5 (a check box), 3 the deduction dependants from Reiwa 5 on (a list of overseas classes),
// 2 the dependants under 16 (a check box). The page shows one column of the mode's key map.
#include "utility/ErrorInfo.h"
#include "validator/ZqCDataValidatorSD00E090.h"
#include "views/framework/ZqCTabPage.h"

class ZqCE090_2Dlg : public ZqCTabPage {
  public:
    static constexpr int kTemplateId = 2438;
    enum Mode { DEPENDANT_CHECK = 1, UNDER16 = 2, DEPENDANT_CLASS = 3 };

    ZqCE090_2Dlg();

    // Sets the mode, its key map (modes 1 and 3: 821-832, mode 2: 836-847; any other keeps the map)
    // and the 区分 control it asks with.
    void SetMode(int mode);
    int Mode() const { return m_Mode; }
    // The keys of the four dependants the page serves, by column.
    const DependantRowTable& KeyMap() const { return *m_pKeyMap; }

    // The dependant shown (0-3).
    void SetDependantIndex(int column) { SetColumn(column); }
    // Marks and focuses the error's item when it lies in the shown column; otherwise the mark stays.
    void FocusErrorItem(const ErrorInfo& error);

  protected:
    // Rows hold the item number (1 フリガナ, 2 氏名, 3 区分); the key map gives its key by column.
    DATA_KEY KeyOf(const PageItem& item, int column) const override;
    bool ItemInUse(const PageItem& item) const override;
    // 区分: the check box "1"/"2" (only exactly "1" checks); the class list "00"-"04" or "".
    void LoadItem(const PageItem& item, const std::string& value, const DataKeyMap& record) override;
    void GatherItem(const PageItem& item, DataKeyMap& items) const override;
    int LastField() const override;
    platform::LPARAM TabOutParam() const override { return m_Mode; }

  private:
    void SetDependantMode(int mode);

    int m_Mode = 0;
    const DependantRowTable* m_pKeyMap;
};
