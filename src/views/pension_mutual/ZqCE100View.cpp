/*
 * National-pension certificate input screen built on ZqCEraInputView. A control layout table, an
 * item table binding the 19 keys 871 to 889 to controls, and a setup naming the page and
 * navigation buttons configure the base. This class fills the kind list, re-derives the
 * special-case (tokurei) fields and the kind text whenever a page is shown, and shows the issuer's
 * common items. It also opens the two detail dialogs. m_TokureiAsked links the 該当 and 非該当
 * handlers.
 */
#include "views/pension_mutual/ZqCE100View.h"

#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "utility/ZqCUtil.h"
#include "views/framework/ErrorBox.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/pension_mutual/ZqCE101_Dlg.h"
#include "views/pension_mutual/ZqCE102_Dlg.h"

namespace {

// Page widgets come in top and bottom pairs that the setup passes to the base together.
enum ControlId {
    IDC_PAGE_LABEL_TOP = 2997,
    IDC_PAGE_LABEL_BOTTOM = 2799,
    IDC_PAGE_TOP = 2981,
    IDC_PAGE_BOTTOM = 2798,
    IDC_PREV_TOP = 2982,
    IDC_PREV_BOTTOM = 2797,
    IDC_NEXT_TOP = 2983,
    IDC_NEXT_BOTTOM = 2796,
    IDC_ERA = 2779,
    IDC_YEAR = 2782,
    IDC_KIND = 2984,
    IDC_UNIQUE_CODE = 1068,
    IDC_PENSION_NUMBER = 1065,
    IDC_NAME = 2989,
    IDC_ADDRESS = 2990,
    IDC_PREPAID_NONE = 2976,
    IDC_PREPAID_SOME = 2977,
    IDC_TAX_YEAR = 2994,
    IDC_FROM_MONTH = 2986,
    IDC_FROM_DAY = 2987,
    IDC_TO_MONTH = 1058,
    IDC_TO_DAY = 1059,
    IDC_KIND_TEXT = 2995,
    IDC_PAID = 2991,
    IDC_EXPECTED = 1034,
    IDC_TOTAL = 1036,
    IDC_YEARLY = 1066,
    IDC_PAYMENT = 2988,
    IDC_MESSAGE = 2993,
    IDC_TOKUREI_YES = 2978,
    IDC_TOKUREI_NO = 2979,
    IDC_TOKUREI_REASON = 1067,
    IDC_TOKUREI_AMOUNT = 2985,
    IDC_DATE = 2802,
    IDC_ISSUER = 2804,
    IDC_BODY = 2803,
    IDC_ADD = 2801,
    IDC_DELETE = 2800,
    IDC_MAIN = 2992,
    IDC_CONFIRM_LIST = 2795,
    IDC_COMPLETE = 2794,
};

// Width of the left-hand caption labels, so that every input column starts at the same x position.
constexpr int kLabelWidth = 150;
constexpr int kAmountWidth = 170;
constexpr int kTextWidth = 460;

const std::vector<platform::ControlRow>& controlTable() {
    using platform::Bold;
    using platform::ControlKind;
    using platform::Disabled;
    using platform::GroupStart;
    using platform::NoBorder;
    using platform::NoTabStop;
    using platform::ReadOnly;
    using platform::RightAlign;
    using platform::SameLine;
    using platform::WantReturn;
    // Makes IDC_ERA a ZqCEraComboBox instead of a plain list, so
    // controlAs<ZqCEraComboBox>(IDC_ERA) works in PrepareControls.
    auto eraCombo = [](QWidget* parent) -> QWidget* { return new ZqCEraComboBox(parent); };
    // Built once. Controls with no handler use id 0, and the special-case reason and amount
    // fields, plus the add button, start disabled.
    static const std::vector<platform::ControlRow> rows = {
        {IDC_PAGE_LABEL_TOP, ControlKind::Label, "ページ："},
        {IDC_PAGE_TOP, ControlKind::DropDownList, "", 0, SameLine},
        {IDC_PREV_TOP, ControlKind::Button, "前ページ", 0, SameLine | Disabled},
        {IDC_NEXT_TOP, ControlKind::Button, "次ページ", 0, SameLine | Disabled},
        {0, ControlKind::Label, "社会保険料（国民年金保険料等）控除証明書の内容を入力してください。"},
        {IDC_ERA, ControlKind::DropDownList, "", 0, 0, 0, eraCombo},
        {IDC_YEAR, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "年分", 0, SameLine},
        {0, ControlKind::Label, "社会保険料（", 0, SameLine | Bold},
        {IDC_KIND, ControlKind::DropDownList, "", 0, SameLine, 200},
        {0, ControlKind::Label, "）控除証明書", 0, SameLine | Bold},
        {0, ControlKind::GroupBox, "社会保険料（国民年金保険料等）控除証明書　内容の入力"},
        {0, ControlKind::Label, "国民年金保険料等の社会保険料控除を受ける者"},
        {0, ControlKind::Label, " 基礎年金番号等", 0, 0, kLabelWidth},
        {IDC_PENSION_NUMBER, ControlKind::Edit, "", 30, SameLine, 300},
        {0, ControlKind::Label, " 被保険者氏名", 0, 0, kLabelWidth},
        {IDC_NAME, ControlKind::Edit, "", 200, SameLine, kTextWidth},
        {0, ControlKind::Label, " 被保険者住所", 0, 0, kLabelWidth},
        {IDC_ADDRESS, ControlKind::Edit, "", 400, SameLine, kTextWidth},
        {0, ControlKind::Label, "前納分", 0, 0, kLabelWidth},
        {IDC_PREPAID_NONE, ControlKind::Radio, "無", 0, SameLine | GroupStart},
        {IDC_PREPAID_SOME, ControlKind::Radio, "有", 0, SameLine},
        {0, ControlKind::Label, " ユニークコード", 0, 0, kLabelWidth},
        {IDC_UNIQUE_CODE, ControlKind::Edit, "", 40, SameLine, 300},
        {IDC_TAX_YEAR, ControlKind::Label, "", 0, 0, 80},
        {0, ControlKind::Label, "年中（", 0, SameLine},
        {IDC_FROM_MONTH, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_FROM_DAY, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "日から", 0, SameLine},
        {IDC_TO_MONTH, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_TO_DAY, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "日に納付した", 0, SameLine},
        {IDC_KIND_TEXT, ControlKind::Label, "", 0, SameLine, 130},
        {0, ControlKind::Label, "）", 0, SameLine},
        {0, ControlKind::Label, "の額は次のとおりであることを証明します。"},
        {0, ControlKind::Label, " 納付済額", 0, 0, kLabelWidth},
        {IDC_PAID, ControlKind::DigitsEdit, "", 15, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, " 見込額", 0, 0, kLabelWidth},
        {IDC_EXPECTED, ControlKind::DigitsEdit, "", 15, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, " 合計額", 0, 0, kLabelWidth},
        {IDC_TOTAL, ControlKind::DigitsEdit, "", 15, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::GroupBox, "各年に分けて申告する場合の証明額の入力"},
        {IDC_YEARLY, ControlKind::Button, "各年に分けて申告する場合の証明額の入力"},
        {0, ControlKind::GroupBox, "納付状況の内訳の入力"},
        {IDC_PAYMENT, ControlKind::Button, "納付状況の内訳の入力"},
        {0, ControlKind::GroupBox, "その他特記事項"},
        {0, ControlKind::Label, "期間外納付保有メッセージ", 0, 0, kLabelWidth},
        {IDC_MESSAGE, ControlKind::MultiLineEdit, "", 200, SameLine | WantReturn},
        {0, ControlKind::Label, " 特例事由申出表示", 0, 0, kLabelWidth},
        {IDC_TOKUREI_YES, ControlKind::Radio, "該当", 0, SameLine | GroupStart},
        {IDC_TOKUREI_NO, ControlKind::Radio, "非該当", 0, SameLine},
        {0, ControlKind::Label, "特定事由申出（再掲）", 0, 0, kLabelWidth},
        {IDC_TOKUREI_REASON, ControlKind::MultiLineEdit, "", 200, SameLine | WantReturn | Disabled},
        {0, ControlKind::Label, "　特例保険料額", 0, 0, kLabelWidth},
        {IDC_TOKUREI_AMOUNT, ControlKind::DigitsEdit, "", 15, SameLine | RightAlign | Disabled, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, "控除対象となる保険料は上記であることを証明いたします。"},
        {0, ControlKind::Label, "証明日", 0, 0, kLabelWidth},
        {IDC_DATE, ControlKind::Label, "", 0, SameLine, 200},
        {IDC_ISSUER, ControlKind::Edit, "", 0, ReadOnly | NoBorder | NoTabStop | RightAlign, 620},
        {IDC_BODY, ControlKind::Edit, "", 0, ReadOnly | NoBorder | NoTabStop | RightAlign, 620},
        {IDC_ADD, ControlKind::Button, "電子的控除証明書等を追加", 0, Disabled},
        {IDC_DELETE, ControlKind::Button, "この電子的控除証明書等を削除", 0, SameLine},
        {IDC_PAGE_LABEL_BOTTOM, ControlKind::Label, "ページ：", 0, SameLine},
        {IDC_PAGE_BOTTOM, ControlKind::DropDownList, "", 0, SameLine},
        {IDC_PREV_BOTTOM, ControlKind::Button, "前ページ", 0, SameLine | Disabled},
        {IDC_NEXT_BOTTOM, ControlKind::Button, "次ページ", 0, SameLine | Disabled},
        {IDC_MAIN, ControlKind::Button, "メイン画面へ戻る"},
        {IDC_CONFIRM_LIST, ControlKind::Button, "電子的控除証明書等確認一覧画面へ戻る", 0, SameLine},
        {IDC_COMPLETE, ControlKind::Button, "作成完了", 0, SameLine},
        {ZqCE100View::kMarkerId, ControlKind::BottomMarker},
    };
    return rows;
}

// Binds each data key to its controls. An edit's max matches its length in the layout table: 872
// on IDC_YEAR takes 2 and 883 on IDC_PAID takes 15.
std::vector<ScreenItemDef> itemTable() {
    auto edit = [](DATA_KEY item, int max, int id) {
        return ScreenItemDef{INPUTKIND_EDIT, item, max, true, {id}};
    };
    auto radio = [](DATA_KEY item, int first, int second) {
        // A radio pair lists its first and second button, the pair's order for radioValue.
        return ScreenItemDef{ZqCEraInputView::ROW_RADIO_PAIR, item, -1, true, {first, second}};
    };
    return {
        ScreenItemDef{ZqCEraInputView::ROW_ERA, 871, -1, true, {IDC_ERA}},
        edit(872, 2, IDC_YEAR),
        ScreenItemDef{ZqCEraInputView::ROW_LIST_OPTIONAL, 873, -1, true, {IDC_KIND}},
        edit(874, 40, IDC_UNIQUE_CODE),
        edit(875, 30, IDC_PENSION_NUMBER),
        edit(876, 200, IDC_NAME),
        edit(877, 400, IDC_ADDRESS),
        radio(878, IDC_PREPAID_NONE, IDC_PREPAID_SOME),
        edit(879, 2, IDC_FROM_MONTH),
        edit(880, 2, IDC_FROM_DAY),
        edit(881, 2, IDC_TO_MONTH),
        edit(882, 2, IDC_TO_DAY),
        edit(883, 15, IDC_PAID),
        edit(884, 15, IDC_EXPECTED),
        edit(885, 15, IDC_TOTAL),
        edit(886, 200, IDC_MESSAGE),
        radio(887, IDC_TOKUREI_YES, IDC_TOKUREI_NO),
        edit(888, 200, IDC_TOKUREI_REASON),
        edit(889, 15, IDC_TOKUREI_AMOUNT),
    };
}

// Screen kind 32 is passed to verification. The first focus goes to the era list.
ZqIInputView::Setup screenSetup() {
    ZqIInputView::Setup s{};
    s.screenId = ZqCE100View::kScreenId;
    s.markerId = ZqCE100View::kMarkerId;
    s.className = "ZqCE100View";
    s.handlerCode = "E100";
    s.screenKind = 32;
    // Each page widget is given as its top and bottom id, followed by the single buttons.
    s.ids = {{IDC_PAGE_LABEL_TOP, IDC_PAGE_LABEL_BOTTOM},
             {IDC_PAGE_TOP, IDC_PAGE_BOTTOM},
             {IDC_PREV_TOP, IDC_PREV_BOTTOM},
             {IDC_NEXT_TOP, IDC_NEXT_BOTTOM},
             IDC_ADD,
             IDC_DELETE,
             0,
             IDC_CONFIRM_LIST,
             IDC_MAIN,
             IDC_COMPLETE};
    s.deleteNoun = "本控除証明書等";
    s.errorTitle = kErrorBoxTitle;
    s.limit.anyUnit = 10000;
    // Code and number fields switch the IME to mode 0, including the unique code, which is a plain
    // edit.
    for (int id : {IDC_YEAR, IDC_UNIQUE_CODE, IDC_FROM_MONTH, IDC_FROM_DAY, IDC_TO_MONTH, IDC_TO_DAY,
                   IDC_PAID, IDC_EXPECTED, IDC_TOTAL, IDC_TOKUREI_AMOUNT})
        s.imeModes.emplace_back(id, 0);
    // Name, address and free-text fields switch the IME to mode 1.
    for (int id : {IDC_PENSION_NUMBER, IDC_NAME, IDC_ADDRESS, IDC_MESSAGE, IDC_TOKUREI_REASON})
        s.imeModes.emplace_back(id, 1);
    s.contractorName = 0;
    s.focus = IDC_ERA;
    return s;
}

}  // namespace

