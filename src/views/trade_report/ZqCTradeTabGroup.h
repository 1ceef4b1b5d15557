#pragma once
// One tab bar of the trade-report input screen with its pages (the transfers, the dividend
// deliveries or the dividend amounts): the pages are made once under the bar, filled from a page's
// record, collected back into it, asked which page holds an item, and shown one at a time. The screen
// speaks report item keys only; which field stands for a key is each page's business.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "utility/DataKeyMap.h"

namespace platform {
class Form;
}
class ZqCTradeTabPage;

class ZqCTradeTabGroup {
  public:
    // What an edition says of one tab bar's pages.
    struct Family {
        int count;
        std::function<ZqCTradeTabPage*(int pageIndex)> make;
        const char* (*caption)(int pageIndex);   // UTF-8 tab label
        std::vector<std::string> errorPrefixes;  // UTF-8, by page: what an error box on it starts with
        // The block of report keys a page stands for (first key, count), stored whole: a key of it that
        // no field writes is stored empty. Empty where a page stores its own keys only.
        std::function<std::pair<DATA_KEY, int>(int pageIndex)> block;
    };

    ZqCTradeTabGroup(int tabBar, Family family);

    // Makes the pages under the bar of `screen`, once: later calls keep them.
    void Create(platform::Form& screen);
    int TabBar() const { return m_TabBar; }
    // The pages' template id; 0 before they are made.
    int TemplateId() const;
    int Count() const { return static_cast<int>(m_Pages.size()); }
    ZqCTradeTabPage& Page(int index) const { return *m_Pages.at(static_cast<std::size_t>(index)); }
    const std::string& ErrorPrefix(int index) const;

    // No page marked, the first tab chosen.
    void Reset();
    // Every page takes its items from `record`; the first page is shown.
    void Fill(const DataKeyMap& record);
    // Every page's items (and its block) into `items`, replacing what they hold.
    void Collect(DataKeyMap& items) const;
    void ClearMarks();
    // The page that holds `key`, if one does.
    std::optional<int> Find(DATA_KEY key) const;
    // Chooses tab `index` and shows its page alone.
    void Select(int index);
    // Shows the page of the tab the user chose.
    void ShowChosen();
    // Tab from the bar: into the chosen page (no page chosen: nowhere).
    void Enter();
    // Every page's share of the account rules.
    void ApplyInputState(const std::vector<int>& flags);

  private:
    void ShowPage(int index);

  private:
    int m_TabBar;
    Family m_Family;
    platform::Form* m_pScreen = nullptr;
    std::vector<ZqCTradeTabPage*> m_Pages;  // owned by the bar's parent widget
};
