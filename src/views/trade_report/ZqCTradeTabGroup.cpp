#include "views/trade_report/ZqCTradeTabGroup.h"

#include <algorithm>

#include "platform/Form.h"
#include "views/trade_report/ZqCTradeTabPage.h"

ZqCTradeTabGroup::ZqCTradeTabGroup(int tabBar, Family family)
    : m_TabBar(tabBar), m_Family(std::move(family)) {}

void ZqCTradeTabGroup::Create(platform::Form& screen) {
    if (!m_Pages.empty()) return;
    m_pScreen = &screen;
    QWidget* bar = screen.control(m_TabBar);
    for (int i = 0; i < m_Family.count; ++i) {
        ZqCTradeTabPage* page = m_Family.make(i);
        // Hidden under the bar until its tab is chosen; the bar's holder owns it from now on.
        page->setParent(bar->parentWidget());
        page->hide();
        // The page stands whole below its bar: the screen scrolls, not the page.
        page->setMinimumSize(page->sizeHint());
        screen.addTab(m_TabBar, m_Family.caption(i));
        page->SetOwner(&screen, bar);
        m_Pages.push_back(page);
    }
    // The bar's holder is as wide as its widest page, so that no column is cut off at the bar's edge.
    QWidget* holder = bar->parentWidget();
    for (const ZqCTradeTabPage* page : m_Pages)
        holder->setMinimumWidth(std::max(holder->minimumWidth(), page->minimumWidth()));
    Select(0);
}

int ZqCTradeTabGroup::TemplateId() const {
    return m_Pages.empty() ? 0 : m_Pages.front()->TemplateId();
}

const std::string& ZqCTradeTabGroup::ErrorPrefix(int index) const {
    return m_Family.errorPrefixes.at(static_cast<std::size_t>(index));
}

void ZqCTradeTabGroup::Reset() {
    ClearMarks();
    m_pScreen->setCurrentTab(m_TabBar, 0);
}

void ZqCTradeTabGroup::Fill(const DataKeyMap& record) {
    for (ZqCTradeTabPage* page : m_Pages) page->SetItems(record);
    Select(0);
}

void ZqCTradeTabGroup::Collect(DataKeyMap& items) const {
    for (int index = 0; index < Count(); ++index) {
        if (m_Family.block) {
            const auto [first, size] = m_Family.block(index);
            for (DATA_KEY key = first; key < first + size; ++key) items[key].clear();
        }
        for (auto& [key, value] : Page(index).GetItems()) items[key] = value;
    }
}

void ZqCTradeTabGroup::ClearMarks() {
    for (ZqCTradeTabPage* page : m_Pages) page->ClearErrorControl();
}

std::optional<int> ZqCTradeTabGroup::Find(DATA_KEY key) const {
    // Every page of a family knows the keys of all its pages.
    if (m_Pages.empty()) return std::nullopt;
    const auto [found, index] = m_Pages.front()->FindItem(key);
    return found ? std::optional<int>(index) : std::nullopt;
}

void ZqCTradeTabGroup::Select(int index) {
    m_pScreen->setCurrentTab(m_TabBar, index);
    ShowPage(index);
}

void ZqCTradeTabGroup::ShowChosen() {
    ShowPage(m_pScreen->currentTab(m_TabBar));
}

void ZqCTradeTabGroup::ShowPage(int index) {
    ZqCTabPage::ShowOnly(*m_pScreen, m_TabBar, std::vector<ZqCTabPage*>(m_Pages.begin(), m_Pages.end()),
                         index);
}

void ZqCTradeTabGroup::Enter() {
    const int chosen = m_pScreen->currentTab(m_TabBar);
    if (chosen >= 0 && chosen < Count()) Page(chosen).EnterPage();
}

void ZqCTradeTabGroup::ApplyInputState(const std::vector<int>& flags) {
    for (ZqCTradeTabPage* page : m_Pages) page->ApplyInputState(flags);
}