ZqCE100View::ZqCE100View()
    : ZqCEraInputView(screenSetup(), controlTable(), itemTable(), kMainScreenId,
                      {IDC_ERA, IDC_YEAR, IDC_TAX_YEAR}) {
    // Echoes the chosen kind into the certificate sentence; the blank first entry leaves the label
    // empty.
    onSelChange(
        IDC_KIND, "ZqCE100View::OnCbnSelchangeE100Kind", [this] { setText(IDC_KIND_TEXT, text(IDC_KIND)); },
        "ZqCE100View");
    onClicked(
        IDC_TOKUREI_YES, "ZqCE100View::OnBnClickedRbE100TokureiGaitou",
        [this] { OnBnClickedRbE100TokureiGaitou(); }, "ZqCE100View");
    onClicked(
        IDC_TOKUREI_NO, "ZqCE100View::OnBnClickedRbE100TokureiHigaitou",
        [this] { OnBnClickedRbE100TokureiHigaitou(); }, "ZqCE100View");
    // Both dialog buttons open a dialog that stores its own items into the certificate shown.
    onClicked(
        IDC_YEARLY, "ZqCE100View::OnBnClickedBE100KakunenSyoumeigaku",
        [this] { RunDetailDialog<ZqCE101_Dlg>(); }, "ZqCE100View");
    onClicked(
        IDC_PAYMENT, "ZqCE100View::OnBnClickedBE100NoufujyoukyouUchiwake",
        [this] { RunDetailDialog<ZqCE102_Dlg>(); }, "ZqCE100View");
}

