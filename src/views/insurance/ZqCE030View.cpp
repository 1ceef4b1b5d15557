/*
 * Builds the donation-receipt input screen on ZqIInputView. The kind list has 17 entries, each
 * paired with an article text. Choosing a kind writes that text, or, for kOtherKind, enables a
 * free-text article field instead. Two copy buttons take the kind (with its other-article text) or
 * the body name and address from another record. Past the first page the source is the previous
 * page of the same contractor. On the first page it is the last certificate of the previous
 * contractor, which InitView loads into m_BeforeContractorLastData before it hands over to the
 * base InitView.
 */
#include "views/insurance/ZqCE030View.h"

#include <QComboBox>
#include <array>
#include <string>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"
#include "views/framework/ErrorBox.h"

namespace {

// Control ids of the screen, with the paging controls in top and bottom pairs.
enum ControlId {
    IDC_PAGE_LABEL_TOP = 1196,
    IDC_PAGE_LABEL_BOTTOM = 1197,
    IDC_PAGE_TOP = 1043,
    IDC_PAGE_BOTTOM = 1046,
    IDC_PREV_TOP = 1106,
    IDC_PREV_BOTTOM = 1117,
    IDC_NEXT_TOP = 1042,
    IDC_NEXT_BOTTOM = 1045,
    IDC_RECEIPT_NO = 1105,
    IDC_DONOR = 1107,
    IDC_KIND = 1108,
    IDC_ARTICLE = 1180,
    IDC_OTHER_ARTICLE = 1007,
    IDC_AMOUNT = 1110,
    IDC_PROVISO = 1019,
    IDC_OTHER_NO = 1142,
    IDC_YEAR = 1209,
    IDC_MONTH = 1008,
    IDC_DAY = 1009,
    IDC_BODY_NAME = 1178,
    IDC_BODY_ADDRESS = 1179,
    IDC_COPY_KIND = 1213,
    IDC_COPY_BODY = 1214,
    IDC_ADD = 1115,
    IDC_DELETE = 1116,
    IDC_CREATE_LIST = 1119,
    IDC_CONFIRM_LIST = 1120,
    IDC_MAIN = 1118,
    IDC_COMPLETE = 1121,
};

// The caption column width.
constexpr int kLabelWidth = 220;
// The shared width of the long text fields.
constexpr int kFieldWidth = 520;
// The position of the last kind entry, whose article is empty. Choosing it enables the
// other-article field.
constexpr int kOtherKind = 16;
// The pixel size given to the kind list's font.
constexpr int kKindFontPixels = 17;

// The article text shared by the first four kinds.
const char* const kArticleCommon = "所得税法第78条２項及び法人税法第37条第３項";
// The article text shared by the event-refund kinds.
const char* const kArticleCorona = "新型コロナ法第５条";
// Entry, and the article its choice shows.
const std::array<std::pair<const char*, const char*>, 17> kKinds = {{
    {"", ""},
    {"国に対する寄附金", kArticleCommon},
    {"都道府県、市区町村に対する寄附金", kArticleCommon},
    {"日本赤十字支部に対する寄附金", kArticleCommon},
    {"共同募金会支部に対する寄附金", kArticleCommon},
    {"政党及び政治資金団体に対する寄附金", "所得税法第78条２項及び租税特別措置法第41条の18第２項"},
    {"認定NPO法人等に対する寄附金",
     "所得税法第78条２項、租税特別措置法第41条の18の２第２項及び法人税法第37条第４項（租税特別措置法第66条の1"
     "1の"
     "２第２項により読み替えて適用する場合）"},
    {"公益社団法人又は公益財団法人等に対する寄附金",
     "所得税法第78条２項、租税特別措置法第41条の18の３第１項及び法人税法第37条第３項"},
    {"国が主催したイベント等に対する払戻請求権放棄に係る寄附金", kArticleCorona},
    {"都道府県が主催したイベント等に対する払戻請求権放棄に係る寄附金", kArticleCorona},
    {"市区町村が主催したイベント等に対する払戻請求権放棄に係る寄附金", kArticleCorona},
    {"日本赤十字社支部・共同募金会が主催したイベント等に対する払戻請求権放棄に係る寄附金", kArticleCorona},
    {"認定NPO法人等が主催したイベント等に対する払戻請求権放棄に係る寄附金", kArticleCorona},
    {"公益社団法人又は公益財団法人等が主催したイベント等に対する払戻請求権放棄に係る寄附金", kArticleCorona},
    {"特定公益増進法人等が主催したイベント等に対する払戻請求権放棄に係る寄附金", kArticleCorona},
    {"一般事業者等が主催したイベント等に対する払戻請求権放棄に係る寄附金", kArticleCorona},
    {"上記以外の寄附金控除に該当する寄附金", ""},
}};

// Uses find rather than operator[], so a const map works and a missing key reads as an empty
// string without being inserted.
std::string valueOf(const DataKeyMap& record, DATA_KEY key) {
    auto it = record.find(key);
    return it == record.end() ? std::string() : it->second;
}

// An empty or non-numeric text chooses the empty entry.
int kindOf(const std::string& text) {
    // std::stoi parses a leading integer, so "3abc" gives 3. The failures it throws,
    // invalid_argument and out_of_range, both derive from std::exception.
    try {
        const int kind = std::stoi(text);
        // Values outside 0 to 16 also fall back to 0. Example: "-1" and "20" both give 0.
        return kind >= 0 && kind < static_cast<int>(kKinds.size()) ? kind : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Built once and returned by reference. The other-article field starts disabled, and each copy
// button sits to the right of the field it fills.
const std::vector<platform::ControlRow>& controlTable() {
    using platform::Bold;
    using platform::ControlKind;
    using platform::Disabled;
    using platform::NoBorder;
    using platform::NoTabStop;
    using platform::ReadOnly;
    using platform::RightAlign;
    using platform::SameLine;
    using platform::WantReturn;
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label, "電子的受領証明書等の内容を入力してください。"},
        {IDC_PAGE_LABEL_TOP, ControlKind::Label, "ページ：", 0, SameLine},
        {IDC_PAGE_TOP, ControlKind::DropDownList, "", 0, SameLine},
        {IDC_PREV_TOP, ControlKind::Button, "前ページ", 0, SameLine | Disabled},
        {IDC_NEXT_TOP, ControlKind::Button, "次ページ", 0, SameLine | Disabled},
        {0, ControlKind::Label, "寄附金受領証明書", 0, Bold},
        {0, ControlKind::GroupBox, "寄附内容の入力"},
        {0, ControlKind::Label, " 領収書発行番号", 0, 0, kLabelWidth},
        {IDC_RECEIPT_NO, ControlKind::Edit, "", 50, SameLine, 360},
        {0, ControlKind::Label, " 寄附者の氏名", 0, 0, kLabelWidth},
        {IDC_DONOR, ControlKind::MultiLineEdit, "", 200, SameLine, kFieldWidth},
        {0, ControlKind::Label, " 寄附の種類", 0, 0, kLabelWidth},
        {IDC_KIND, ControlKind::DropDownList, "", 0, SameLine},
        {IDC_COPY_KIND, ControlKind::Button, "前ページ\nから\nコピー", 0, SameLine},
        {0, ControlKind::Label, " 適用条文", 0, 0, kLabelWidth},
        {IDC_ARTICLE, ControlKind::MultiLineEdit, "", 0, SameLine | ReadOnly | NoBorder | NoTabStop, kFieldWidth},
        {0, ControlKind::Label, " 適用条文（その他）", 0, 0, kLabelWidth},
        {IDC_OTHER_ARTICLE, ControlKind::MultiLineEdit, "", 200, SameLine | Disabled, kFieldWidth},
        {0, ControlKind::Label, " 寄附金額", 0, 0, kLabelWidth},
        {IDC_AMOUNT, ControlKind::DigitsEdit, "", 15, SameLine | RightAlign, 180},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, " 但し書き", 0, 0, kLabelWidth},
        {IDC_PROVISO, ControlKind::MultiLineEdit, "", 200, SameLine | WantReturn, kFieldWidth},
        {0, ControlKind::Label, "その他寄附番号", 0, 0, kLabelWidth},
        {IDC_OTHER_NO, ControlKind::Edit, "", 50, SameLine, 360},
        {0, ControlKind::Label, " 受領年月日", 0, 0, kLabelWidth},
        {IDC_YEAR, ControlKind::DigitsEdit, "", 4, SameLine},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_MONTH, ControlKind::DigitsEdit, "", 2, SameLine},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_DAY, ControlKind::DigitsEdit, "", 2, SameLine},
        {0, ControlKind::Label, "日", 0, SameLine},
        {0, ControlKind::Label, "寄附を受けた団体名等", 0, 0, kLabelWidth},
        {IDC_BODY_NAME, ControlKind::MultiLineEdit, "", 200, SameLine, kFieldWidth},
        {IDC_COPY_BODY, ControlKind::Button, "前ページ\nから\nコピー", 0, SameLine},
        {0, ControlKind::Label, "寄附を受けた団体の所在地", 0, 0, kLabelWidth},
        {IDC_BODY_ADDRESS, ControlKind::MultiLineEdit, "", 200, SameLine, kFieldWidth},
        {IDC_ADD, ControlKind::Button, "電子的控除証明書等を追加", 0, Disabled},
        {IDC_DELETE, ControlKind::Button, "この電子的控除証明書等を削除", 0, SameLine},
        {IDC_PAGE_LABEL_BOTTOM, ControlKind::Label, "ページ：", 0, SameLine},
        {IDC_PAGE_BOTTOM, ControlKind::DropDownList, "", 0, SameLine},
        {IDC_PREV_BOTTOM, ControlKind::Button, "前ページ", 0, SameLine | Disabled},
        {IDC_NEXT_BOTTOM, ControlKind::Button, "次ページ", 0, SameLine | Disabled},
        {IDC_CREATE_LIST, ControlKind::Button, "電子的控除証明書等作成一覧画面へ戻る"},
        {IDC_CONFIRM_LIST, ControlKind::Button, "電子的控除証明書等確認一覧画面へ戻る", 0, SameLine},
        {IDC_MAIN, ControlKind::Button, "メイン画面へ戻る", 0, SameLine},
        {IDC_COMPLETE, ControlKind::Button, "作成完了", 0, SameLine},
        {ZqCE030View::kMarkerId, ControlKind::BottomMarker},
    };
    return rows;
}

