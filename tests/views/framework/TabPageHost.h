#pragma once
// A stand-in screen for the tests of tab pages: tab bars with their captions, the notices the pages
// post recorded, a page placed under a bar as a screen places it, Tab pressed in a page's field, and
// renderings that show whole pages.
#include <string>
#include <vector>

#include "platform/Form.h"

class ZqCTabPage;

namespace tab_page_test {

class TabPageHost : public platform::Form {
  public:
    struct Bar {
        int id;
        std::vector<const char*> captions;  // UTF-8
    };
    // `width`: of each bar, in pixels (0 for the bar's own).
    explicit TabPageHost(const std::vector<Bar>& bars, int width = 0);

    platform::LRESULT onMessage(unsigned msg, platform::WPARAM wParam, platform::LPARAM lParam) override;

    struct Notice {
        unsigned msg;
        platform::WPARAM wParam;
        platform::LPARAM lParam;
    };
    std::vector<Notice> notices;

    // Puts `page` under `bar` on tab `tab`, told of its owner, shown, with the host active. The page
    // stays the caller's: a page that goes before the host is let go of first (Release).
    void Place(ZqCTabPage& page, int bar, int tab = 0);
    // Lets go of every placed page.
    void Release();
    // Waits until `count` notices have come; false when they did not.
    bool WaitForNotice(std::size_t count = 1);
    // Presses Tab (Shift+Tab when `backwards`) in the field `from` of `page`: the control focused
    // then, on the page or on the host (0 when neither holds the focus).
    int TabFrom(ZqCTabPage& page, int from, bool backwards = false);
    // Renders the host to the screens folder; nothing on it may need to scroll.
    void Render(const std::string& name);

  private:
    std::vector<int> m_Bars;
};

}  // namespace tab_page_test
