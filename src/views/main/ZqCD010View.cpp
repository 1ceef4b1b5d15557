/*
 * Runs the sign-and-save screen. The user picks the certificate medium (IC card or another
 * medium), then either a certification service from the catalogue list or a certificate file with
 * its password, and finally a save folder. The note and back-button texts and the visible back
 * button follow the view controller's mode and the screen the user came from. OnInitialUpdate
 * fills m_CANameList, and InitView later looks up the remembered service name in that list, adding
 * one to the index for the empty first entry, so the list must be filled first. Save gathers the
 * items, has the rezode controller verify them, wipes the secret items however it ends, and on
 * success runs ZqCC010Dlg modally with the gathered items.
 */
#include "views/main/ZqCD010View.h"

#include <algorithm>
#include <cstring>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "utility/ZqCUtil.h"
#include "views/framework/CMainFrame.h"
#include "views/framework/ErrorBox.h"
#include "views/framework/HeldItems.h"
#include "views/framework/SecretItems.h"
#include "views/framework/ZqCC010Dlg.h"
#include "views/framework/ZqCViewController.h"

namespace {

enum ControlId {
    IDC_IC_CARD = 1003,
    IDC_OTHER_MEDIA = 1004,
    IDC_CA_LIST = 1025,
    IDC_CERT_FILE = 1012,
    IDC_CERT_FILE_REF = 1183,
    IDC_PASSWORD = 1014,
    IDC_SAVE_FOLDER = 1015,
    IDC_SAVE_FOLDER_REF = 1016,
    IDC_NOTE = 1511,
    IDC_CONFIRM_LIST = 1185,
    IDC_CREATE_LIST = 1186,
    IDC_SPAC_CREATE_LIST = 1510,
    IDC_MAIN = 1187,
    IDC_SAVE = 1184,
    IDC_EXIT = 8,
};

// These keys name entries in the gathered items and are also the error.itemKey values that
// markErrorItem looks up. ITEM_MEDIUM has no item row, so an error on it marks no control.
enum ItemKey {
    ITEM_MEDIUM = 410,
    ITEM_CA_NAME = 411,
    ITEM_CERT_FILE = 412,
    ITEM_PASSWORD = 413,
    ITEM_FOLDER = 414
};

// The screen kind passed to verifyDeductionData.
constexpr int kScreenKindSignAndSave = 12;
// The confirm message shown before going back to the main screen.
constexpr int kMessageDiscard = 44;
constexpr int kMainScreen = 141;
constexpr int kCreateList = 154;
constexpr int kConfirmList = 155;
constexpr int kCertificateFileFilter = 8;  // PKCS#12

// The certificate file's 参照 starts disabled, and OnBnClickedRbD010SelectCer enables it for the
// other medium. The note and two of the back buttons have empty texts that setKindTexts fills.
const std::vector<platform::ControlRow>& controlTable() {
    using platform::ControlKind;
    using platform::SameLine;
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label,
         " 電子証明書を選択し、交付用ファイルの保存先フォルダの選択を行い、データを保存してください。"},
        {0, ControlKind::Label, "電子証明書メディアの選択", 0, platform::Bold},
        {IDC_IC_CARD, ControlKind::Radio, "ICカード", 0, platform::GroupStart},
        {IDC_OTHER_MEDIA, ControlKind::Radio, "他メディア", 0, SameLine},
        {0, ControlKind::Label, "認証局サービス名の選択", 0, platform::Bold},
        {IDC_CA_LIST, ControlKind::DropDownList, "", 0, 0, 420},
        {0, ControlKind::Label, "電子証明書ファイルの選択", 0, platform::Bold},
        {IDC_CERT_FILE, ControlKind::PathEdit, "", 0, 0, 480},
        {IDC_CERT_FILE_REF, ControlKind::Button, "参照", 0, SameLine | platform::Disabled},
        {0, ControlKind::Label, "パスワード（他メディア）", 0, platform::Bold},
        {IDC_PASSWORD, ControlKind::PasswordEdit, "", 0, 0, 300},
        {0, ControlKind::Label, "保存先フォルダの選択", 0, platform::Bold},
        {IDC_SAVE_FOLDER, ControlKind::PathEdit, "", 0, 0, 480},
        {IDC_SAVE_FOLDER_REF, ControlKind::Button, "参照", 0, SameLine},
        {IDC_NOTE, ControlKind::Label, ""},
        {0, ControlKind::Label,
         "※保存結果ファイルのファイル名は、「保存結果_」と作成日時を連結した文字列となります。"},
        {IDC_CONFIRM_LIST, ControlKind::Button, ""},
        {IDC_CREATE_LIST, ControlKind::Button, "", 0, SameLine},
        {IDC_SPAC_CREATE_LIST, ControlKind::Button, "特定口座年間取引報告書作成一覧画面へ戻る", 0, SameLine},
        {IDC_MAIN, ControlKind::Button, "メイン画面へ戻る", 0, SameLine},
        {IDC_SAVE, ControlKind::Button, "データ保存（署名付与）"},
        {IDC_EXIT, ControlKind::Button, "Sorvantaを終了", 0, SameLine},
        {ZqCD010View::kMarkerId, ControlKind::BottomMarker},
    };
    return rows;
}

