#pragma once
// The paged input screen that every certificate kind typed in by hand shares: one certificate per
// page of the data list (the whole list, or the selected contractor's when files are made per
// contractor), page choosers and page buttons at the top and the bottom, add and delete, and the
// buttons that complete the work or go back to the screen that opened this one.
//
// A screen supplies its tables (controls, items, fixed ids) and its parameters in a Setup, and uses
// the hooks below for what it does beyond the common steps. What the base does:
// - InitView(-1) appends a new certificate; InitView(n) shows certificate n; a correction opened from
//   the confirmation list (n >= 0 from 155) shows neither page moves nor add and delete.
// - Every move to another page, and every add, first checks, stores and converts the page being left
//   (Complete); a failed check shows the error box, focuses the item's control and marks it yellow
//   with its partners, and keeps the page.
// - "作成完了" completes and discards the list screen's backup; the back buttons ask 42 and restore the
//   backup (the creation-list button also removes a new contractor left without certificates); the
//   main-screen button asks 42 and resets the run; delete asks 44 with the screen's noun.
// Every operation runs under the catch-all, named "<class>::<operation>" in the error trace.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Form.h"
#include "utility/DataKeyMap.h"
#include "utility/ErrorInfo.h"
#include "views/framework/ScreenItemDef.h"
#include "views/framework/ZqCView.h"

// The control kinds of an input screen's item rows (the rows are the main screens' ScreenItemDef:
// controls.front() shows the item and takes the focus, the further controls are its partners, marked
// yellow with it).
enum InputItemKind {
    INPUTKIND_EDIT = 0,
    INPUTKIND_RADIO_PAIR = 1,  // coded by the screen (ClearItem, LoadItem, GatherItem)
    INPUTKIND_CHECK = 2,       // "1" checked, else the Setup's CheckCodec
    INPUTKIND_LIST = 3,        // the selected entry's index as decimal text
    INPUTKIND_ERA = 4,         // an era combo box, coded by the screen
};

class ZqIInputView : public ZqCView {
    Q_OBJECT
  public:
    static constexpr int kMainScreen = 141;
    static constexpr int kCreationList = 154;
    static constexpr int kConfirmationList = 155;

    // The controls every input screen has, by the screen's own ids; [0] the top, [1] the bottom.
    struct Ids {
        int pageLabel[2];
        int pageCombo[2];
        int prevPage[2];
        int nextPage[2];
        int add;
        int remove;
        int backCreateList;
        int backConfirmList;
        int backMain;
        int complete;
    };
    // A common item of the run shown as a label: "%s" in the format takes the items in order.
    struct CommonLabel {
        int id;
        const char* format;  // UTF-8
        std::vector<DATA_KEY> items;
        bool missingIsBlank = false;  // an item the main screen did not store reads as "" (else it throws)
    };
    // How many certificates the add button allows, by the view controller's file unit (never with the
    // unit unset), or whatever the unit when anyUnit is set.
    struct PageLimit {
        int perCertificate = 10000;
        int perContractor = 100;
        int anyUnit = 0;
    };
    // How a check box is stored: checked "1", unchecked `off`. On loading, `exact` checks the box for
    // the text "1" alone; otherwise for any number equal to 1.
    struct CheckCodec {
        const char* off = "0";
        bool exact = false;
    };
    // How a list's stored index is loaded: a text that is no number ends the display through the
    // catch-all, unless `unknownIsBlank`, which selects the blank entry for it and for an index the
    // list lacks.
    struct ListCodec {
        bool unknownIsBlank = false;
    };
    struct Setup {
        int screenId;
        int markerId;
        const char* className;    // "ZqCE020View": the trace's names are "<class>::<operation>"
        const char* handlerCode;  // "E020": the handlers are "OnBnClickedB<code>Complete" and so on
        int screenKind;           // for verifyDeductionData
        Ids ids;
        const char* deleteNoun;  // UTF-8, "%1" of message 44
        const char* errorTitle;  // UTF-8, title of the error box
        PageLimit limit;
        std::vector<int> enterGuarded;  // free-text fields without line breaks
        // How a guarded field takes a paste: by default it replaces the whole text (SubclassEditControl);
        // set, it goes in place of the selection (ZqCSelectionPasteFilter).
        bool pasteAtSelection = false;
        std::vector<std::pair<int, int>> imeModes;  // edit id, input mode set when it takes the focus
        std::vector<CommonLabel> commonLabels;
        int contractorName;  // the field a certificate added from the creation list takes the name into;
                             // 0 where the contractor's name is an item of the contractor itself
        int focus;           // the control that has the focus after every page display
        CheckCodec check;
        ListCodec list;
    };

    ZqIInputView(Setup setup, const std::vector<platform::ControlRow>& controls,
                 std::vector<ScreenItemDef> items);

    void OnInitialUpdate() override;
    // -1: a new certificate appended to the list; n: certificate n of the list.
    void InitView(int index) override;
    void ResetState() override;