// Rebuilds the kind list with a blank entry at index 0 and closes and empties the special-case
// fields. It also clears the date, issuer and body until ShowCommonItems fills them.
void ZqCE100View::PrepareControls() {
    controlAs<ZqCEraComboBox>(IDC_ERA)->SetEra("平成"_mb, true);
    clearList(IDC_KIND);
    int index = 0;
    for (const char* kind : {"", "国民年金保険料", "国民年金基金掛金"})
        insertItem(IDC_KIND, index++, operator""_mb(kind, std::char_traits<char>::length(kind)));
    setCurrentIndex(IDC_KIND, 0);
    EnableTokurei(false);
    for (int id : {IDC_DATE, IDC_ISSUER, IDC_BODY}) setText(id, "");
}

// After the base fills the page, the special-case fields stay open only when item 887 is "1".
// Otherwise EnableTokurei(false) also empties any reason or amount the fill put there. Clearing
// m_TokureiAsked makes the next 非該当 click ask again.
void ZqCE100View::OnPageFilled(const DataKeyMap& record) {
    ZqCEraInputView::OnPageFilled(record);
    auto tokurei = record.find(887);
    EnableTokurei(tokurei != record.end() && tokurei->second == "1");
    m_TokureiAsked = false;
    // The kind label is not an item, so it is derived again from the list's current text.
    setText(IDC_KIND_TEXT, text(IDC_KIND));
}

