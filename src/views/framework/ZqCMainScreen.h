#pragma once
// What every main screen does the same way: its item table drives the edit limits, the reset and the
// focus and colour after a failed check; "次へ" gathers every item, checks it with the screen's kind,
// stores it as the run's common data and either converts the CSV file in the progress dialog or
// opens the first input screen; the preview checks the chosen delivery file and shows it in the
// browser; "閉じる" asks the main frame to close. A main screen supplies its control and item tables,
// its item map, its screen kinds, its targets, its Tab rules and what its reset and its method radios
// do.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "utility/DataKeyMap.h"
#include "utility/ErrorInfo.h"
#include "views/framework/ScreenItemDef.h"
#include "views/framework/ZqCView.h"

class ZqCMainScreen : public ZqCView {
    Q_OBJECT
  public:
    // The screen's ids, its screen kinds and the names its handlers carry in the error trace.
    struct Setup {
        int screenId;
        int markerId;            // 0: none
        const char* className;   // "ZqCA010View"
        const char* sourceFile;  // the screen's own source, for the trace of its handlers
        int nextScreenKind;
        int previewScreenKind;
        int methodRadio;  // first button of the creation-method group; 0 on a screen without one
        int csvPath;      // 0 on a screen without CSV input
        int csvRef;
        int previewPath;
        int previewRef;
        int previewButton;
        int nextButton;
        int closeButton;
        int firstFocus;  // after every reset
        const char* nextHandler;
        const char* previewHandler;
        const char* previewRefHandler;
        const char* csvRefHandler;  // null on a screen without CSV input
        const char* methodHandler;  // null on a screen without creation method
        // Era lists filled once at start from this era down (SetEra), and set to their first entry by
        // every reset; null: refilled with 令和 alone on every reset.
        const char* eraAtStart = nullptr;
        bool eraWithBlank = false;
    };

    ZqCMainScreen(const Setup& setup, const std::vector<platform::ControlRow>& controls,
                  std::vector<ScreenItemDef> items);

    void OnInitialUpdate() override;
    // The start of a run: the run's data cleared (once the controllers are set), the controls reset,
    // the first focus.
    void InitView(int index) override;

    // The controls of the item that failed the last check, in the order of its row.
    const std::vector<int>& ErrorHighlight() const { return m_ErrorHighlight; }

  protected:
    // Every item of the screen, hidden and disabled fields included, as "次へ" checks and stores it.
    virtual DataKeyMap GatherItems() const = 0;
    // After the common data is stored: what the screen tells the view controller (kind, file unit).
    virtual void StoreChoices() = 0;
    // The screen that screen input opens with a new entry.
    virtual int InputTarget() const = 0;
    // The screen that a finished conversion leads to (0: stay): 1 the sign-and-save screen, -1 the
    // CSV error list.
    virtual int ConversionTarget(int result);
    // Every result of the progress dialog, before the switch to its target: what the screen keeps of
    // it (by default nothing).
    virtual void OnConversionEnded(int) {}
    // The controls after a reset; by default every row emptied and its first control enabled by the
    // table.
    virtual void ResetControls();
    // A method radio was clicked: what the screen enables, shows and clears of the colour.
    virtual void ApplyCreationMethod() {}
    // Tab (or Shift+Tab) on `controlId`; true when the screen moved the focus itself.
    virtual bool RouteTab(bool shift, int controlId);
    // Return or Enter pressed on `controlId`; true consumes the key (by default none is consumed).
    virtual bool RouteReturn(int) { return false; }
    // Refills an era combo box of the table on a reset.
    virtual void ResetEraCombo(int controlId);
    // Once, at the initial update, before the first reset: what a screen fills only then (by default
    // the era lists, when the setup names an era for them).
    virtual void PrepareControls();

    bool IsCsvInput() const;
    // The focus to `id` when it is shown and enabled; false when it cannot take it.
    bool MoveFocusTo(int id);
    void ClearErrorHighlight();
    // After a method click: the colour goes unless the highlight begins with one of `keptFirst` (the
    // preview path, which no method disables; the method radios, whose choice is still missing).
    void ClearErrorHighlightExcept(std::initializer_list<int> keptFirst);
    // The fields of screen input enabled with method 0, those of CSV input with method 1, each
    // disabled otherwise.
    void EnableForMethod(std::initializer_list<int> screenInputFields, std::initializer_list<int> csvFields);
    // With no method chosen, Tab on "閉じる" and Shift+Tab on "次へ" go to the first method radio.
    bool RouteTabToEmptyMethod(bool shift, int controlId);
    // Input modes that edits set when they take the focus (control id, mode).
    void SetImeModes(const std::vector<std::pair<int, int>>& modes);
    const std::vector<ScreenItemDef>& ItemTable() const { return m_Items; }
    std::string HandlerName(const char* method) const;

  private:
    void OnBnClickedNext();
    void OnBnClickedPreview();
    void OnBnClickedRefPath(int edit, int filterFlags);
    void RunConversion(const DataKeyMap& items);
    // The error box, then the focus and the colour on the first row that holds the item; nothing for
    // a record without an item.
    void ShowCheckError(const ErrorInfo& error);
    void Guarded(const char* method, int line, const std::function<void()>& body);

    Setup m_Setup;
    std::vector<ScreenItemDef> m_Items;
    std::vector<int> m_ErrorHighlight;
};
