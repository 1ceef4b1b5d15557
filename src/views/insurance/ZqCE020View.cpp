/*
 * Builds the earthquake-insurance input screen on ZqIInputView from a static control layout, an
 * item table and a setup record. The view has no member state, so all data moves through the base
 * class. PrepareControls fills the four fixed drop-down lists from kFixedLists. Choosing the
 * deducted premium writes a full sentence into the read-only article field. That field is bound to
 * item 139 with no length limit, so the sentence is stored along with the other items.
 */
#include "views/insurance/ZqCE020View.h"

#include <array>

#include "platform/Cp932.h"
#include "platform/NumberLineEdit.h"
#include "views/framework/ErrorBox.h"

namespace {

// Control ids of the screen. The paging controls again come in top and bottom pairs.
enum ControlId {
    IDC_PAGE_LABEL_TOP = 1194,
    IDC_PAGE_LABEL_BOTTOM = 1195,
    IDC_PAGE_TOP = 1080,
    IDC_PAGE_BOTTOM = 1098,
    IDC_PREV_TOP = 1081,
    IDC_PREV_BOTTOM = 1099,
    IDC_NEXT_TOP = 1082,
    IDC_NEXT_BOTTOM = 1100,
    IDC_YEAR = 1083,
    IDC_HOKEN_TYPE = 1026,
    IDC_POLICY = 1027,
    IDC_POLICY_BRANCH = 1034,
    IDC_CONTRACTOR = 1058,
    IDC_INSURED = 1084,
    IDC_OBJECT = 1085,
    IDC_BASIC_YEAR = 1086,
    IDC_BASIC_MONTH = 1087,
    IDC_BASIC_DAY = 1088,
    IDC_BASIC_TERM = 1089,
    IDC_REFUND = 1048,
    IDC_QUAKE_YEAR = 1090,
    IDC_QUAKE_MONTH = 1091,
    IDC_QUAKE_DAY = 1013,
    IDC_QUAKE_TERM = 1016,
    IDC_PAYMENT = 1049,
    IDC_QUAKE_PREMIUM = 1017,
    IDC_QUAKE_DEDUCTIBLE = 1018,
    IDC_OLD_PREMIUM = 1092,
    IDC_OLD_DEDUCTIBLE = 1020,
    IDC_ARTICLE = 1181,
    IDC_REMARKS = 1079,
    IDC_DATE = 1094,
    IDC_ISSUER = 1095,
    IDC_ADD = 1096,
    IDC_DELETE = 1097,
    IDC_CREATE_LIST = 1102,
    IDC_CONFIRM_LIST = 1103,
    IDC_MAIN = 1101,
    IDC_COMPLETE = 1104,
};

// The width of the caption column.
constexpr int kLabelWidth = 200;
// The shared width of the four right-aligned amount edits.
constexpr int kAmountWidth = 160;

// The fixed lists, entry 0 empty (nothing chosen).
struct FixedList {
    // The control that the list fills.
    int id;
    // Entry i is inserted at position i, so the list's index is the value of its item, with 0
    // meaning nothing chosen.
    std::vector<const char*> entries;
};
// The premium type, the insured object, the refund and the payment method, filled in this order.
const std::array<FixedList, 4> kFixedLists = {{
    {IDC_HOKEN_TYPE, {"", "地震保険料", "旧長期損害保険料", "地震保険料及び旧長期損害保険料"}},
    {IDC_OBJECT, {"", "建物", "家財", "建物及び家財", "その他"}},
    {IDC_REFUND, {"", "満期返戻金あり", "満期返戻金なし"}},
    {IDC_PAYMENT, {"", "年払", "一時払", "月払", "半年払", "その他"}},
}};

// By the entry of the deducted premium; the third joins with "および" whatever its entry reads.
const std::array<const char*, 4> kArticles = {
    "",
    "所得税法第七十七条第一項に規定する地震保険料",
    "所得税法附則第十条第二項第一号に規定する旧長期損害保険料",
    "所得税法第七十七条第一項に規定する地震保険料および所得税法附則第十条第二項第一号に規定する旧長期損害保険"
    "料",
};

// Built once on first call and returned by reference. Row fields are id, kind, caption, maximum
// length, flags, width and, for the amounts, a control maker.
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
    // The amounts take any text typed, but a paste whole or not at all.
    const platform::ControlMaker amount = platform::NumberLineEdit::makeAnyText;
    // The article row is read-only, borderless and has no tab stop, so it reads like text, and its
    // maximum of 0 matches the unlimited -1 of item 139.
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label, "電子的控除証明書等の内容を入力してください。"},
        {IDC_PAGE_LABEL_TOP, ControlKind::Label, "ページ：", 0, SameLine},
        {IDC_PAGE_TOP, ControlKind::DropDownList, "", 0, SameLine},
        {IDC_PREV_TOP, ControlKind::Button, "前ページ", 0, SameLine | Disabled},
        {IDC_NEXT_TOP, ControlKind::Button, "次ページ", 0, SameLine | Disabled},
        {IDC_YEAR, ControlKind::DigitsEdit, "", 4},
        {0, ControlKind::Label, "年分（西暦）", 0, SameLine},
        {0, ControlKind::Label, "地震保険料控除証明書", 0, Bold},
        {0, ControlKind::GroupBox, "契約内容の入力"},
        {0, ControlKind::Label, " 保険料控除の対象\n となる保険料", 0, 0, kLabelWidth},
        {IDC_HOKEN_TYPE, ControlKind::DropDownList, "", 0, SameLine, 300},
        {0, ControlKind::Label, " 証券番号", 0, 0, kLabelWidth},
        {IDC_POLICY, ControlKind::Edit, "", 60, SameLine, 300},
        {0, ControlKind::Label, "－", 0, SameLine},
        {IDC_POLICY_BRANCH, ControlKind::Edit, "", 10, SameLine},
        {0, ControlKind::Label, " 契約者名", 0, 0, kLabelWidth},
        {IDC_CONTRACTOR, ControlKind::MultiLineEdit, "", 200, SameLine},
        {0, ControlKind::Label, " 被保険者名", 0, 0, kLabelWidth},
        {IDC_INSURED, ControlKind::MultiLineEdit, "", 200, SameLine},
        {0, ControlKind::Label, " 保険の対象", 0, 0, kLabelWidth},
        {IDC_OBJECT, ControlKind::DropDownList, "", 0, SameLine, 200},
        {0, ControlKind::Label, " 基本契約保険期間", 0, Bold},
        {0, ControlKind::Label, " 開始日", 0, 0, kLabelWidth},
        {IDC_BASIC_YEAR, ControlKind::DigitsEdit, "", 4, SameLine},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_BASIC_MONTH, ControlKind::DigitsEdit, "", 2, SameLine},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_BASIC_DAY, ControlKind::DigitsEdit, "", 2, SameLine},
        {0, ControlKind::Label, "日", 0, SameLine},
        {0, ControlKind::Label, " 期間", 0, 0, kLabelWidth},
        {IDC_BASIC_TERM, ControlKind::DigitsEdit, "", 3, SameLine},
        {0, ControlKind::Label, "年間", 0, SameLine},
        {0, ControlKind::Label, " 満期返戻金の有無", 0, 0, kLabelWidth},
        {IDC_REFUND, ControlKind::DropDownList, "", 0, SameLine, 200},
        {0, ControlKind::Label, " \n 地震保険期間（旧長期\n 損害保険期間）", 0, Bold},
        {0, ControlKind::Label, " 開始日", 0, 0, kLabelWidth},
        {IDC_QUAKE_YEAR, ControlKind::DigitsEdit, "", 4, SameLine},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_QUAKE_MONTH, ControlKind::DigitsEdit, "", 2, SameLine},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_QUAKE_DAY, ControlKind::DigitsEdit, "", 2, SameLine},
        {0, ControlKind::Label, "日", 0, SameLine},
        {0, ControlKind::Label, " 期間", 0, 0, kLabelWidth},
        {IDC_QUAKE_TERM, ControlKind::DigitsEdit, "", 3, SameLine},
        {0, ControlKind::Label, "年間", 0, SameLine},
        {0, ControlKind::Label, " 払込方法", 0, 0, kLabelWidth},
        {IDC_PAYMENT, ControlKind::DropDownList, "", 0, SameLine, 200},
        {0, ControlKind::GroupBox, "地震保険"},
        {0, ControlKind::Label, " 地震保険料", 0, 0, kLabelWidth},
        {IDC_QUAKE_PREMIUM, ControlKind::Edit, "", 16, SameLine | RightAlign, kAmountWidth, amount},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, " 控除対象保険料", 0, 0, kLabelWidth},
        {IDC_QUAKE_DEDUCTIBLE, ControlKind::Edit, "", 16, SameLine | RightAlign, kAmountWidth, amount},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::GroupBox, "旧長期損害保険"},
        {0, ControlKind::Label, " 旧長期損害保険料", 0, 0, kLabelWidth},
        {IDC_OLD_PREMIUM, ControlKind::Edit, "", 16, SameLine | RightAlign, kAmountWidth, amount},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, " 控除対象保険料", 0, 0, kLabelWidth},
        {IDC_OLD_DEDUCTIBLE, ControlKind::Edit, "", 16, SameLine | RightAlign, kAmountWidth, amount},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, " 適用条文", 0, 0, kLabelWidth},
        {IDC_ARTICLE, ControlKind::MultiLineEdit, "", 0, SameLine | ReadOnly | NoBorder | NoTabStop},
        {0, ControlKind::Label, "その他特記事項"},
        {IDC_REMARKS, ControlKind::MultiLineEdit, "", 1000, WantReturn, 680},
        {0, ControlKind::Label, "控除対象となる保険料は上記であることを証明いたします。"},
        {0, ControlKind::Label, "証明日"},
        {IDC_DATE, ControlKind::Label, "", 0, SameLine, 200},
        {IDC_ISSUER, ControlKind::Label, "", 0, RightAlign, 680},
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
        {ZqCE020View::kMarkerId, ControlKind::BottomMarker},
    };
    return rows;
}

