/*
 * Builds the life-insurance input screen on top of ZqIInputView. It hands the base constructor
 * three things: a static control layout, an item table that binds data keys to controls, and a
 * setup record, and then wires the screen's own click and selection handlers. m_TaisyoSeido holds
 * the system index last copied from the combo box, and CopyControls refreshes it. The
 * system-change handler compares the new combo index against that copy before refreshing it, so
 * the copy has to come after the comparison. Unchecking a type box or narrowing the system asks
 * through message 46; a yes erases premiums through a CZqCE011Dlg that is never shown, and a no
 * restores the control. The input-items button checks the four-digit year, writes the type flags
 * and system into the page's record, and runs the premium dialog modally.
 */
#include "views/insurance/ZqCE010View.h"

#include <array>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/Windows.h"
#include "utility/ZqCMsgDic.h"
#include "utility/ZqCUtil.h"
#include "validator/FieldChecks.h"
#include "views/framework/ErrorBox.h"
#include "views/insurance/CZqCE011Dlg.h"

namespace {

// Control ids of the screen. Each paging control has a top and a bottom copy, and the setup passes
// the two ids together as a pair.
enum ControlId {
    IDC_PAGE_LABEL_TOP = 1192,
    IDC_PAGE_LABEL_BOTTOM = 1193,
    IDC_PAGE_TOP = 1047,
    IDC_PAGE_BOTTOM = 1067,
    IDC_PREV_TOP = 1048,
    IDC_PREV_BOTTOM = 1068,
    IDC_NEXT_TOP = 1049,
    IDC_NEXT_BOTTOM = 1069,
    IDC_IPPAN = 1021,
    IDC_KAIGO = 1022,
    IDC_NENKIN = 1023,
    IDC_YEAR = 1050,
    IDC_TITLE = 1076,
    IDC_SEIDO = 1052,
    IDC_POLICY = 1053,
    IDC_KIND = 1054,
    IDC_CONTRACT_YEAR = 1055,
    IDC_CONTRACT_MONTH = 1056,
    IDC_CONTRACT_DAY = 1057,
    IDC_CONTRACTOR = 1058,
    IDC_OFFICE = 1051,
    IDC_INSURED = 1059,
    IDC_INSURED_NO = 1061,
    IDC_PAYMENT = 1060,
    IDC_RECEIVER = 1029,
    IDC_TERM = 1037,
    IDC_TERM_LIFE = 1028,
    IDC_BIRTH_YEAR = 1031,
    IDC_BIRTH_MONTH = 1032,
    IDC_BIRTH_DAY = 1033,
    IDC_PAY_TERM = 1062,
    IDC_PAY_TERM_LIFE = 1074,
    IDC_ANNUITY_KIND = 1030,
    IDC_ANNUITY_TERM = 1035,
    IDC_ANNUITY_TERM_LIFE = 1075,
    IDC_ANNUITY_YEAR = 1038,
    IDC_ANNUITY_MONTH = 1039,
    IDC_ANNUITY_DAY = 1040,
    IDC_REMARKS = 1064,
    IDC_INPUT_ITEMS = 1063,
    IDC_DATE = 1077,
    IDC_ISSUER = 1078,
    IDC_ADD = 1065,
    IDC_DELETE = 1066,
    IDC_CREATE_LIST = 1071,
    IDC_CONFIRM_LIST = 1073,
    IDC_MAIN = 1070,
    IDC_COMPLETE = 1072,
};

// The data key of the year field, the same key that itemTable binds to IDC_YEAR; error info for
// the year check is recorded under it.
constexpr DATA_KEY kYearItem = 71;
// The fixed caption width that the label lambda gives every left-column caption, so the fields
// beside them start in one column.
constexpr int kLabelWidth = 220;

// The position of an entry in the combo box is the system value: it is kept in m_TaisyoSeido,
// written to item 76, and matched against the from and to fields of seidoChanges. Entry 0 is the
// empty choice.
const std::array<const char*, 4> kSeidoEntries = {"", "新生命保険料控除制度", "旧生命保険料控除制度",
                                                  "新生命保険料控除制度及び旧生命保険料控除制度"};

// The lifelong boxes and the years fields they stand for.
const std::array<std::pair<int, int>, 3> kLifelongPairs = {{{IDC_TERM_LIFE, IDC_TERM},
                                                            {IDC_PAY_TERM_LIFE, IDC_PAY_TERM},
                                                            {IDC_ANNUITY_TERM_LIFE, IDC_ANNUITY_TERM}}};

// A change of the system drops the systems that the new choice no longer holds: which to ask about
// ("%2" of message 46) and to erase, system 1 first.
struct SeidoChange {
    // The system index before the change, a position in kSeidoEntries.
    int from;
    // The system index after the change.
    int to;
    const char* dropped;  // null: nothing dropped, nothing asked
    // System numbers handed one by one to DeleteTargetSeidoData, in the order listed.
    std::vector<int> erased;
};
// A function-local static, so the table is built once on first use. Pairs that are not listed,
// such as any change out of 0, are not found, and then nothing is asked or erased. Example: 3 to 1
// asks about the entry's dropped text and erases system 2.
const std::vector<SeidoChange>& seidoChanges() {
    static const std::vector<SeidoChange> table = {
        {1, 0, "新制度", {1}}, {1, 2, "新制度", {1}}, {1, 3, nullptr, {}},
        {2, 0, "旧制度", {2}}, {2, 1, "旧制度", {2}}, {2, 3, nullptr, {}},
        {3, 1, "旧制度", {2}}, {3, 2, "新制度", {1}}, {3, 0, "旧制度及び新制度", {1, 2}},
    };
    return table;
}

// The layout is built once and returned by reference. Rows appear in order, and SameLine puts a
// row to the right of the row before it. As used here, the fields are id, kind, caption, maximum
// length (it matches the item table, such as 70 for the title), flags and width. Rows with id 0
// are plain captions that no code refers to.
const std::vector<platform::ControlRow>& controlTable() {
    using platform::Bold;
    using platform::ControlKind;
    using platform::Disabled;
    using platform::SameLine;
    using platform::WantReturn;
    // A caption row without SameLine, so each one starts a new line at the shared width.
    auto label = [](const char* caption) {
        return platform::ControlRow{0, ControlKind::Label, caption, 0, 0, kLabelWidth};
    };
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label, "電子的控除証明書等の内容を入力してください。"},
        {IDC_PAGE_LABEL_TOP, ControlKind::Label, "ページ：", 0, SameLine},
        {IDC_PAGE_TOP, ControlKind::DropDownList, "", 0, SameLine},
        {IDC_PREV_TOP, ControlKind::Button, "前ページ", 0, SameLine | Disabled},
        {IDC_NEXT_TOP, ControlKind::Button, "次ページ", 0, SameLine | Disabled},
        {0, ControlKind::Label, "保険料の種類を選択してください。（複数指定可）"},
        {IDC_IPPAN, ControlKind::CheckBox, "一般"},
        {IDC_KAIGO, ControlKind::CheckBox, "介護医療", 0, SameLine},
        {IDC_NENKIN, ControlKind::CheckBox, "年金", 0, SameLine},
        {IDC_YEAR, ControlKind::DigitsEdit, "", 4},
        {0, ControlKind::Label, "年分（西暦）", 0, SameLine},
        label("題"),
        {IDC_TITLE, ControlKind::Edit, "", 70, SameLine, 480},
        {0, ControlKind::GroupBox, "契約内容の入力"},
        label(" 適用制度"),
        {IDC_SEIDO, ControlKind::DropDownList, "", 0, SameLine, 380},
        label(" 証券番号"),
        {IDC_POLICY, ControlKind::Edit, "", 60, SameLine, 360},
        label(" 保険種類"),
        {IDC_KIND, ControlKind::Edit, "", 60, SameLine, 360},
        label(" 契約日（西暦）"),
        {IDC_CONTRACT_YEAR, ControlKind::DigitsEdit, "", 4, SameLine},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_CONTRACT_MONTH, ControlKind::DigitsEdit, "", 2, SameLine},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_CONTRACT_DAY, ControlKind::DigitsEdit, "", 2, SameLine},
        {0, ControlKind::Label, "日", 0, SameLine},
        label(" 契約者"),
        {IDC_CONTRACTOR, ControlKind::MultiLineEdit, "", 200, SameLine},
        label(" 事業所（団体）コード"),
        {IDC_OFFICE, ControlKind::Edit, "", 60, SameLine, 360},
        label(" 被保険者"),
        {IDC_INSURED, ControlKind::MultiLineEdit, "", 200, SameLine},
        label(" 被保険者番号"),
        {IDC_INSURED_NO, ControlKind::Edit, "", 40, SameLine, 300},
        label(" 払込方法"),
        {IDC_PAYMENT, ControlKind::Edit, "", 30, SameLine, 240},
        label(" 受取人"),
        {IDC_RECEIVER, ControlKind::MultiLineEdit, "", 200, SameLine},
        {0, ControlKind::Label, "一般生命保険、または介護医療保険", 0, Bold},
        label(" 保険期間"),
        {IDC_TERM, ControlKind::DigitsEdit, "", 3, SameLine},
        {0, ControlKind::Label, "年間", 0, SameLine},
        {IDC_TERM_LIFE, ControlKind::CheckBox, "終身", 0, SameLine},
        {0, ControlKind::Label, "個人年金保険", 0, Bold},
        label(" 受取人生年月日（西暦）"),
        {IDC_BIRTH_YEAR, ControlKind::DigitsEdit, "", 4, SameLine},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_BIRTH_MONTH, ControlKind::DigitsEdit, "", 2, SameLine},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_BIRTH_DAY, ControlKind::DigitsEdit, "", 2, SameLine},
        {0, ControlKind::Label, "日", 0, SameLine},
        label(" 保険料払込期間"),
        {IDC_PAY_TERM, ControlKind::DigitsEdit, "", 3, SameLine},
        {0, ControlKind::Label, "年間", 0, SameLine},
        {IDC_PAY_TERM_LIFE, ControlKind::CheckBox, "終身", 0, SameLine},
        label(" 年金種類"),
        {IDC_ANNUITY_KIND, ControlKind::Edit, "", 60, SameLine, 360},
        label(" 年金支払期間"),
        {IDC_ANNUITY_TERM, ControlKind::DigitsEdit, "", 3, SameLine},
        {0, ControlKind::Label, "年間", 0, SameLine},
        {IDC_ANNUITY_TERM_LIFE, ControlKind::CheckBox, "終身", 0, SameLine},
        label(" 年金支払開始日（西暦）"),
        {IDC_ANNUITY_YEAR, ControlKind::DigitsEdit, "", 4, SameLine},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_ANNUITY_MONTH, ControlKind::DigitsEdit, "", 2, SameLine},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_ANNUITY_DAY, ControlKind::DigitsEdit, "", 2, SameLine},
        {0, ControlKind::Label, "日", 0, SameLine},
        {0, ControlKind::Label, "その他特記事項"},
        {IDC_REMARKS, ControlKind::MultiLineEdit, "", 1000, WantReturn, 700},
        {0, ControlKind::GroupBox, "保険料等の入力"},
        {IDC_INPUT_ITEMS, ControlKind::Button, "保険料等の入力"},
        {0, ControlKind::Label, "控除対象となる保険料は上記であることを証明いたします。"},
        {0, ControlKind::Label, "証明日"},
        {IDC_DATE, ControlKind::Label, "", 0, SameLine, 200},
        {IDC_ISSUER, ControlKind::Label, "", 0, platform::RightAlign, 700},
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
        {ZqCE010View::kMarkerId, ControlKind::BottomMarker},
    };
    return rows;
}