// The note under the save folder, with "%0" for the document noun: salary slips are typed in only.
const char* const SaveFolderNoteTemplates[] = {
    "保存先フォルダには、XML形式の交付用ファイルのほか、CSV形式の保存結果ファイル（１ファイルのみ）を出力\n"
    "します。保存されたXML形式の交付用ファイルと画面（またはCSVファイル）入力した%0の内容の\n"
    "紐付けは保存結果ファイルをご参照ください。",
    "保存先フォルダには、XML形式の交付用ファイルのほか、CSV形式の保存結果ファイル（１ファイルのみ）を出力\n"
    "します。保存されたXML形式の交付用ファイルと画面入力した%0の内容の紐付けは保存結果\n"
    "ファイルをご参照ください。",
};

struct KindTexts {
    const char* noun;         // the document noun of the mode
    int noteTemplate;         // index into SaveFolderNoteTemplates
    const char* discardNoun;  // what going back to the main screen discards
};

// Mode 1 is the trade report, 2 the loan balance and 3 the salary slip. Any other mode, 0, 4 and 5
// among them, gets the deduction texts. The salary slip alone uses note template 1 but shares the
// deduction discard noun.
const KindTexts& kindTexts(int mode) {
    static const KindTexts deduction = {"電子的控除証明書等", 0, "本控除証明書等"};
    static const KindTexts tradeReport = {"特定口座年間取引報告書", 0, "本特定口座年間取引報告書"};
    static const KindTexts loanBalance = {"年末残高等証明書", 0, "本年末残高等証明書"};
    static const KindTexts salarySlip = {"給与所得の源泉徴収票", 1, "本控除証明書等"};
    switch (mode) {
        case 1:
            return tradeReport;
        case 2:
            return loanBalance;
        case 3:
            return salarySlip;
        default:
            return deduction;
    }
}

// Which back button shows, by the mode and the screen the user came from; none for any other.
struct BackButtonRow {
    std::vector<int> modes;
    std::vector<int> fromViews;
    int button;
};

// The rows are searched in order and the first match wins. For example, mode 1 from screen 154
// shows the trade-report list button, mode 4 from 162 shows the main button, and mode 3 from 141
// shows no button at all.
const std::vector<BackButtonRow>& backButtonTable() {
    static const std::vector<BackButtonRow> rows = {
        {{1}, {136, 156}, IDC_MAIN},
        {{1}, {kCreateList}, IDC_SPAC_CREATE_LIST},
        {{3}, {kConfirmList}, IDC_CONFIRM_LIST},
        {{0, 2, 4, 5}, {kMainScreen, 162, 2439, 3040}, IDC_MAIN},
        {{0, 2, 4, 5}, {kCreateList}, IDC_CREATE_LIST},
        {{0, 2, 4, 5}, {kConfirmList}, IDC_CONFIRM_LIST},
    };
    return rows;
}