// Built on each call. The amounts' limit of 16 matches their rows, and the article is unlimited
// because the program writes it.
std::vector<ScreenItemDef> itemTable() {
    auto edit = [](DATA_KEY item, int max, int id) {
        return ScreenItemDef{INPUTKIND_EDIT, item, max, true, {id}};
    };
    // A list item whose value is the selected position in its drop-down list.
    auto list = [](DATA_KEY item, int id) { return ScreenItemDef{INPUTKIND_LIST, item, -1, true, {id}}; };
    return {
        edit(133, 4, IDC_YEAR),
        list(121, IDC_HOKEN_TYPE),
        edit(118, 60, IDC_POLICY),
        edit(119, 10, IDC_POLICY_BRANCH),
        edit(120, 200, IDC_CONTRACTOR),
        edit(123, 200, IDC_INSURED),
        list(122, IDC_OBJECT),
        edit(124, 4, IDC_BASIC_YEAR),
        edit(125, 2, IDC_BASIC_MONTH),
        edit(126, 2, IDC_BASIC_DAY),
        edit(127, 3, IDC_BASIC_TERM),
        list(128, IDC_REFUND),
        edit(129, 4, IDC_QUAKE_YEAR),
        edit(130, 2, IDC_QUAKE_MONTH),
        edit(131, 2, IDC_QUAKE_DAY),
        edit(132, 3, IDC_QUAKE_TERM),
        list(134, IDC_PAYMENT),
        edit(135, 16, IDC_QUAKE_PREMIUM),
        edit(136, 16, IDC_QUAKE_DEDUCTIBLE),
        edit(137, 16, IDC_OLD_PREMIUM),
        edit(138, 16, IDC_OLD_DEDUCTIBLE),
        edit(139, -1, IDC_ARTICLE),
        edit(140, 1000, IDC_REMARKS),
    };
}

