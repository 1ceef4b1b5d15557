#pragma once
// A page under one of a screen's tab bars: a child form whose fields show items of the record the
// screen edits. It checks and stores nothing: the screen fills it (SetItems), collects it (GetItems),
// asks which page and column hold a failed item (FindItem) and has it mark that field (FocusItem).
//
// A page may show one of several columns of the same fields (the n-th transfer, the n-th dependant):
// a row's key in column c is its key in column 0 plus the page's stride times c, unless the page
// computes its keys itself (KeyOf). A key of 0 marks a row that the column lacks: such a row is
// never found nor marked, and a text row of it is blanked when filled and left out when collected.
// A row without a control (0) is an item the page derives from its other fields: it is found but
// marks nothing.
//
// Keys shared by every page: Shift+Tab in the first field gives the focus to the tab bar above; Tab
// in the last field posts the owner its notice (wParam the page's template id, lParam 0 unless the
// page says otherwise) and leaves the focus where it is, so that the screen moves it on; Enter and
// Esc do nothing (a page is no dialog); each field sets its input mode when it takes the focus; a
// page being hidden gives up the focus, and the next entry from its tab bar starts again at its
// first field.
#include <utility>
#include <vector>

#include "platform/Form.h"
#include "utility/DataKeyMap.h"

class ZqCTabPage : public platform::Form {
    Q_OBJECT
  public:
    static constexpr unsigned WM_FOCUS_CONTROL = 0x8000 + 20;  // WM_APP + 20
    static constexpr int kNoImeMode = -1;

    // How a row's item is coded. Text rows hold the control's text as typed; the other kinds are
    // coded by the page (LoadItem, GatherItem).
    enum ItemKind { TEXT = 0, ERA = 4, CHECK = 2, LIST = 3 };
    struct PageItem {
        int control;
        int kind;                  // ItemKind
        DATA_KEY key;              // in column 0
        DATA_KEY nameKey = 0;      // era rows that also store the era's name; 0 for none
        int imeMode = kNoImeMode;  // set when the control takes the focus
    };

    // `first` and `last` are the fields where Tab leaves the page (a page may move them: FirstField,
    // LastField); `columns` how many columns its keys have and `stride` the distance between them.
    ZqCTabPage(int templateId, const char* className, const std::vector<platform::ControlRow>& controls,
               std::vector<PageItem> items, int first, int last, int columns = 1, int stride = 0);

    int TemplateId() const { return m_TemplateId; }
    const std::vector<PageItem>& Items() const { return m_Items; }

    // Where the notice of Tab out of the last field goes, and the tab bar Shift+Tab returns to.
    void SetOwner(platform::MessageTarget* owner, QWidget* tabBar, unsigned message = WM_FOCUS_CONTROL);

    // The column the fields show (0 .. columns - 1).
    void SetColumn(int column) { m_Column = column; }
    int Column() const { return m_Column; }
    int Columns() const { return m_Columns; }

    // Every row of the shown column takes its item from `record` (an absent item is blank).
    void SetItems(const DataKeyMap& record);
    // Every key of the shown column, entered or not.
    DataKeyMap GetItems() const;
    // Whether some column holds `key`, and which (the first in row order, then column order); 0 is
    // no item.
    std::pair<bool, int> FindItem(DATA_KEY key) const;
    // Clears the mark; then, for a key of the shown column, marks its field yellow and focuses it.
    void FocusItem(DATA_KEY key);
    void ClearErrorControl();
    int ErrorControl() const { return m_ErrorControl; }

    // Shows or hides the page; a page being hidden gives up the focus first, a page being shown is
    // fitted to its fields.
    virtual void ShowTabPage(bool shown);
    // Makes the page as large as the fields it shows, so that the screen scrolls, never the page. A
    // page that shows or hides fields calls it again: the sizes of its rows are stale until then.
    void FitToFields();
    // Tab from the tab bar: the field the page was left in while shown, else its first field.
    void EnterPage();

    // Of `pages`, shows the one at `selected` under the screen's tab bar `tabBar` and hides the rest.
    static void ShowOnly(platform::Form& screen, int tabBar, const std::vector<ZqCTabPage*>& pages,
                         int selected);

  protected:
    // The key of `item` in `column`; by default its key in column 0 plus stride times column.
    virtual DATA_KEY KeyOf(const PageItem& item, int column) const;
    // Whether a row takes part in the item operations now: a page whose mode swaps one field for
    // another keeps both rows and leaves out the one not asked.
    virtual bool ItemInUse(const PageItem&) const { return true; }
    // Rows of a kind other than TEXT. LoadItem gets the record's text ("" when absent).
    virtual void LoadItem(const PageItem&, const std::string&, const DataKeyMap&) {}
    virtual void GatherItem(const PageItem&, DataKeyMap&) const {}
    // After SetItems has filled every row: fields the page derives from others are set here.
    virtual void ItemsLoaded(const DataKeyMap&) {}
    // The control FocusItem marks for a failed row; 0 when no field of the page shows its error.
    virtual int MarkedControl(const PageItem& item) const { return item.control; }
    virtual int FirstField() const { return m_First; }
    virtual int LastField() const { return m_Last; }
    // The lParam of the notice of Tab out of the last field.
    virtual platform::LPARAM TabOutParam() const { return 0; }
    const char* ClassName() const { return m_ClassName; }

  private:
    bool OnKey(int qtKey, Qt::KeyboardModifiers modifiers, int controlId);

    int m_TemplateId;
    const char* m_ClassName;
    std::vector<PageItem> m_Items;
    int m_First;
    int m_Last;
    int m_Columns;
    int m_Stride;
    int m_Column = 0;
    int m_ErrorControl = 0;
    bool m_StartAtFirst = true;
    platform::MessageTarget* m_pOwner = nullptr;
    QWidget* m_TabBar = nullptr;
    unsigned m_NotifyMessage = WM_FOCUS_CONTROL;
};