bool contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// Each row links an item key to its control for markErrorItem and setting limits. The combo row
// gets no limit.
const std::vector<ZqCD010View::ItemRow>& ZqCD010View::itemTable() {
    static const std::vector<ItemRow> rows = {
        {true, ITEM_CA_NAME, 0, IDC_CA_LIST},
        {false, ITEM_CERT_FILE, 260, IDC_CERT_FILE},
        {false, ITEM_PASSWORD, 0, IDC_PASSWORD},
        {false, ITEM_FOLDER, 260, IDC_SAVE_FOLDER},
    };
    return rows;
}

// Both medium radios share one handler, so either click applies the enabling again.
ZqCD010View::ZqCD010View() : ZqCView(kScreenId, kMarkerId) {
    build(controlTable());
    auto selectCer = [this] { OnBnClickedRbD010SelectCer(); };
    onClicked(IDC_IC_CARD, "ZqCD010View::OnBnClickedRbD010SelectCer", selectCer);
    onClicked(IDC_OTHER_MEDIA, "ZqCD010View::OnBnClickedRbD010SelectCer", selectCer);
    onSelChange(IDC_CA_LIST, "ZqCD010View::OnCbnSelchangeLD010SelectCa",
                [this] { OnCbnSelchangeLD010SelectCa(); });
    onClicked(IDC_CERT_FILE_REF, "ZqCD010View::OnBnClickedBD010FileRefSelectCer",
              [this] { OnBnClickedBD010FileRefSelectCer(); });
    onClicked(IDC_SAVE_FOLDER_REF, "ZqCD010View::OnBnClickedBD010FileRefSaveCredit",
              [this] { OnBnClickedBD010FileRefSaveCredit(); });
    onClicked(IDC_MAIN, "ZqCD010View::OnBnClickedBD010Main", [this] { OnBnClickedBD010Main(); });
    onClicked(IDC_CREATE_LIST, "ZqCD010View::OnBnClickedBD010CreateList",
              [this] { OnBnClickedBD010CreateList(); });
    onClicked(IDC_CONFIRM_LIST, "ZqCD010View::OnBnClickedBD010ConfirmList",
              [this] { OnBnClickedBD010ConfirmList(); });
    onClicked(IDC_SAVE, "ZqCD010View::OnBnClickedBD010Save", [this] { OnBnClickedBD010Save(); });
    onClicked(IDC_EXIT, "ZqCD010View::OnBnClickedBD010Exit", [this] { OnBnClickedBD010Exit(); });
    onClicked(IDC_SPAC_CREATE_LIST, "ZqCD010View::OnBnClickedBD010SpAcCreateList",
              [this] { OnBnClickedBD010SpAcCreateList(); });
    // The message's wParam carries the item key, which goes to markErrorItem; the handler returns
    // 0.
    onMessageNo(WM_FOCUS_ERROR_ITEM, "ZqCD010View::OnFocusErrorItem",
                [this](platform::WPARAM itemKey, platform::LPARAM) {
                    OnFocusErrorItem(static_cast<int>(itemKey));
                    return 0;
                });
}

// Index 0 is an empty entry, so the service at list position i is placed at combo index i+1.
void ZqCD010View::OnInitialUpdate() {
    platform::runGuarded({"ZqCD010View::OnInitialUpdate", __FILE__, __LINE__}, [this] {
        for (const ItemRow& row : itemTable())
            if (!row.combo) setLimit(row.controlId, row.limit);
        m_CANameList.clear();
        ZqCRezodeCtrl::getCSPNameList(m_CANameList);
        // At fixed positions, after the empty entry: the catalogue's order is the list's order.
        clearList(IDC_CA_LIST);
        insertItem(IDC_CA_LIST, 0, "");
        for (std::size_t i = 0; i < m_CANameList.size(); ++i)
            insertItem(IDC_CA_LIST, static_cast<int>(i + 1), m_CANameList[i]);
        setCurrentIndex(IDC_CA_LIST, 0);
    });
}