// Built on each call. The body name and address use keys 10 and 18, and the date uses 11 to 13.
std::vector<ScreenItemDef> itemTable() {
    auto edit = [](DATA_KEY item, int max, int id) {
        return ScreenItemDef{INPUTKIND_EDIT, item, max, true, {id}};
    };
    return {
        edit(141, 50, IDC_RECEIPT_NO),
        edit(142, 200, IDC_DONOR),
        ScreenItemDef{INPUTKIND_LIST, 143, -1, true, {IDC_KIND}},
        edit(144, -1, IDC_ARTICLE),
        edit(145, 200, IDC_OTHER_ARTICLE),
        edit(146, 15, IDC_AMOUNT),
        edit(148, 200, IDC_PROVISO),
        edit(147, 50, IDC_OTHER_NO),
        edit(11, 4, IDC_YEAR),
        edit(12, 2, IDC_MONTH),
        edit(13, 2, IDC_DAY),
        edit(10, 200, IDC_BODY_NAME),
        edit(18, 200, IDC_BODY_ADDRESS),
    };
}

// Collects the constants into the Setup. It sets no commonLabels, because this screen has no date
// or issuer labels.
ZqIInputView::Setup screenSetup() {
    ZqIInputView::Setup s{};
    s.screenId = ZqCE030View::kScreenId;
    s.markerId = ZqCE030View::kMarkerId;
    s.className = "ZqCE030View";
    s.handlerCode = "E030";
    s.screenKind = 5;
    s.ids = {{IDC_PAGE_LABEL_TOP, IDC_PAGE_LABEL_BOTTOM},
             {IDC_PAGE_TOP, IDC_PAGE_BOTTOM},
             {IDC_PREV_TOP, IDC_PREV_BOTTOM},
             {IDC_NEXT_TOP, IDC_NEXT_BOTTOM},
             IDC_ADD,
             IDC_DELETE,
             IDC_CREATE_LIST,
             IDC_CONFIRM_LIST,
             IDC_MAIN,
             IDC_COMPLETE};
    s.deleteNoun = "本控除証明書等";
    s.errorTitle = kErrorBoxTitle;
    // The proviso takes line breaks; the names, the other article and the address do not.
    s.enterGuarded = {IDC_DONOR, IDC_OTHER_ARTICLE, IDC_BODY_NAME, IDC_BODY_ADDRESS};
    // Mode 0 goes to the receipt and other numbers as well as to the digit fields.
    for (int id : {IDC_RECEIPT_NO, IDC_AMOUNT, IDC_YEAR, IDC_MONTH, IDC_DAY, IDC_OTHER_NO})
        s.imeModes.emplace_back(id, 0);
    for (int id : {IDC_DONOR, IDC_OTHER_ARTICLE, IDC_PROVISO, IDC_BODY_NAME, IDC_BODY_ADDRESS})
        s.imeModes.emplace_back(id, 1);
    // The donor field takes the contractorName role on this screen.
    s.contractorName = IDC_DONOR;
    s.focus = IDC_RECEIPT_NO;
    return s;
}

}  // namespace

