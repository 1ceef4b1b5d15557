#pragma once
// The sign-and-save screen, where every run ends: the medium of the electronic certificate (an IC
// card's certification-authority service, or a certificate file with its password) and the folder
// for the delivery files and the result CSV; Save checks them and runs the signing in the progress
// dialog. Its items are 410 (medium "0"/"1"), 411 (service), 412 (file), 413 (password), 414 (folder).
#include <string>
#include <vector>

#include "utility/DataKeyMap.h"
#include "utility/ErrorInfo.h"
#include "views/framework/ZqCView.h"

class ZqCD010View : public ZqCView {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 135;
    static constexpr int kMarkerId = 1204;

    ZqCD010View();

    void OnInitialUpdate() override;
    void InitView(int index) override;
    void ResetState() override;

  private:
    struct ItemRow {
        bool combo;  // a drop-down list; otherwise an edit
        int itemKey;
        int limit;  // CP932 bytes; 0 none
        int controlId;
    };
    static const std::vector<ItemRow>& itemTable();

    void setKindTexts();
    void showBackButton();
    void markErrorItem(int itemKey);
    // Every item as Save checks it: false with the record of a path or password that cannot be used
    // exactly as it stands, refused before any check. The certificate file's fields count only for
    // other media. The password (413) is UTF-8.
    bool GatherItems(int medium, DataKeyMap& items, ErrorInfo& error) const;

    void OnBnClickedRbD010SelectCer();
    void OnCbnSelchangeLD010SelectCa();
    void OnBnClickedBD010FileRefSelectCer();
    void OnBnClickedBD010FileRefSaveCredit();
    void OnBnClickedBD010Main();
    void OnBnClickedBD010CreateList();
    void OnBnClickedBD010ConfirmList();
    void OnBnClickedBD010SpAcCreateList();
    void OnBnClickedBD010Save();
    void OnBnClickedBD010Exit();
    void OnFocusErrorItem(int itemKey);

    std::vector<std::string> m_CANameList;
    std::string m_SelectedCAName;
};