// The table is built fresh on each call and moved into the base. Each definition holds the input
// kind, the data key, the maximum length (-1 for none), a flag that is always true here, and the
// bound control ids. The three type entries each list all three type boxes, with their own box
// first.
std::vector<ScreenItemDef> itemTable() {
    // A text item bound to a single control.
    auto edit = [](DATA_KEY item, int max, int id) {
        return ScreenItemDef{INPUTKIND_EDIT, item, max, true, {id}};
    };
    // A check item. Its id list is moved in, so a group of boxes can be shared by more than one
    // item.
    auto check = [](DATA_KEY item, std::vector<int> ids) {
        return ScreenItemDef{INPUTKIND_CHECK, item, -1, true, std::move(ids)};
    };
    return {
        // A failed type marks the whole group.
        check(52, {IDC_IPPAN, IDC_KAIGO, IDC_NENKIN}),
        check(53, {IDC_KAIGO, IDC_IPPAN, IDC_NENKIN}),
        check(54, {IDC_NENKIN, IDC_IPPAN, IDC_KAIGO}),
        edit(71, 4, IDC_YEAR),
        edit(49, 70, IDC_TITLE),
        ScreenItemDef{INPUTKIND_LIST, 76, -1, true, {IDC_SEIDO}},
        edit(50, 60, IDC_POLICY),
        edit(51, 60, IDC_KIND),
        edit(73, 4, IDC_CONTRACT_YEAR),
        edit(74, 2, IDC_CONTRACT_MONTH),
        edit(75, 2, IDC_CONTRACT_DAY),
        edit(57, 200, IDC_CONTRACTOR),
        edit(78, 60, IDC_OFFICE),
        edit(58, 200, IDC_INSURED),
        edit(79, 40, IDC_INSURED_NO),
        edit(72, 30, IDC_PAYMENT),
        edit(59, 200, IDC_RECEIVER),
        edit(55, 3, IDC_TERM),
        check(56, {IDC_TERM_LIFE}),
        edit(60, 4, IDC_BIRTH_YEAR),
        edit(61, 2, IDC_BIRTH_MONTH),
        edit(62, 2, IDC_BIRTH_DAY),
        edit(69, 3, IDC_PAY_TERM),
        check(70, {IDC_PAY_TERM_LIFE}),
        edit(63, 60, IDC_ANNUITY_KIND),
        edit(64, 3, IDC_ANNUITY_TERM),
        check(65, {IDC_ANNUITY_TERM_LIFE}),
        edit(66, 4, IDC_ANNUITY_YEAR),
        edit(67, 2, IDC_ANNUITY_MONTH),
        edit(68, 2, IDC_ANNUITY_DAY),
        edit(77, 1000, IDC_REMARKS),
    };
}