// The int is ignored. The medium goes back to the IC card (radio value 0) and the three text
// fields are cleared. The remembered service is selected only if it is non-empty and still in the
// list; otherwise the empty entry stays selected.
void ZqCD010View::InitView(int) {
    platform::runGuarded({"ZqCD010View::InitView", __FILE__, __LINE__}, [this] {
        scrollToTop();
        setRadioValue(IDC_IC_CARD, 0);
        setCurrentIndex(IDC_CA_LIST, 0);
        for (int id : {IDC_CERT_FILE, IDC_PASSWORD, IDC_SAVE_FOLDER}) setText(id, "");
        m_SelectedCAName.clear();

        std::string remembered;
        ZqCRezodeCtrl::getEntryCSPName(remembered);
        auto found = std::find(m_CANameList.begin(), m_CANameList.end(), remembered);
        if (!remembered.empty() && found != m_CANameList.end())
            setCurrentIndex(IDC_CA_LIST, static_cast<int>(found - m_CANameList.begin()) + 1);

        setKindTexts();
        // Called directly so the enabling matches the IC card choice just set.
        OnBnClickedRbD010SelectCer();
        showBackButton();
        setFocusTo(IDC_IC_CARD);
    });
}

// Each text has its %0 replaced by the mode's document noun.
void ZqCD010View::setKindTexts() {
    const KindTexts& texts = kindTexts(m_pViewController->GetMode());
    const std::vector<std::string> noun = {mb(texts.noun)};
    auto filled = [&](const char* utf8) { return ZqCUtil::ReplacePlaceholders(mb(utf8), noun); };
    setText(IDC_NOTE, filled(SaveFolderNoteTemplates[texts.noteTemplate]));
    setText(IDC_CREATE_LIST, filled("%0作成一覧画面へ戻る"));
    setText(IDC_CONFIRM_LIST, filled("%0確認一覧画面へ戻る"));
}

// shown stays 0 when no row matches, and then all four back buttons are hidden.
void ZqCD010View::showBackButton() {
    const int mode = m_pViewController->GetMode();
    int shown = 0;
    for (const BackButtonRow& row : backButtonTable())
        if (!shown && contains(row.modes, mode) && contains(row.fromViews, m_FromView)) shown = row.button;
    for (int id : {IDC_MAIN, IDC_CREATE_LIST, IDC_CONFIRM_LIST, IDC_SPAC_CREATE_LIST})
        setShown(id, id == shown);
}

void ZqCD010View::ResetState() {
    ZqCView::ResetState();
    clearErrorMarks();
    m_SelectedCAName.clear();
}

// For an unknown key it returns early and leaves the current marks. Otherwise focus moves to the
// control and its mark becomes the only one.
void ZqCD010View::markErrorItem(int itemKey) {
    auto row = std::find_if(itemTable().begin(), itemTable().end(),
                            [itemKey](const ItemRow& r) { return r.itemKey == itemKey; });
    if (row == itemTable().end()) return;
    setFocusTo(row->controlId);
    clearErrorMarks();
    setErrorMark(row->controlId, true);
}

// Radio value 0 is the IC card: the service list is enabled, and the certificate file, password
// and its 参照 are disabled.
void ZqCD010View::OnBnClickedRbD010SelectCer() {
    const bool icCard = radioValue(IDC_IC_CARD) == 0;
    // What was typed for the other medium stays; only the enabling follows the choice.
    setEnabled(IDC_CA_LIST, icCard);
    for (int id : {IDC_CERT_FILE, IDC_PASSWORD, IDC_CERT_FILE_REF}) setEnabled(id, !icCard);
    clearErrorMarks();
}

// For the empty first entry this stores an empty name.
void ZqCD010View::OnCbnSelchangeLD010SelectCa() {
    m_SelectedCAName = text(IDC_CA_LIST);
}

// An empty path means the dialog was cancelled, and the field keeps its text.
void ZqCD010View::OnBnClickedBD010FileRefSelectCer() {
    std::string path = ZqCViewController::SelectOpenFile(this, kCertificateFileFilter);
    if (!path.empty()) setText(IDC_CERT_FILE, path);
}

void ZqCD010View::OnBnClickedBD010FileRefSaveCredit() {
    std::string folder = ZqCViewController::SelectFolder(this);
    if (!folder.empty()) setText(IDC_SAVE_FOLDER, folder);
}

