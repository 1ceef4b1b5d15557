#pragma once
// What the creation list and the confirmation list share: ten rows to a page under two page
// choosers with their navigation buttons, the add, back-to-main and sign buttons, the page
// bookkeeping that the back-to-main reset clears, deleting an entry after a confirmation, and going
// back to the main screen (asking first when the run holds entries). A list supplies its controls,
// how it counts, shows and deletes its entries, and the nouns of its confirmations.
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "views/framework/ZqCView.h"

class ZqCListView : public ZqCView {
    Q_OBJECT
  public:
    static constexpr int kRowsPerPage = 10;

    // The five controls of one row: its number, two display fields, two buttons.
    struct Row {
        int number;
        int first;
        int second;
        int edit;    // opens the row's entry
        int remove;  // deletes it
    };
    using Rows = std::array<Row, kRowsPerPage>;

    // The controls that both lists have, by id.
    struct Ids {
        int upperChooser, lowerChooser;
        int upperPrev, lowerPrev;
        int upperNext, lowerNext;
        int add, main, sign;
        Rows rows;
    };

    // One column of the rows, in the order it stands: which control of the row, and how it shows.
    struct Column {
        int Row::*control;
        platform::ControlKind kind;
        const char* caption;  // UTF-8
        int width;
        unsigned flags;
    };

    // The screen's form, top to bottom: instruction and title, the headings line, the rows, the add
    // button, back and sign.
    struct Layout {
        platform::ControlRow instruction;
        platform::ControlRow title;
        std::vector<platform::ControlRow> headings;  // one line
        std::vector<Column> columns;
        const char* addCaption;  // UTF-8
    };

    // Back to the state before first use: no input screen, page 1, no first entry.
    void ResetState() override;

    // 1 up to 9 entries, else one page for every ten begun.
    static int PageCount(int entries);

  protected:
    // className names the screen in the trace ("ZqCE040View"), code its handlers ("E040":
    // "OnBnClickedBE040Main").
    ZqCListView(int screenId, int markerId, const Ids& ids, const char* className, const char* code);

    void BuildList(const Layout& layout);

    // Runs `body` under the screen's own catch-all, recorded as "<class>::<function>" at the caller.
    void Guarded(const char* function, const std::function<void()>& body, const char* file = __builtin_FILE(),
                 int line = __builtin_LINE());

    // Empties the ten rows and both page choosers and disables every button but back-to-main.
    void ClearPage();
    // Fills both choosers with "page/count" and selects `page` in them; enables the navigation
    // that leads somewhere.
    void ShowPageChoosers(int page, int pageCount);
    // Every row shows its number, filled or not.
    void ShowRowNumbers();
    // Asks message `msgNo` with `noun` for "%1"; true on yes.
    bool Confirm(int msgNo, const std::string& noun);
    // After a confirmation, deletes entry `index` and shows the page that still has entries.
    void DeleteItem(int index);
    const Row& RowAt(int k) const { return m_Ids.rows[static_cast<std::size_t>(k)]; }

    // What each list answers itself.
    virtual int EntryCount() = 0;
    virtual bool DeleteEntry(int index) = 0;
    virtual void ShowCurrentPage() = 0;
    virtual std::string BackNoun() = 0;
    virtual std::string DeleteNoun() = 0;

    int m_InputScreenId = 0;
    int m_CurrentPage = 1;
    int m_FirstIndex = -1;

  private:
    void OnPageChosen(int chooserId);
    void OnStep(int delta);
    // Asks before a run with entries is discarded, then resets the run and shows the main screen.
    void OnBnClickedMain();
    // "<class>::<function>", kept as long as the screen, as handler names must be.
    const char* Name(const std::string& function);

    Ids m_Ids;
    std::string m_ClassName;
    std::string m_Code;
    std::deque<std::string> m_Names;
};