// The certification date is built from common items 39 to 42; the issuer and body come from items
// 37 and 38.
void ZqCE100View::ShowCommonItems(const DataKeyMap& common) {
    setText(IDC_DATE, EraDate(CommonItem(common, 39), CommonItem(common, 40), CommonItem(common, 41),
                              CommonItem(common, 42)));
    setText(IDC_ISSUER, CommonItem(common, 37));
    setText(IDC_BODY, CommonItem(common, 38));
}

void ZqCE100View::EnableTokurei(bool enabled) {
    for (int id : {IDC_TOKUREI_REASON, IDC_TOKUREI_AMOUNT}) {
        // Closing the fields empties them: what they held is not part of the certificate any more.
        if (!enabled) setText(id, "");
        setEnabled(id, enabled);
    }
}

void ZqCE100View::OnBnClickedRbE100TokureiGaitou() {
    // radioValue 0 means the first button of the pair, 該当. The fields open only then, and their
    // contents are kept.
    const bool yes = radioValue(IDC_TOKUREI_YES) == 0;
    for (int id : {IDC_TOKUREI_REASON, IDC_TOKUREI_AMOUNT}) setEnabled(id, yes);
    m_TokureiAsked = false;
}

void ZqCE100View::OnBnClickedRbE100TokureiHigaitou() {
    // Fields already closed hold nothing to erase, so the click passes without a message. After a
    // "yes" below, every further 非該当 click ends here.
    if (!isEnabled(IDC_TOKUREI_REASON)) return;
    bool erase = false;
    // Asked once: until 該当 is clicked again or a page is shown, a further click counts as no.
    if (!m_TokureiAsked) {
        m_TokureiAsked = true;
        // Message 63 gets the change and the two fields it would empty.
        erase = ZqCUtil::ShowConfirmMessage(this, 63, platform::MB_YESNO | platform::MB_ICONINFORMATION,
                                            {"特例事由申出表示を非該当に変更する"_mb,
                                             "特定事由申出（再掲）及び 特例保険料額"_mb}) == platform::IDYES;
    }
    if (erase) {
        EnableTokurei(false);
        return;
    }
    // A "no", or any click after the first, forces the selection back to 該当 with both fields open.
    setFocusTo(IDC_TOKUREI_YES);
    setRadioValue(IDC_TOKUREI_YES, 0);
    for (int id : {IDC_TOKUREI_REASON, IDC_TOKUREI_AMOUNT}) setEnabled(id, true);
}