// Collects the constants into the Setup. The focus starts on the year, which is this screen's
// first field.
ZqIInputView::Setup screenSetup() {
    ZqIInputView::Setup s{};
    s.screenId = ZqCE020View::kScreenId;
    s.markerId = ZqCE020View::kMarkerId;
    s.className = "ZqCE020View";
    s.handlerCode = "E020";
    s.screenKind = 4;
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
    // The names take no line breaks. The remarks field has WantReturn and is left out.
    s.enterGuarded = {IDC_CONTRACTOR, IDC_INSURED};
    // Mode 0 goes to the digit fields and also to the four amount edits, although those are plain
    // Edit rows.
    for (int id : {IDC_YEAR, IDC_BASIC_YEAR, IDC_BASIC_MONTH, IDC_BASIC_DAY, IDC_BASIC_TERM, IDC_QUAKE_YEAR,
                   IDC_QUAKE_MONTH, IDC_QUAKE_DAY, IDC_QUAKE_TERM, IDC_QUAKE_PREMIUM, IDC_QUAKE_DEDUCTIBLE,
                   IDC_OLD_PREMIUM, IDC_OLD_DEDUCTIBLE})
        s.imeModes.emplace_back(id, 0);
    // Mode 1 goes to the names and the remarks.
    for (int id : {IDC_CONTRACTOR, IDC_INSURED, IDC_REMARKS}) s.imeModes.emplace_back(id, 1);
    s.commonLabels = {{IDC_DATE, "%s 年 %s 月 %s 日", {11, 12, 13}}, {IDC_ISSUER, "%s", {10}}};
    s.contractorName = IDC_CONTRACTOR;
    s.focus = IDC_YEAR;
    return s;
}

}  // namespace

