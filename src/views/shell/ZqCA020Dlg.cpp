/*
 * Builds the kind dialog from a table of one label, six radios and two buttons, and wires each
 * radio's click to record its mode. Next ends with IDOK once a mode is recorded; otherwise it
 * shows message 11, puts focus on the first radio and marks all six. Close ends with IDCANCEL only
 * after a yes to message 50. A key hook takes Escape and Enter and, while nothing is chosen, sends
 * Tab from the buttons back to the first radio.
 */
#include "views/shell/ZqCA020Dlg.h"

#include <QDialog>

#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "utility/ZqCUtil.h"

namespace {

// The ids are not in numeric order: they are listed in the order the radios stand on the screen.
enum : int {
    IDC_RADIO_MODE3 = 1405,
    IDC_RADIO_MODE1 = 1401,
    IDC_RADIO_MODE4 = 1406,
    IDC_RADIO_MODE5 = 1407,
    IDC_RADIO_MODE0 = 1400,
    IDC_RADIO_MODE2 = 1404,
    IDC_BUTTON_NEXT = 1402,
    IDC_BUTTON_CLOSE = 1403,
};

// The radios in the order they stand, with the mode each one chooses.
struct ModeRadio {
    int id;
    int mode;
};
// Same order as the radio rows of controlTable; each mode is the number that the screen table's
// mode rows use.
constexpr ModeRadio kModeRadios[] = {
    {IDC_RADIO_MODE3, 3}, {IDC_RADIO_MODE1, 1}, {IDC_RADIO_MODE4, 4},
    {IDC_RADIO_MODE5, 5}, {IDC_RADIO_MODE0, 0}, {IDC_RADIO_MODE2, 2},
};

const std::vector<platform::ControlRow>& controlTable() {
    using platform::ControlKind;
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label, "作成する交付用ファイルの種類を選択し、「次へ」をクリックしてください。"},
        {IDC_RADIO_MODE3, ControlKind::Radio, "給与所得の源泉徴収票", 0, platform::GroupStart},
        {IDC_RADIO_MODE1, ControlKind::Radio, "特定口座年間取引報告書"},
        {IDC_RADIO_MODE4, ControlKind::Radio, "社会保険料（国民年金保険料等）控除証明書"},
        {IDC_RADIO_MODE5, ControlKind::Radio, "小規模企業共済等掛金控除証明書"},
        {IDC_RADIO_MODE0, ControlKind::Radio, "生命保険料控除証明書、地震保険料控除証明書、寄附金受領証明書"},
        {IDC_RADIO_MODE2, ControlKind::Radio, "年末残高等証明書"},
        {IDC_BUTTON_NEXT, ControlKind::Button, "次へ(&N) >"},
        {IDC_BUTTON_CLOSE, ControlKind::Button, "閉じる", 0, platform::SameLine},
    };
    return rows;
}

}  // namespace

ZqCA020Dlg::ZqCA020Dlg() : platform::Dialog("交付用ファイルの種類の選択：SD00A020", nullptr) {
    build(controlTable());
    for (const ModeRadio& radio : kModeRadios) {
        // Each lambda copies its ModeRadio, so the handler keeps its id and mode after the loop
        // ends.
        onClicked(radio.id, "ZqCA020Dlg::OnBnClickedModeRadio",
                  [this, radio] { OnBnClickedModeRadio(radio.id, radio.mode); });
    }
    onClicked(IDC_BUTTON_NEXT, "ZqCA020Dlg::OnBnClickedNext", [this] { OnBnClickedNext(); });
    onClicked(IDC_BUTTON_CLOSE, "ZqCA020Dlg::OnCancel", [this] { onCancel(); });
    setKeyHook([this](int qtKey, Qt::KeyboardModifiers, int controlId) {
        return PreTranslateKey(qtKey, controlId);
    });
}

// m_Mode is never set back to -1 here, so once any radio has been chosen, Next always succeeds.
void ZqCA020Dlg::OnBnClickedModeRadio(int radioId, int mode) {
    // The yellow of an earlier error stays until Next is pressed again.
    if (isChecked(radioId)) m_Mode = mode;
}

void ZqCA020Dlg::OnBnClickedNext() {
    // Clearing the marks first means that a Next after a choice leaves none behind.
    ShowRadioError(false);
    if (m_Mode >= 0) {
        endDialog(platform::IDOK);
        return;
    }
    ZqCUtil::ShowConfirmMessage(window(), 11, platform::MB_OK | platform::MB_ICONERROR,
                                {"作成する交付用ファイルの種類"_mb});
    setFocusTo(IDC_RADIO_MODE3);
    ShowRadioError(true);
}

void ZqCA020Dlg::onCancel() {
    int answer =
        ZqCUtil::ShowConfirmMessage(window(), 50, platform::MB_YESNO | platform::MB_ICONQUESTION, {});
    // On No the dialog stays open and keeps its choice.
    if (answer == platform::IDYES) endDialog(platform::IDCANCEL);
}

bool ZqCA020Dlg::PreTranslateKey(int qtKey, int controlId) {
    // The dialog ends only through Next or a confirmed Close.
    if (qtKey == Qt::Key_Escape || qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) return true;
    // While nothing is chosen, Tab leads from the buttons back to the first choice.
    bool wrapsForward = qtKey == Qt::Key_Tab && controlId == IDC_BUTTON_CLOSE;
    bool wrapsBackward = qtKey == Qt::Key_Backtab && controlId == IDC_BUTTON_NEXT;
    // Once a mode is chosen, Tab and Backtab are left to the dialog's own order.
    if (m_Mode < 0 && (wrapsForward || wrapsBackward)) {
        setFocusTo(IDC_RADIO_MODE3);
        return true;
    }
    return false;
}

void ZqCA020Dlg::ShowRadioError(bool shown) {
    for (const ModeRadio& radio : kModeRadios) setErrorMark(radio.id, shown);
}