// Gives the control Tab should reach instead of the normal order, or 0 for none; radioValue -1
// means neither button of a pair is chosen. Forward, the address goes to the prepaid pair and the
// message to 該当 while those pairs are unanswered. Backward, the unique code returns to the prepaid
// pair.
int ZqCE100View::TabJumpTarget(int from, bool backwards) const {
    const bool prepaidOpen = radioValue(IDC_PREPAID_NONE) == -1;
    const bool tokureiOpen = radioValue(IDC_TOKUREI_YES) == -1;
    if (!backwards) {
        if (from == IDC_ADDRESS && prepaidOpen) return IDC_PREPAID_NONE;
        if (from == IDC_MESSAGE && tokureiOpen) return IDC_TOKUREI_YES;
        return 0;
    }
    if (from == IDC_UNIQUE_CODE && prepaidOpen) return IDC_PREPAID_NONE;
    if (!tokureiOpen) return 0;
    // Backward into an unanswered 該当 pair the trigger depends on the buttons. It is the add button
    // itself, or delete while add is disabled, or main or confirm-list while add is hidden.
    const bool jump = from == IDC_ADD || (from == IDC_DELETE && !isEnabled(IDC_ADD)) ||
                      ((from == IDC_MAIN || from == IDC_CONFIRM_LIST) && !isShown(IDC_ADD));
    return jump ? IDC_TOKUREI_YES : 0;
}
