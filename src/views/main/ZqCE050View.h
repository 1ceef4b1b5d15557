#pragma once
// The confirmation list: the certificates typed in on an input screen, ten to a page, two columns of
// each chosen by the input screen. "訂正" reopens a certificate, the add button starts a further one.
#include <string>
#include <vector>

#include "utility/DataKeyMap.h"
#include "views/framework/ZqCListView.h"

class ZqCE050View : public ZqCListView {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 155;
    static constexpr int kMarkerId = 1202;

    ZqCE050View();

    // The window title of the list in `mode`, CP932.
    static std::string GetTitle(int mode);

    void InitView(int index) override;
    // Shows `page`, or the last page when the list has become shorter.
    void SwitchPage(int page);

  private:
    // What the rows show for one input screen.
    struct ColumnSet {
        int inputScreenId;
        std::vector<DATA_KEY> items;
        std::string (*first)(const DataKeyMap& certificate);
        std::string (*second)(const DataKeyMap& certificate);
        const char* firstHeading;  // UTF-8; null: chosen by common item 43
        const char* secondHeading;
        const char* addCaption;
        bool slips;  // the salary-slip instruction, title and noun
    };
    static const std::vector<ColumnSet>& ColumnSets();
    const ColumnSet* CurrentColumnSet() const;
    void ShowColumnSet(const ColumnSet& set);
    void OpenInputScreen(int index);

    int EntryCount() override;
    bool DeleteEntry(int index) override;
    void ShowCurrentPage() override { SwitchPage(m_CurrentPage); }
    std::string BackNoun() override { return CertificateNoun(); }
    std::string DeleteNoun() override { return CertificateNoun(); }
    std::string CertificateNoun() const;
};
