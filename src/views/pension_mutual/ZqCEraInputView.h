#pragma once
// The paged input screen of the kinds whose main screen opens it directly (national pension, mutual
// aid): the shared input screen plus what both of these screens keep alike. Their rows may be radio
// pairs, era lists and a list whose first entry means nothing chosen; the tax year is echoed in a
// caption; the main screen's items are shown before any page (an item the main screen did not store
// reads as empty); the back-to-main button belongs to the kind's own main screen; and a detail dialog
// is opened on the certificate shown, without completing the page first.
#include <string>
#include <vector>

#include "views/framework/ZqIInputView.h"

class ZqCEraInputView : public ZqIInputView {
    Q_OBJECT
  public:
    // Row kinds beyond those of the shared screen.
    enum RowKind {
        ROW_RADIO_PAIR = INPUTKIND_RADIO_PAIR,  // the pair's two buttons: "1", "2", "" for none
        ROW_ERA = INPUTKIND_ERA,                // ZqCEraComboBox: the era number, "" for the blank entry
        ROW_LIST_OPTIONAL = 5,                  // the entry's index, "" for entry 0 (nothing chosen)
    };
    // The tax year's era list and year edit, and the caption that shows them as "令和6".
    struct TaxYear {
        int era;
        int year;
        int caption;
    };

    ZqCEraInputView(Setup setup, const std::vector<platform::ControlRow>& controls,
                    std::vector<ScreenItemDef> items, int mainScreen, TaxYear taxYear);

    void InitView(int index) override;

  protected:
    // The main screen's items, shown with every page and before the first one.
    virtual void ShowCommonItems(const DataKeyMap& common) = 0;
    void OnPageFilled(const DataKeyMap& record) override;
    void ClearItem(const ScreenItemDef& row) override;
    void LoadItem(const ScreenItemDef& row, const std::string& value) override;
    void GatherItem(const ScreenItemDef& row, DataKeyMap& items) const override;

    DataKeyMap CommonData() const;
    // The item of the common data, "" when the main screen did not store it.
    static std::string CommonItem(const DataKeyMap& common, DATA_KEY key);
    // "令和6年1月5日" from the era number and the texts as stored; an unknown era gives the digits only.
    static std::string EraDate(const std::string& era, const std::string& year, const std::string& month,
                               const std::string& day);
    // Runs a detail dialog on the certificate shown; its result is the dialog's own business.
    template <class Dlg>
    void RunDetailDialog() {
        Dlg dialog(this);
        dialog.m_pViewCtrl = m_pViewController;
        dialog.m_pRezodeCtrl = m_pRezodeCtrl;
        dialog.m_Index = m_Index;
        dialog.doModal();
    }

  private:
    void OnChangeTaxYear();

    int m_MainScreen;
    TaxYear m_TaxYear;
};