// Collects the screen's constants into the Setup that the constructor passes to the base.
ZqIInputView::Setup screenSetup() {
    ZqIInputView::Setup s{};
    s.screenId = ZqCE010View::kScreenId;
    s.markerId = ZqCE010View::kMarkerId;
    s.className = "ZqCE010View";
    s.handlerCode = "E010";
    s.screenKind = 2;
    // Each braced pair names the top and bottom copies of one paging control. The remaining ids
    // are single buttons.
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
    // Single-line text that sits in multiline edits. The remarks field has WantReturn and is not
    // listed, so it keeps line breaks.
    s.enterGuarded = {IDC_CONTRACTOR, IDC_INSURED, IDC_RECEIVER};
    // IME mode 0 goes to every digit-only field and mode 1 to the free-text fields, the names,
    // payment, annuity kind and remarks among them.
    for (int id : {IDC_YEAR, IDC_CONTRACT_YEAR, IDC_CONTRACT_MONTH, IDC_CONTRACT_DAY, IDC_TERM,
                   IDC_BIRTH_YEAR, IDC_BIRTH_MONTH, IDC_BIRTH_DAY, IDC_PAY_TERM, IDC_ANNUITY_TERM,
                   IDC_ANNUITY_YEAR, IDC_ANNUITY_MONTH, IDC_ANNUITY_DAY})
        s.imeModes.emplace_back(id, 0);
    for (int id :
         {IDC_TITLE, IDC_CONTRACTOR, IDC_INSURED, IDC_PAYMENT, IDC_RECEIVER, IDC_ANNUITY_KIND, IDC_REMARKS})
        s.imeModes.emplace_back(id, 1);
    // Each %s is filled in order from the listed data keys: the date label from keys 11, 12 and
    // 13, and the issuer label from key 10.
    s.commonLabels = {{IDC_DATE, "%s 年 %s 月 %s 日", {11, 12, 13}}, {IDC_ISSUER, "%s", {10}}};
    s.contractorName = IDC_CONTRACTOR;
    // The control that gets focus first.
    s.focus = IDC_IPPAN;
    return s;
}

}  // namespace