// The kind list and the two copy buttons get handlers; everything else goes through the base.
ZqCE030View::ZqCE030View() : ZqIInputView(screenSetup(), controlTable(), itemTable()) {
    onSelChange(
        IDC_KIND, "ZqCE030View::OnCbnSelchangeE030KifuType", [this] { OnCbnSelchangeE030KifuType(); },
        "ZqCE030View");
    onClicked(
        IDC_COPY_KIND, "ZqCE030View::OnBnClickedBE030CopyKifuType",
        [this] { OnBnClickedBE030CopyKifuType(); }, "ZqCE030View");
    onClicked(
        IDC_COPY_BODY, "ZqCE030View::OnBnClickedBE030CopyDantai", [this] { OnBnClickedBE030CopyDantai(); },
        "ZqCE030View");
}

// The list is cleared before filling, and position i holds kind i, so the list index is the stored
// kind.
void ZqCE030View::PrepareControls() {
    clearList(IDC_KIND);
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        insertItem(IDC_KIND, static_cast<int>(i), mb(kKinds[i].first));
    // The kinds' long names read better in a larger font.
    QWidget* list = control(IDC_KIND);
    // The font is copied, resized and set back, so the list's other font settings stay as they
    // were.
    QFont font = list->font();
    font.setPixelSize(kKindFontPixels);
    list->setFont(font);
}