    int GetPage() const { return m_Page; }
    int GetIndex() const { return m_Index; }
    // The controls of the item that failed the last check (at most three); empty for none.
    const std::vector<int>& ErrorHighlight() const { return m_ErrorHighlight; }
    const std::vector<ScreenItemDef>& ItemTable() const { return m_ItemTable; }

  protected:
    // Shows page `page` (certificate m_Index); false when it ended through the catch-all.
    bool SwitchPage(int page);
    // 0: appends an empty certificate; 1: inserts one right after the current certificate.
    void AddPage(int where);
    void ClearPage();
    // Checks the page, stores it into its certificate and converts it; true when all three succeeded.
    // `confirmCase` tells who asks: 0 "作成完了", -1 a page move, the certificate count the add button.
    virtual bool Complete(int confirmCase);

    // Hooks, each called in the step named.
    // InitView, first: what the screen sets up anew on every entry.
    virtual void PrepareEntry() {}
    // OnInitialUpdate, after the edit limits: fills the fixed lists.
    virtual void PrepareControls() {}
    // SwitchPage, after the certificate is read and before the page shows it: what the screen lays
    // over the stored items (items common to the run).
    virtual void OnRecordRead(DataKeyMap&) {}
    // SwitchPage, after the page and the common labels are filled: the screen's enabling rule.
    virtual void OnPageFilled(const DataKeyMap&) {}
    // SwitchPage, before anything else: true when another screen shows that page instead (the screen
    // then has switched to it).
    virtual bool HandOverPage(int) { return false; }
    // Complete, after the table's items are gathered: items of the page that no row holds.
    virtual void GatherExtraItems(DataKeyMap&) {}
    // Rows of a kind the base does not know (a radio pair, an era list), whose texts are the screen's
    // own: emptied by ClearPage, loaded by SwitchPage when the record holds the item, gathered by
    // Complete.
    virtual void ClearItem(const ScreenItemDef&) {}
    // ClearPage, last: what the screen keeps of a page beyond its rows is emptied too.
    virtual void OnPageCleared() {}
    virtual void LoadItem(const ScreenItemDef&, const std::string&) {}
    virtual void GatherItem(const ScreenItemDef&, DataKeyMap&) const {}
    // SwitchPage, last: the control that takes the focus on `page` (by default the Setup's).
    virtual int PageFocus(int) const { return m_Setup.focus; }
    // Tab (backwards for Shift+Tab) in control `from`: the control the focus jumps to instead of the
    // next one, or 0 to move on as usual.
    virtual int TabJumpTarget(int /*from*/, bool /*backwards*/) const { return 0; }
    // Tab (backwards for Shift+Tab) in control `from`, asked before TabJumpTarget: true when the screen
    // has moved the focus itself, into a widget of its own that is none of the form's controls.
    virtual bool TabIntoWidget(int /*from*/, bool /*backwards*/) { return false; }
    // SwitchPage: the back button shown (by default the one that leads to m_FromView; 0 for none).
    virtual int BackButton() const;
    // The last check's error no longer stands: its certificate was deleted, or the screen goes back to
    // a list without completing. For a screen that keeps more of the error than the highlight.
    virtual void OnErrorDropped() {}
    // The delete button removed the page's certificate; `remaining` certificates are left.
    virtual void OnPageDeleted(int /*remaining*/) {}
    // Complete: the screen kind handed to the check (by default the Setup's).
    virtual int CompleteScreenKind() const { return m_Setup.screenKind; }
    // Complete, a failed check on an item: after the box, when no row of the table holds the item (by
    // default focus and highlight stay as they were).
    virtual void ShowErrorWithoutRow(const ErrorInfo&) {}
    // "作成完了": the list the completed work goes back to.
    virtual int CompleteTarget() const;

    // Marks `controls` (at most three) as the error highlight, replacing the former one.
    void SetErrorHighlight(std::vector<int> controls);
    void ClearErrorHighlight();
    // Runs `body` under the catch-all as "<class>::<method>"; false when it threw.
    bool Guarded(const char* method, int line, const std::function<void()>& body);
    std::string HandlerName(const std::string& method) const;
    const Setup& setup() const { return m_Setup; }
    // The items of the table's rows as the controls hold them.
    DataKeyMap GatherItems() const;
    // A failed check: the box, then the focus on the item's row and its controls marked.
    void ShowCheckError(const ErrorInfo& error);

    int m_Page = 0;
    int m_Index = -1;

  private:
    void Connect();
    bool CanAdd(int count) const;
    void ShowPageControls(bool shown);
    void FillPage(const DataKeyMap& record);
    // The entry a list shows for its stored text, by the Setup's ListCodec.
    int StoredListIndex(int id, const std::string& stored) const;
    void ShowCommonLabels();
    bool Confirm(int msgNo, std::vector<std::string> params);

    void OnBnClickedComplete();
    void OnBnClickedConfirmList();
    void OnBnClickedCreateList();
    void OnBnClickedMain();
    void OnBnClickedDelSyoumei();
    void OnBnClickedAddSyoumei();
    void MovePage(int step);
    void OnCbnSelchangePage(int combo);

    Setup m_Setup;
    std::vector<ScreenItemDef> m_ItemTable;
    std::vector<int> m_ErrorHighlight;
};