// Each type box is bound to its own data key and premium name, which the shared handler uses for
// the erase and the prompt. Every handler is registered with a qualified name string and the class
// name.
ZqCE010View::ZqCE010View() : ZqIInputView(screenSetup(), controlTable(), itemTable()) {
    onClicked(
        IDC_IPPAN, "ZqCE010View::OnBnClickedE010Ippan",
        [this] { OnBnClickedInsuranceType(IDC_IPPAN, 52, "一般生命保険料"); }, "ZqCE010View");
    onClicked(
        IDC_KAIGO, "ZqCE010View::OnBnClickedE010Kaigo",
        [this] { OnBnClickedInsuranceType(IDC_KAIGO, 53, "介護医療保険料"); }, "ZqCE010View");
    onClicked(
        IDC_NENKIN, "ZqCE010View::OnBnClickedE010Nenkin",
        [this] { OnBnClickedInsuranceType(IDC_NENKIN, 54, "個人年金保険料"); }, "ZqCE010View");
    onSelChange(
        IDC_SEIDO, "ZqCE010View::OnCbnSelchangeE010TaisyoSeido", [this] { OnCbnSelchangeE010TaisyoSeido(); },
        "ZqCE010View");
    // All three lifelong boxes share OnUpdateForm, which re-evaluates every pair, not only the box
    // that was clicked.
    for (const auto& [box, years] : kLifelongPairs)
        onClicked(
            box, "ZqCE010View::OnUpdateForm", [this] { OnUpdateForm(); }, "ZqCE010View");
    onClicked(
        IDC_INPUT_ITEMS, "ZqCE010View::OnBnClickedBE010InputItems", [this] { OnBnClickedBE010InputItems(); },
        "ZqCE010View");
}