// Only the premium-type list has a handler of its own. Everything else goes through the base.
ZqCE020View::ZqCE020View() : ZqIInputView(screenSetup(), controlTable(), itemTable()) {
    onSelChange(
        IDC_HOKEN_TYPE, "ZqCE020View::OnCbnSelchangeE020HokenType", [this] { OnCbnSelchangeE020HokenType(); },
        "ZqCE020View");
}

// Each list is cleared before it is filled, so repeated calls do not duplicate entries.
void ZqCE020View::PrepareControls() {
    for (const FixedList& list : kFixedLists) {
        clearList(list.id);
        // The entries are runtime pointers, not literals, so the literal operator _mb is called
        // directly with each entry and its length.
        for (std::size_t i = 0; i < list.entries.size(); ++i)
            insertItem(list.id,
                       static_cast<int>(i),
                       operator""_mb(list.entries[i], std::char_traits<char>::length(list.entries[i])));
    }
}

// This view does not override OnPageFilled, so the sentence is rebuilt only when the selection
// changes, not when a page loads.
void ZqCE020View::OnCbnSelchangeE020HokenType() {
    const int index = currentIndex(IDC_HOKEN_TYPE);
    // Index 0 (nothing chosen), a negative index (no selection), or one past the table empties the
    // article.
    if (index < 1 || index >= static_cast<int>(kArticles.size())) {
        setText(IDC_ARTICLE, "");
        return;
    }
    // The table entry is wrapped in a fixed opening and closing phrase. Example: index 2 gives the
    // opening, kArticles[2], then the closing, as one string.
    setText(IDC_ARTICLE,
            "上記保険料は、"_mb +
                operator""_mb(kArticles[index], std::char_traits<char>::length(kArticles[index])) +
                "に該当するものです。"_mb);
}
