/*
 * Base of the main screens, set up from a Setup and a list of item definitions. It builds the
 * form, wires the next, preview, file-reference, creation-method and close buttons and a
 * Return/Tab key hook, and on each InitView clears the controller's data and resets the items.
 * Next checks the gathered items through the rezode controller and stores them. Screen input then
 * switches to the input screen; CSV input runs the progress dialog instead and moves to
 * sign-and-save or the CSV error list by its result. A failed check shows its message, then
 * focuses and marks the failing item's controls, which m_ErrorHighlight keeps until they are
 * cleared.
 */
#include "views/framework/ZqCMainScreen.h"

#include <algorithm>
#include <string_view>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/Dialog.h"
#include "utility/ZqCUtil.h"
#include "views/framework/CMainFrame.h"
#include "views/framework/ErrorBox.h"
#include "views/framework/HeldItems.h"
#include "views/framework/ZqCC010Dlg.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/framework/ZqCViewController.h"

namespace {

// Keys of the CSV and preview paths in the DataKeyMap, file-dialog filter flags, and the target
// screen ids.
constexpr int kCsvItem = 8;
constexpr int kPreviewItem = 9;
constexpr int kCsvFilter = 3;
constexpr int kXmlFilter = 4;
constexpr int kSignAndSave = 135;
constexpr int kCsvErrorList = 136;

}  // namespace

ZqCMainScreen::ZqCMainScreen(const Setup& setup, const std::vector<platform::ControlRow>& controls,
                             std::vector<ScreenItemDef> items)
    : ZqCView(setup.screenId, setup.markerId), m_Setup(setup), m_Items(std::move(items)) {
    build(controls);
    // Every registration records the screen's source file for its trace.
    const char* file = m_Setup.sourceFile;
    onClicked(
        m_Setup.nextButton, HandlerName(m_Setup.nextHandler).c_str(), [this] { OnBnClickedNext(); }, file);
    onClicked(
        m_Setup.previewButton, HandlerName(m_Setup.previewHandler).c_str(), [this] { OnBnClickedPreview(); },
        file);
    onClicked(
        m_Setup.previewRef, HandlerName(m_Setup.previewRefHandler).c_str(),
        [this] { OnBnClickedRefPath(m_Setup.previewPath, kXmlFilter); }, file);
    // The CSV reference and the method radios are wired only when the setup gives them a nonzero
    // id.
    if (m_Setup.csvRef)
        onClicked(
            m_Setup.csvRef, HandlerName(m_Setup.csvRefHandler).c_str(),
            [this] { OnBnClickedRefPath(m_Setup.csvPath, kCsvFilter); }, file);
    if (m_Setup.methodRadio) {
        // Every radio of the group calls ApplyCreationMethod under one handler name.
        for (int id : radioGroup(m_Setup.methodRadio))
            onClicked(
                id, HandlerName(m_Setup.methodHandler).c_str(), [this] { ApplyCreationMethod(); }, file);
    }
    // The frame asks before it closes.
    onClicked(
        m_Setup.closeButton, HandlerName("OnBnClickedClose").c_str(), [] { CMainFrame::PostAppExit(); },
        file);
    setKeyHook(
        [this](int key, Qt::KeyboardModifiers modifiers, int controlId) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return RouteReturn(controlId);
            if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
            // Shift+Tab arrives as Backtab, and the modifier is also checked; keys other than
            // Return, Enter, Tab and Backtab are reported as not handled.
            return RouteTab(key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier), controlId);
        },
        HandlerName("PreTranslateMessage").c_str(), file);
}

// Class name "X" and method "OnBnClickedNext" give "X::OnBnClickedNext".
std::string ZqCMainScreen::HandlerName(const char* method) const {
    return std::string(m_Setup.className) + "::" + method;
}

// `line` is the caller's __LINE__, so the trace points at the calling method.
void ZqCMainScreen::Guarded(const char* method, int line, const std::function<void()>& body) {
    const std::string name = HandlerName(method);
    platform::runGuarded({name.c_str(), m_Setup.sourceFile, line}, body);
}

void ZqCMainScreen::SetImeModes(const std::vector<std::pair<int, int>>& modes) {
    // Every listed field sets its IME mode whenever it gains focus; all share the handler name
    // "OnEnSetfocus".
    for (const auto& [id, mode] : modes)
        onFocusIn(
            id, HandlerName("OnEnSetfocus").c_str(), [mode] { ZqCUtil::SetImeMode(mode); },
            m_Setup.sourceFile);
}