// The list is cleared before it is filled, so a repeated call does not duplicate entries.
// Inserting at position i keeps the combo index equal to the system value.
void ZqCE010View::PrepareControls() {
    clearList(IDC_SEIDO);
    for (std::size_t i = 0; i < kSeidoEntries.size(); ++i)
        insertItem(IDC_SEIDO, static_cast<int>(i), mb(kSeidoEntries[i]));
}

void ZqCE010View::CopyControls() {
    // A negative index (no selection) is clamped to 0, the empty entry, so m_TaisyoSeido stays
    // within the table.
    m_TaisyoSeido = std::max(currentIndex(IDC_SEIDO), 0);
}

// After the base fills the page from a record, this refreshes the system copy and the enabled
// state, so a stored lifelong period disables its years field at once.
void ZqCE010View::OnPageFilled(const DataKeyMap&) {
    OnUpdateForm();
}

// Adds no items of its own to the map.
void ZqCE010View::GatherExtraItems(DataKeyMap&) {
    // Gathering the page copies the controls into the members, as the data exchange does.
    CopyControls();
}

// Runs both after a page is filled and on each lifelong click, and copies the system first, so
// m_TaisyoSeido also follows loads.
void ZqCE010View::OnUpdateForm() {
    CopyControls();
    for (const auto& [box, years] : kLifelongPairs) {
        const bool lifelong = isChecked(box);
        // A lifelong period keeps its years text, which completion still gathers.
        setEnabled(years, !lifelong);
        // Any checked box clears the error highlight, so that no mark stays on a years field that
        // can no longer be edited.
        if (lifelong) ClearErrorHighlight();
    }
}

// The box has already toggled when this runs. A box that is now checked was just ticked, and
// nothing needs erasing; only an untick leads to the prompt.
void ZqCE010View::OnBnClickedInsuranceType(int checkBox, DATA_KEY typeItem, const char* premiumName) {
    if (isChecked(checkBox)) return;
    // Message 46 takes two inserts: the name of the item group and the premium that would be lost.
    const int answer = ZqCUtil::ShowConfirmMessage(
        this, 46, platform::MB_YESNO | platform::MB_ICONINFORMATION, {mb("保険料の種類"), mb(premiumName)});
    if (answer == platform::IDYES) {
        DeleteHokenData(typeItem);
    } else {
        // On no, the box is ticked again so that it still matches the premiums that remain stored.
        setChecked(checkBox, true);
    }
}