// Only a Yes answer resets all views and this screen's state, then switches to the main screen
// with this screen as the source.
void ZqCD010View::OnBnClickedBD010Main() {
    if (ZqCUtil::ShowConfirmMessage(this, kMessageDiscard, platform::MB_YESNO | platform::MB_ICONINFORMATION,
                                    {mb(kindTexts(m_pViewController->GetMode()).discardNoun)}) !=
        platform::IDYES)
        return;
    m_pViewController->ResetViews();
    ResetState();
    m_pViewController->SwitchView(kMainScreen, kScreenId, -1);
}

void ZqCD010View::OnBnClickedBD010CreateList() {
    m_pViewController->SwitchView(kCreateList, kScreenId, -1);
}

// Goes to the same screen as the general list button; the two differ only in which one
// showBackButton shows.
void ZqCD010View::OnBnClickedBD010SpAcCreateList() {
    m_pViewController->SwitchView(kCreateList, kScreenId, -1);
}

void ZqCD010View::OnBnClickedBD010ConfirmList() {
    m_pViewController->SwitchView(kConfirmList, kScreenId, -1);
}

// The medium is stored as text and the folder is checked first, so a folder error stops before the
// certificate fields are read. With medium 1 the file and password must both pass as well. With
// any other medium their results are ignored and the gather succeeds.
bool ZqCD010View::GatherItems(int medium, DataKeyMap& items, ErrorInfo& error) const {
    items[ITEM_MEDIUM] = std::to_string(medium);
    items[ITEM_CA_NAME] = text(IDC_CA_LIST);
    if (!TakePathItem(*this, IDC_SAVE_FOLDER, ITEM_FOLDER, items, error)) return false;
    if (medium == 1)
        return TakePathItem(*this, IDC_CERT_FILE, ITEM_CERT_FILE, items, error) &&
               TakePasswordItem(*this, IDC_PASSWORD, ITEM_PASSWORD, items, error);
    // For the IC card the certificate file's fields go along unused, as far as they can be held.
    ErrorInfo unused;
    TakePathItem(*this, IDC_CERT_FILE, ITEM_CERT_FILE, items, unused);
    TakePasswordItem(*this, IDC_PASSWORD, ITEM_PASSWORD, items, unused);
    return true;
}

// The selection handler runs first so that m_SelectedCAName matches the list even if no selection
// change was seen.
void ZqCD010View::OnBnClickedBD010Save() {
    const int medium = radioValue(IDC_IC_CARD);
    OnCbnSelchangeLD010SelectCa();
    // Remembered before any check, an empty choice too.
    if (medium == 0) ZqCRezodeCtrl::setEntryCSPName(m_SelectedCAName);

    DataKeyMap items;
    // The password's copy goes however the run ends.
    struct Wipe {
        DataKeyMap& items;
        ~Wipe() { WipeSecretItems(items); }
    } wipe{items};

    ErrorInfo error;
    // Verification runs only after gathering succeeds; either failure fills error.
    if (!GatherItems(medium, items, error) ||
        !m_pRezodeCtrl->verifyDeductionData(kScreenKindSignAndSave, items, error)) {
        // Key 0: already shown as the system error.
        if (error.itemKey != 0) {
            ShowErrorInfo(this, error);
            markErrorItem(error.itemKey);
        }
        return;
    }
    // A successful check clears any mark left from an earlier failed save.
    clearErrorMarks();
    // The dialog shows what went wrong and points at the item itself; the screen stays as it is.
    ZqCC010Dlg dialog(this);
    dialog.SetControllers(m_pViewController, m_pRezodeCtrl);
    dialog.SetInputData(items);
    dialog.SetFromView(kScreenId);
    platform::ModalRunner::run(dialog);
}

// The frame asks before it closes.
void ZqCD010View::OnBnClickedBD010Exit() {
    CMainFrame::PostAppExit();
}

// Marks the item with the key taken from the message.
void ZqCD010View::OnFocusErrorItem(int itemKey) {
    markErrorItem(itemKey);
}