// The clear comes first, so data from an earlier visit cannot linger when the screen is opened
// from anywhere other than the creation list.
void ZqCE030View::InitView(int index) {
    m_BeforeContractorLastData.clear();
    // The bool result is not used here; on failure the map is simply left empty.
    if (m_FromView == kCreationList) getBeforeContractorLastData(m_BeforeContractorLastData);
    ZqIInputView::InitView(index);
}

// getSelectedContractorIndex is taken as one-based here: 0 means no previous contractor, and the
// code then returns false without raising an error. Otherwise contractor - 1 is read, and its last
// certificate is index count - 1.
bool ZqCE030View::getBeforeContractorLastData(DataKeyMap& out) {
    out.clear();
    const int contractor = m_pRezodeCtrl->getSelectedContractorIndex();
    if (contractor == 0) return false;
    const int count = m_pRezodeCtrl->getContractorDeduclCount(contractor - 1);
    // A success needs both a non-empty certificate list and a successful fetch into out.
    if (count > 0 && m_pRezodeCtrl->getContractorDeduclListData(contractor - 1, count - 1, out)) return true;
    // A failed fetch may have filled part of out, so it is cleared again, and then an
    // exception-kind error and a trace entry are recorded.
    out.clear();
    SetErrorKind(ERRKIND_EXCEPTION, 0);
    PushErrorTraceIn("ZqCE030View::getBeforeContractorLastData", "前契約者の情報取得に失敗しました。"_mb, 0);
    return false;
}

