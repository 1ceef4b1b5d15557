#pragma once
// Forms in place of dialog templates and form views: a screen or dialog is built from a table of its
// controls in the order they stand, top to bottom (a row may continue the line of the row before),
// and reaches every control by its numeric id, which is unique within one form only. Texts go in
// and out as CP932; captions in the table are UTF-8 as written in the source.
//
// A form scrolls inside itself when its window has less room than its content, and the lines of
// buttons that end its table (its finishing buttons) stand below the scrolling part, always in
// view. How the form answers clicks, the wheel and Enter is FormInput's.
//
// Handlers run on user action only (a click, a choice from a list, a tab picked, focus gained):
// nothing the program sets fires them. Every handler runs inside the handler guard that the layer
// above installs, so that no exception reaches Qt's event loop.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Messages.h"

class QScrollArea;

namespace platform {

enum class ControlKind {
    Label,          // static text
    GroupBox,       // a heading that starts a group of controls
    Edit,           // one-line edit
    DigitsEdit,     // number edit (NumberLineEdit): ASCII digits typed, a paste whole or refused; IME off
    PathEdit,       // one-line edit for a file or folder path: drops nothing typed (pathText)
    PasswordEdit,   // one-line edit that shows "*" and drops nothing typed (passwordText)
    MultiLineEdit,  // multi-line edit; its text holds CR LF between lines
    Button,
    Radio,  // a group runs from a row flagged GroupStart to the next such row or other kind
    CheckBox,
    DropDownList,  // drop-down list without an edit field
    TabBar,        // a tab bar over one shared page (setTabPage)
    ReportList,    // a list of rows with columns (setColumns) as wide as its line; a cell cut short
                   // shows its whole text as a tooltip
    ProgressBar,   // a bar from 0 to a maximum (setProgress)
    BottomMarker,  // an empty, invisible control whose bottom marks the bottom of the content
};

enum ControlFlag : unsigned {
    Hidden = 1u << 0,      // not shown at start
    Disabled = 1u << 1,    // disabled at start
    GroupStart = 1u << 2,  // first radio of a group
    ReadOnly = 1u << 3,
    RightAlign = 1u << 4,
    NoTabStop = 1u << 5,
    WantReturn = 1u << 6,  // Return goes into the control (multi-line edits)
    SameLine = 1u << 7,    // continues the line of the row before
    Bold = 1u << 8,
    NoBorder = 1u << 9,  // an edit drawn as text on the window's background, without a frame
};

// Makes the widget of a row when the kind's own widget will not do (an era combo box, a numeric
// edit): it must derive from the widget class of the row's kind (QComboBox for DropDownList,
// NumberLineEdit for DigitsEdit, QLineEdit for the other one-line edits).
using ControlMaker = std::function<QWidget*(QWidget* parent)>;

struct ControlRow {
    int id = 0;  // 0 for a control no code reaches (a caption)
    ControlKind kind = ControlKind::Label;
    const char* caption = "";  // UTF-8; "\n" breaks the line
    int limit = 0;             // CP932 bytes for edits; 0 none
    unsigned flags = 0;
    int width = 0;  // pixels; 0 the kind's natural width
    ControlMaker make = nullptr;
};

struct ReportColumn {
    const char* caption;  // UTF-8
    int width;            // pixels
};

// Where a handler was registered: its name as the trace records it ("ZqCD010View::OnBnClickedBD010Save")
// and the registering source file and line.
struct HandlerSite {
    const char* name;
    const char* file;
    int line;
};
using HandlerGuard = std::function<void(const HandlerSite& site, const std::function<void()>& body)>;
// Installed once by the layer that owns the error trace; until then a handler's exception is dropped.
void setHandlerGuard(HandlerGuard guard);
// Runs `body` under the installed guard.
void runGuarded(const HandlerSite& site, const std::function<void()>& body);

inline constexpr int NoSelection = -1;

class Form : public QWidget, public MessageTarget {
    Q_OBJECT
  public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Builds the controls of the table; called once, by the constructor of a screen or dialog.
    void build(const std::vector<ControlRow>& rows);

    QWidget* control(int id) const;  // null for an id the form does not hold
    template <class T>
    T* controlAs(int id) const {
        return qobject_cast<T*>(control(id));
    }
    int idOf(const QWidget* widget) const;  // 0 when the widget is none of the form's controls
    bool has(int id) const { return control(id) != nullptr; }

    // Text of edits, labels, buttons, the selected entry of a list. Text set by the program is never
    // cut to the limit.
    std::string text(int id) const;
    void setText(int id, const std::string& cp932);
    // The path in a one-line edit as the program holds it, only when that names exactly the path the
    // field shows (textPath of Folders); empty otherwise, or for another control.
    std::optional<std::string> pathText(int id) const;
    // The password in a one-line edit, whole, as UTF-8 (what a PKCS#12 password is to the
    // certificate library); false, with `utf8` empty, when it holds a character no such password
    // can: a control character (NUL among them) or half a surrogate pair.
    bool passwordText(int id, std::string& utf8) const;
    void setCaption(int id, const char* utf8);