// old is the value copied at the last refresh, and now is the fresh combo index, clamped to 0 the
// way CopyControls clamps it.
void ZqCE010View::OnCbnSelchangeE010TaisyoSeido() {
    const int old = m_TaisyoSeido;
    const int now = std::max(currentIndex(IDC_SEIDO), 0);
    // Leaving the empty entry drops nothing, and choosing the same entry again changes nothing, so
    // both cases only refresh the copy.
    if (old == 0 || now == old) {
        CopyControls();
        return;
    }
    const auto& table = seidoChanges();
    // A change with no table row, or with a null dropped text (such as 1 to 3, which widens the
    // choice), falls through to the refresh with no prompt.
    auto change = std::find_if(table.begin(), table.end(),
                               [&](const SeidoChange& c) { return c.from == old && c.to == now; });
    if (change != table.end() && change->dropped) {
        const int answer =
            ZqCUtil::ShowConfirmMessage(this, 46, platform::MB_YESNO | platform::MB_ICONINFORMATION,
                                        {mb("適用制度"), mb(change->dropped)});
        if (answer != platform::IDYES) {
            // The return skips CopyControls, so m_TaisyoSeido still holds old, matching the
            // restored combo box.
            setCurrentIndex(IDC_SEIDO, old);
            return;
        }
        // The erasing happens before the copy is refreshed. Example: 3 to 0 erases system 1 and
        // then system 2.
        for (int seido : change->erased) DeleteTargetSeidoData(seido);
    }
    CopyControls();
}

// Copies the system first, because m_TaisyoSeido is written to the record and handed to the dialog
// below.
void ZqCE010View::OnBnClickedBE010InputItems() {
    CopyControls();
    const std::string year = text(IDC_YEAR);
    ErrorInfo error;
    bool failed = false;
    // An empty or blank year gets message 9 and a year that isFixedDigits rejects for length 4
    // gets message 19. failed takes the result of SetErrorInfo.
    if (year.empty() || isBlank(year)) {
        failed = ZqCMsgDic::SetErrorInfo(kYearItem, "", 9, {mb("証明年")}, error);
    } else if (!isFixedDigits(year, 4)) {
        failed = ZqCMsgDic::SetErrorInfo(kYearItem, year, 19, {mb("証明年"), mb("４")}, error);
    }
    if (failed) {
        // The year check belongs to the main frame: the box is the frame's, the mark the year's alone.
        ShowErrorInfo(platform::Windows::mainWindow(), error);
        // Only the year is marked, and focus moves there so the user can correct it.
        SetErrorHighlight({IDC_YEAR});
        setFocusTo(IDC_YEAR);
        return;
    }
    // A passing year removes marks left by an earlier failed press.
    ClearErrorHighlight();
    // The dialog's check and the later completion judge the premiums against these choices.
    const int ippan = isChecked(IDC_IPPAN);
    const int kaigo = isChecked(IDC_KAIGO);
    const int nenkin = isChecked(IDC_NENKIN);
    // The record at m_Index gets the flags and the system before the dialog opens.
    m_pRezodeCtrl->updateDeduclListData(m_Index, {{52, std::to_string(ippan)},
                                                  {53, std::to_string(kaigo)},
                                                  {54, std::to_string(nenkin)},
                                                  {76, std::to_string(m_TaisyoSeido)}});
    // The setters run before ModalRunner::run, so the dialog has its controllers, page index,
    // choices and year when it starts.
    CZqCE011Dlg dialog;
    dialog.SetControllers(m_pViewController, m_pRezodeCtrl);
    dialog.SetIndex(m_Index);
    dialog.SetHokenAndTargetSeido(ippan, kaigo, nenkin, m_TaisyoSeido);
    dialog.SetTargetYear(year);
    // The dialog has stored the premiums itself; the page shows none of them.
    platform::ModalRunner::run(dialog);
}

// A dialog object used only for its erase method; it is never shown.
void ZqCE010View::DeleteHokenData(DATA_KEY typeItem) {
    CZqCE011Dlg eraser;
    eraser.SetControllers(m_pViewController, m_pRezodeCtrl);
    eraser.DeleteHokenData(m_Index, typeItem);
}

// Same pattern as DeleteHokenData, but it erases the premiums of one system number.
void ZqCE010View::DeleteTargetSeidoData(int seido) {
    CZqCE011Dlg eraser;
    eraser.SetControllers(m_pViewController, m_pRezodeCtrl);
    eraser.DeleteTargetSeidoData(m_Index, seido);
}