// A blank page has no kind chosen, so the other-article field is disabled.
void ZqCE030View::OnPageCleared() {
    setEnabled(IDC_OTHER_ARTICLE, false);
}

void ZqCE030View::OnPageFilled(const DataKeyMap&) {
    // Copying is possible from a previous page (m_Index > 0) or from the previous contractor's
    // data. Example: the first page with an empty map disables both buttons.
    const bool copyable = m_Index > 0 || !m_BeforeContractorLastData.empty();
    setEnabled(IDC_COPY_KIND, copyable);
    setEnabled(IDC_COPY_BODY, copyable);
    // Running the kind handler sets the article and the other-article state that match the loaded
    // kind.
    OnCbnSelchangeE030KifuType();
}

void ZqCE030View::OnCbnSelchangeE030KifuType() {
    Guarded("OnCbnSelchangeE030KifuType", __LINE__, [this] {
        // The field is disabled first, and only the other-kind branch turns it back on.
        setEnabled(IDC_OTHER_ARTICLE, false);
        const int kind = currentIndex(IDC_KIND);
        // A kind of 0 or less covers both the empty entry and no selection. Here the other-article
        // text is left in place, only disabled.
        if (kind <= 0 || kind >= static_cast<int>(kKinds.size())) {
            setText(IDC_ARTICLE, "");
        } else if (kind == kOtherKind) {
            setText(IDC_ARTICLE, "");
            setEnabled(IDC_OTHER_ARTICLE, true);
        } else {
            // A listed kind shows its article and erases any other-article text.
            setText(IDC_ARTICLE, mb(kKinds[static_cast<std::size_t>(kind)].second));
            setText(IDC_OTHER_ARTICLE, "");
        }
    });
}

// Past the first page, the previous page's record is used whatever keys it holds. On the first
// page, every needed key must be present; an empty map fails, and the caller then copies nothing.
bool ZqCE030View::CopySource(DataKeyMap& source, std::initializer_list<DATA_KEY> needed) {
    if (m_Index > 0) {
        // Whatever the previous receipt holds; what it lacks reads as empty.
        m_pRezodeCtrl->getDeduclListData(m_Index - 1, source);
        return true;
    }
    source = m_BeforeContractorLastData;
    for (DATA_KEY key : needed)
        if (source.find(key) == source.end()) return false;
    return true;
}

void ZqCE030View::OnBnClickedBE030CopyKifuType() {
    DataKeyMap source;
    // Kind 143 and other article 145 must both exist in the previous contractor's data.
    if (!CopySource(source, {143, 145})) return;
    const std::string kind = valueOf(source, 143);
    setCurrentIndex(IDC_KIND, kindOf(kind));
    // The other-article text is copied only when the stored kind reads exactly as "16". The
    // handler then keeps that text, while any other kind clears it.
    if (kind == std::to_string(kOtherKind)) setText(IDC_OTHER_ARTICLE, valueOf(source, 145));
    OnCbnSelchangeE030KifuType();
}

void ZqCE030View::OnBnClickedBE030CopyDantai() {
    DataKeyMap source;
    // Past the first page, missing keys overwrite the current fields with empty text.
    if (!CopySource(source, {10, 18})) return;
    setText(IDC_BODY_NAME, valueOf(source, 10));
    setText(IDC_BODY_ADDRESS, valueOf(source, 18));
}