    bool isChecked(int id) const;
    void setChecked(int id, bool checked);
    // The radio group that starts at `firstId`: the index of its checked button, -1 when none.
    int radioValue(int firstId) const;
    void setRadioValue(int firstId, int value);
    std::vector<int> radioGroup(int firstId) const;  // the ids of the group's buttons

    // Drop-down lists. Nothing here runs a handler.
    void clearList(int id);
    int insertItem(int id, int index, const std::string& cp932, std::intptr_t data = 0);  // -1 appends
    int itemCount(int id) const;
    std::string itemText(int id, int index) const;
    std::intptr_t itemData(int id, int index) const;
    void setItemData(int id, int index, std::intptr_t data);
    int currentIndex(int id) const;  // -1 when nothing is selected
    void setCurrentIndex(int id, int index);

    // Tab bars: the tabs, the current one (set without running a handler) and the one page shown
    // below the bar whatever tab is current.
    void addTab(int id, const char* utf8);
    int currentTab(int id) const;
    void setCurrentTab(int id, int index);
    void setTabPage(int id, QWidget* page);

    // Report lists. The columns take their widths, the last one what the list has left; the list is
    // at least as wide as the columns.
    void setColumns(int id, const std::vector<ReportColumn>& columns);
    void clearRows(int id);
    void addRow(int id, const std::vector<std::string>& cp932Cells);
    int rowCount(int id) const;
    std::string cell(int id, int row, int column) const;

    // Progress bars.
    void setProgress(int id, int position, int maximum);
    int progressPosition(int id) const;
    int progressMaximum(int id) const;

    void setEnabled(int id, bool enabled);
    bool isEnabled(int id) const;
    // Shown by the program's choice, whether or not the form itself is visible now.
    void setShown(int id, bool shown);
    bool isShown(int id) const;
    void setLimit(int id, int bytes);  // never cuts the text already there
    int limit(int id) const;
    void setReadOnly(int id, bool readOnly);

    void setFocusTo(int id);
    int focusedId() const;  // 0 when no control of the form has the focus
    void scrollToTop();

    // The error colour (yellow, RGB 255,255,0), independent of focus.
    void setErrorMark(int id, bool marked);
    bool hasErrorMark(int id) const;
    void clearErrorMarks();

    // Handlers by control id; `name` is the handler's name as the trace records it.
    void onClicked(int id, const char* name, std::function<void()> handler,
                   const char* file = __builtin_FILE(), int line = __builtin_LINE());
    void onSelChange(int id, const char* name, std::function<void()> handler,
                     const char* file = __builtin_FILE(), int line = __builtin_LINE());
    void onFocusIn(int id, const char* name, std::function<void()> handler,
                   const char* file = __builtin_FILE(), int line = __builtin_LINE());
    // The control lost the focus to the user's move (Tab, a click, another window), not the program's.
    void onFocusOut(int id, const char* name, std::function<void()> handler,
                    const char* file = __builtin_FILE(), int line = __builtin_LINE());
    void onTabChange(int id, const char* name, std::function<void()> handler,
                     const char* file = __builtin_FILE(), int line = __builtin_LINE());
    // Window messages posted or sent to the form.
    void onMessageNo(unsigned msg, const char* name, std::function<LRESULT(WPARAM, LPARAM)> handler,
                     const char* file = __builtin_FILE(), int line = __builtin_LINE());

    // Sees Tab, Backtab, Return, Enter and Escape before Qt does, with the id of the control that has
    // the focus (0 for none); true consumes the key.
    using KeyHook = std::function<bool(int qtKey, Qt::KeyboardModifiers modifiers, int controlId)>;
    void setKeyHook(KeyHook hook, const char* name = "PreTranslateMessage",
                    const char* file = __builtin_FILE(), int line = __builtin_LINE());
    // Moves the focus as Tab and Backtab do: table order, skipping hidden, disabled and no-tab-stop
    // controls; a radio group is one stop (its checked button, else its first).
    void focusNext(bool backwards);
    // Gives the focus to the first tab stop.
    void focusFirst();
    // The button that Enter presses in the form's one-line edits and drop-down lists (a dialog's
    // default button); 0, as at the start, for none.
    void setDefaultButton(int id);

    // The gap between neighbouring controls of a line.
    static int spacing();

    // Where the bottom marker stands, in the form's coordinates with nothing scrolled; the whole
    // content's height when the form has none.
    int contentBottom(int markerId) const;
    // The width the form needs when it is `height` high: the scroll bar's width more when its content
    // does not fit.
    int widthFor(int height) const;

    LRESULT onMessage(unsigned msg, WPARAM wParam, LPARAM lParam) override;
    // The whole content, so that a dialog fits it.
    QSize sizeHint() const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape not taken by the key hook; true when the form used it (a dialog cancels).
    virtual bool onEscapeKey() { return false; }

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace platform