void ZqCMainScreen::OnInitialUpdate() {
    // Limits come first, then the era lists are filled, and only then does InitView reset.
    // ResetEraCombo's index 0 needs the items PrepareControls added.
    Guarded("OnInitialUpdate", __LINE__, [this] {
        for (const ScreenItemDef& row : m_Items)
            if (row.kind == ITEMKIND_EDIT) setLimit(row.controls.front(), row.maxLength);
        PrepareControls();
        InitView(-1);
    });
}

// The argument is not used.
void ZqCMainScreen::InitView(int) {
    Guarded("InitView", __LINE__, [this] {
        scrollToTop();
        // The first reset runs at start-up, before the view controller has handed over the controllers.
        if (m_pRezodeCtrl) m_pRezodeCtrl->clearRezodeData();
        ResetControls();
        setFocusTo(m_Setup.firstFocus);
    });
}

void ZqCMainScreen::ResetControls() {
    // Edits are emptied, radios unchecked and era lists reset. Only each item's first control gets
    // enabledAtReset, even for a radio group.
    for (const ScreenItemDef& row : m_Items) {
        const int first = row.controls.front();
        switch (row.kind) {
            case ITEMKIND_EDIT:
                setText(first, "");
                break;
            case ITEMKIND_RADIO_GROUP:
                for (int id : row.controls) setChecked(id, false);
                break;
            case ITEMKIND_ERA_COMBO:
            case ITEMKIND_ERA_COMBO_TRADE:
                ResetEraCombo(first);
                break;
            default:
                break;
        }
        setEnabled(first, row.enabledAtReset);
    }
}

void ZqCMainScreen::PrepareControls() {
    // Without eraAtStart the lists are not filled here; ResetEraCombo refills them on every reset.
    if (!m_Setup.eraAtStart) return;
    const std::string_view utf8 = m_Setup.eraAtStart;
    // The UTF-8 setting is converted to CP932 by calling the _mb literal operator directly, since
    // it is not a literal.
    const std::string era = operator""_mb(utf8.data(), utf8.size());
    for (const ScreenItemDef& row : m_Items)
        if (row.kind == ITEMKIND_ERA_COMBO || row.kind == ITEMKIND_ERA_COMBO_TRADE)
            controlAs<ZqCEraComboBox>(row.controls.front())->SetEra(era, m_Setup.eraWithBlank);
}

void ZqCMainScreen::ResetEraCombo(int controlId) {
    // The list filled at start stays; index 0 is the blank item when one was added, otherwise the
    // newest era.
    if (m_Setup.eraAtStart) {
        setCurrentIndex(controlId, 0);
        return;
    }
    // Refilled each time with the eras from the newest down to 令和, the newest selected.
    controlAs<ZqCEraComboBox>(controlId)->SetEra("令和"_mb, false);
}

// By default Tab is reported as not handled.
bool ZqCMainScreen::RouteTab(bool, int) {
    return false;
}

// Only while no creation method is chosen (-1): Tab from close, or Shift+Tab from next, goes to
// the method radios. False when a method is chosen, the key came from another control, or the
// radios cannot take focus.
bool ZqCMainScreen::RouteTabToEmptyMethod(bool shift, int controlId) {
    if (radioValue(m_Setup.methodRadio) != -1) return false;
    const int from = shift ? m_Setup.nextButton : m_Setup.closeButton;
    return controlId == from && MoveFocusTo(m_Setup.methodRadio);
}

void ZqCMainScreen::EnableForMethod(std::initializer_list<int> screenInputFields,
                                    std::initializer_list<int> csvFields) {
    // Method 0 enables the screen-input fields and 1 the CSV fields; with none chosen (-1) both
    // groups are disabled.
    const int method = radioValue(m_Setup.methodRadio);
    for (int id : screenInputFields) setEnabled(id, method == 0);
    for (int id : csvFields) setEnabled(id, method == 1);
}

// A dialog result of 1 goes to sign-and-save and -1 to the CSV error list. Every other result,
// such as 2 (done with warnings), 0 or -2, gives 0, meaning no switch.
int ZqCMainScreen::ConversionTarget(int result) {
    if (result == 1) return kSignAndSave;
    if (result == -1) return kCsvErrorList;
    return 0;
}

