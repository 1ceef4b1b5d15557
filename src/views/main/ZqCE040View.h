#pragma once
// The creation list: the contractors of a run kept by contractor, ten to a page, each with the number
// of certificates made for it. "作成・訂正" opens a contractor (a new one on the first empty row) in
// the input screen of the kind; "ページを追加" shows an empty page for further contractors.
#include <string>
#include <vector>

#include "views/framework/ZqCListView.h"

class ZqCE040View : public ZqCListView {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 154;
    static constexpr int kMarkerId = 1201;

    ZqCE040View();

    // The window title of the list in `mode`, CP932.
    static std::string GetTitle(int mode);

    void InitView(int index) override;
    // Shows `page`; `adding` only for "ページを追加", whose page is not counted yet.
    void SwitchPage(int page, bool adding);
    // The text of a control whose caption follows the mode and kind, CP932.
    std::string GetCaption(int controlId) const;

  private:
    struct Word {
        bool (ZqCViewController::*holds)() const;
        const char* word;  // UTF-8
    };
    struct Caption {
        int controlId;
        const char* text;  // UTF-8, "%0" for the word
        std::vector<Word> words;
    };
    static std::vector<Caption> MakeCaptionTable();

    void EditItem(int index, bool isNew);

    int EntryCount() override;
    bool DeleteEntry(int index) override;
    void ShowCurrentPage() override { SwitchPage(m_CurrentPage, false); }
    std::string BackNoun() override;
    std::string DeleteNoun() override;
};