bool ZqCMainScreen::IsCsvInput() const {
    // False on a screen without method radios.
    return m_Setup.methodRadio && radioValue(m_Setup.methodRadio) == 1;
}

bool ZqCMainScreen::MoveFocusTo(int id) {
    // A hidden or disabled control leaves the focus where it is.
    if (!isShown(id) || !isEnabled(id)) return false;
    setFocusTo(id);
    return true;
}

void ZqCMainScreen::ClearErrorHighlight() {
    m_ErrorHighlight.clear();
    clearErrorMarks();
}

void ZqCMainScreen::ClearErrorHighlightExcept(std::initializer_list<int> keptFirst) {
    if (m_ErrorHighlight.empty()) return;
    // The highlight stays when its first control is one of keptFirst; any other highlight is
    // cleared.
    if (std::find(keptFirst.begin(), keptFirst.end(), m_ErrorHighlight.front()) != keptFirst.end()) return;
    ClearErrorHighlight();
}

void ZqCMainScreen::ShowCheckError(const ErrorInfo& error) {
    // Key 0: the check itself failed and has been shown as the system error.
    if (error.itemKey == 0) return;
    ShowErrorInfo(this, error);
    auto row = std::find_if(m_Items.begin(), m_Items.end(),
                            [&](const ScreenItemDef& r) { return r.item == error.itemKey; });
    // An item key that is not on this screen shows the message only, without moving the focus or
    // changing the marks.
    if (row == m_Items.end()) return;
    setFocusTo(row->controls.front());
    // The old marks are removed before the new item's are set.
    ClearErrorHighlight();
    m_ErrorHighlight = row->controls;
    for (int id : m_ErrorHighlight) setErrorMark(id, true);
}

void ZqCMainScreen::OnBnClickedRefPath(int edit, int filterFlags) {
    std::string path = ZqCViewController::SelectOpenFile(this, filterFlags);
    // An empty path, as from a cancelled dialog, leaves the field unchanged.
    if (!path.empty()) setText(edit, path);
}

void ZqCMainScreen::OnBnClickedPreview() {
    DataKeyMap items;
    ErrorInfo error;
    if (!TakePathItem(*this, m_Setup.previewPath, kPreviewItem, items, error) ||
        !m_pRezodeCtrl->verifyDeductionData(m_Setup.previewScreenKind, items, error)) {
        ShowCheckError(error);
        return;
    }
    // A reference into `items`, valid for the rest of this method.
    const std::string& path = items[kPreviewItem];
    ClearErrorHighlight();
    // The file passed the check: a failure now is the browser's or the form's, not the field's.
    error = ErrorInfo();
    // This error marks no field, since it is shown without ShowCheckError.
    if (!ZqCRezodeCtrl::openXMLFileInIE(path, error)) ShowErrorInfo(this, error);
}

void ZqCMainScreen::OnBnClickedNext() {
    DataKeyMap items = GatherItems();
    ErrorInfo error;
    // The CSV file, when it is read, is refused before any check when its path cannot be held
    // exactly: it would name another file.
    const bool csvHeld =
        !m_Setup.csvPath || !IsCsvInput() || TakePathItem(*this, m_Setup.csvPath, kCsvItem, items, error);
    if (!csvHeld || !m_pRezodeCtrl->verifyDeductionData(m_Setup.nextScreenKind, items, error)) {
        ShowCheckError(error);
        return;
    }
    ClearErrorHighlight();
    // The common data and the choices are stored before either branch, so the conversion and the
    // input screen both find them.
    m_pRezodeCtrl->setCommonData(items);
    StoreChoices();
    if (IsCsvInput()) {
        RunConversion(items);
    } else {
        m_pViewController->SwitchView(InputTarget(), screenId(), -1);
    }
}

void ZqCMainScreen::RunConversion(const DataKeyMap& items) {
    int result = 0;
    {
        // Without a parent: a main screen's id as the opener makes the dialog convert item 8.
        ZqCC010Dlg dialog(nullptr);
        // The dialog is destroyed at the end of this block, before OnConversionEnded and any
        // switch.
        dialog.SetControllers(m_pViewController, m_pRezodeCtrl);
        dialog.SetInputData(items);
        dialog.SetFromView(screenId());
        result = platform::ModalRunner::run(dialog);
    }
    OnConversionEnded(result);
    // The switch happens only for a nonzero target, so the other results stay on this screen.
    if (int target = ConversionTarget(result)) m_pViewController->SwitchView(target, screenId(), -1);
}
