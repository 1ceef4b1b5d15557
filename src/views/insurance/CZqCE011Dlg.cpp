/*
 * Shows and stores the premiums of one certificate held in the processing controller's data list.
 * The constructor lays the dialog out from controlTable, which walks amountRows. ItemTable pairs
 * the same rows, placed after the four period fields, with their items, lengths, insurance type
 * and system. onInitDialog reads certificate m_Index and fills, limits and disables the edits
 * using the flags and year set beforehand, so SetControllers, SetIndex, SetHokenAndTargetSeido and
 * SetTargetYear must be called before the dialog opens. The complete button checks the items and
 * writes them back to the same certificate, while the erase operations write emptied items without
 * showing the dialog.
 */
#include "views/insurance/CZqCE011Dlg.h"

#include <algorithm>
#include <cstring>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "platform/NumberLineEdit.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCUtil.h"
#include "views/framework/ErrorBox.h"

namespace {

// Ids the code addresses by name; the amount edits take their ids from amountRows instead.
enum ControlId {
    IDC_FROM_YEAR = 1008,
    IDC_FROM_MONTH = 1042,
    IDC_TO_YEAR = 1009,
    IDC_TO_MONTH = 1045,
    IDC_NOTE = 1205,
    IDC_CLOSE = 4,
    IDC_COMPLETE = 5,
};

// The insurance-type keys and the system codes that the rows carry; IsRowEnabled alone checks the
// value 3 for both systems.
constexpr int kIppan = 52;
constexpr int kKaigo = 53;
constexpr int kNenkin = 54;
constexpr int kNew = 1;
constexpr int kOld = 2;
// The widths of each amount row's caption label and of its edit.
constexpr int kLabelWidth = 250;
constexpr int kAmountWidth = 170;

// The amount rows in the order they stand, with the captions of the blocks they open.
struct AmountRow {
    int id;
    DATA_KEY key;
    int max;
    int typeItem;
    int seido;
    const char* label;
    const char* heading;  // a group heading before the row, or null
    const char* block;    // the block caption before the row, or null
};
// Rows come in threes: premium, dividend (one digit shorter at 15), and the amount the caption
// names as their difference. The first fifteen rows are certified amounts and the next fifteen are
// reference amounts. The last three are conversion premiums with type and system 0, so neither
// erase empties them.
const std::vector<AmountRow>& amountRows() {
    static const std::vector<AmountRow> rows = {
        {1044, 88, 16, kIppan, kOld, " 一般生命保険料（Ａ）", "旧制度", "一般"},
        {1047, 89, 15, kIppan, kOld, " 配当金（相当額）（Ｂ）", nullptr, nullptr},
        {1048, 90, 16, kIppan, kOld, " 一般証明額（Ａ－Ｂ）", nullptr, nullptr},
        {1049, 85, 16, kNenkin, kOld, " 個人年金保険料（Ｃ）", nullptr, "年金"},
        {1050, 86, 15, kNenkin, kOld, " 配当金（相当額）（Ｄ）", nullptr, nullptr},
        {1051, 87, 16, kNenkin, kOld, " 個人年金証明額（Ｃ－Ｄ）", nullptr, nullptr},
        {1052, 94, 16, kIppan, kNew, " 一般生命保険料（Ｅ）", "新制度", "一般"},
        {1053, 95, 15, kIppan, kNew, " 配当金（相当額）（Ｆ）", nullptr, nullptr},
        {1054, 96, 16, kIppan, kNew, " 一般証明額（Ｅ－Ｆ）", nullptr, nullptr},
        {1055, 97, 16, kKaigo, kNew, " 介護医療保険料（Ｇ）", nullptr, "介護医療"},
        {1056, 98, 15, kKaigo, kNew, " 配当金（相当額）（Ｈ）", nullptr, nullptr},
        {1057, 99, 16, kKaigo, kNew, " 介護医療証明額（Ｇ－Ｈ）", nullptr, nullptr},
        {1058, 91, 16, kNenkin, kNew, " 個人年金保険料（Ｉ）", nullptr, "年金"},
        {1059, 92, 15, kNenkin, kNew, " 配当金（相当額）（Ｊ）", nullptr, nullptr},
        {1060, 93, 16, kNenkin, kNew, " 個人年金証明額（Ｉ－Ｊ）", nullptr, nullptr},
        {1046, 103, 16, kIppan, kOld, " 一般生命保険料（ａ）", "旧制度", "一般"},
        {1061, 104, 15, kIppan, kOld, " 配当金（相当額）（ｂ）", nullptr, nullptr},
        {1062, 105, 16, kIppan, kOld, " 一般申告額（ａ－ｂ）", nullptr, nullptr},
        {1063, 100, 16, kNenkin, kOld, " 個人年金保険料（ｃ）", nullptr, "年金"},
        {1064, 101, 15, kNenkin, kOld, " 配当金（相当額）（ｄ）", nullptr, nullptr},
        {1065, 102, 16, kNenkin, kOld, " 個人年金申告額（ｃ－ｄ）", nullptr, nullptr},
        {1066, 109, 16, kIppan, kNew, " 一般生命保険料（ｅ）", "新制度", "一般"},
        {1067, 110, 15, kIppan, kNew, " 配当金（相当額）（ｆ）", nullptr, nullptr},
        {1068, 111, 16, kIppan, kNew, " 一般申告額（ｅ－ｆ）", nullptr, nullptr},
        {1069, 112, 16, kKaigo, kNew, " 介護医療保険料（ｇ）", nullptr, "介護医療"},
        {1070, 113, 15, kKaigo, kNew, " 配当金（相当額）（ｈ）", nullptr, nullptr},
        {1071, 114, 16, kKaigo, kNew, " 介護医療申告額（ｇ－ｈ）", nullptr, nullptr},
        {1072, 106, 16, kNenkin, kNew, " 個人年金保険料（ｉ）", nullptr, "年金"},
        {1073, 107, 15, kNenkin, kNew, " 配当金（相当額）（ｊ）", nullptr, nullptr},
        {1074, 108, 16, kNenkin, kNew, " 個人年金申告額（ｉ－ｊ）", nullptr, nullptr},
        {1075, 115, 16, 0, 0, " 一般生命保険料", "転換等一時払保険料", nullptr},
        {1078, 116, 16, 0, 0, " 介護医療保険料", nullptr, nullptr},
        {1079, 117, 16, 0, 0, " 個人年金保険料", nullptr, nullptr},
    };
    return rows;
}

const std::vector<platform::ControlRow>& controlTable() {
    using platform::Bold;
    using platform::ControlKind;
    using platform::RightAlign;
    using platform::SameLine;
    // Built on the first call by an immediately invoked lambda; every later dialog reuses the same
    // rows.
    static const std::vector<platform::ControlRow> rows = [] {
        std::vector<platform::ControlRow> r = {
            {0, ControlKind::Label,
             "保険料等を入力してください。なお、支払期間がひと月以下の場合は、至の年月のみを入力してください"
             "。"},
            {0, ControlKind::Label, "自："},
            {IDC_FROM_YEAR, ControlKind::DigitsEdit, "", 4, SameLine},
            {0, ControlKind::Label, "年", 0, SameLine},
            {IDC_FROM_MONTH, ControlKind::DigitsEdit, "", 2, SameLine},
            {0, ControlKind::Label, "月 ～", 0, SameLine},
            {0, ControlKind::Label, "至：", 0, SameLine},
            {IDC_TO_YEAR, ControlKind::DigitsEdit, "", 4, SameLine},
            {0, ControlKind::Label, "年", 0, SameLine},
            {IDC_TO_MONTH, ControlKind::DigitsEdit, "", 2, SameLine},
            {0, ControlKind::Label, "月までの保険料払込額を以下のとおり証明します。", 0, SameLine},
        };
        // For each row the order is: the note (once), the group heading, the bold block caption,
        // then the caption, edit and 円 on one line.
        for (const AmountRow& row : amountRows()) {
            // The reference amounts follow the note that names the year.
            if (row.key == 103)
                r.push_back({IDC_NOTE, ControlKind::Label,
                             "≪ご参考≫2018年12月末まで保険料をお払い込みの場合は下記金額をご申告ください。"});
            // A heading starts a new group box, so the two system sections of each half and the
            // conversion section each get their own box.
            if (row.heading) r.push_back({0, ControlKind::GroupBox, row.heading});
            if (row.block) r.push_back({0, ControlKind::Label, row.block, 0, Bold});
            r.push_back({0, ControlKind::Label, row.label, 0, 0, kLabelWidth});
            // Every amount edit is right-aligned at kAmountWidth and made with
            // NumberLineEdit::makeAnyText, with the row's max in the length field.
            r.push_back({row.id, ControlKind::Edit, "", row.max, SameLine | RightAlign, kAmountWidth,
                         platform::NumberLineEdit::makeAnyText});
            r.push_back({0, ControlKind::Label, "円", 0, SameLine});
        }
        // The buttons close the layout; the constructor binds both of them.
        r.push_back({IDC_CLOSE, ControlKind::Button, "閉じる"});
        r.push_back({IDC_COMPLETE, ControlKind::Button, "入力完了", 0, SameLine});
        return r;
    }();
    return rows;
}

}  // namespace

// The period fields come first with type and system 0, so they are always enabled. For example,
// key 88 becomes the row {0, 88, 16, true, {1044}} with type 52 and system 2. Built once like
// controlTable.
const std::vector<CZqCE011Dlg::PremiumItemDef>& CZqCE011Dlg::ItemTable() {
    static const std::vector<PremiumItemDef> table = [] {
        std::vector<PremiumItemDef> t = {
            {{0, 81, 4, true, {IDC_FROM_YEAR}}, 0, 0},
            {{0, 82, 2, true, {IDC_FROM_MONTH}}, 0, 0},
            {{0, 83, 4, true, {IDC_TO_YEAR}}, 0, 0},
            {{0, 84, 2, true, {IDC_TO_MONTH}}, 0, 0},
        };
        for (const AmountRow& row : amountRows())
            t.push_back({{0, row.key, row.max, true, {row.id}}, row.typeItem, row.seido});
        return t;
    }();
    return table;
}

// The handler names passed with each control are the trace names used under the catch-all. Every
// item edit, period fields included, gets the same focus-in handler that sets input mode 0.
CZqCE011Dlg::CZqCE011Dlg() : platform::Dialog("Sorvanta - 保険料等の入力：SD00E011", nullptr) {
    build(controlTable());
    setDefaultButton(IDC_COMPLETE);
    onClicked(
        IDC_COMPLETE, "CZqCE011Dlg::OnBnClickedBE011Complete", [this] { OnBnClickedBE011Complete(); },
        "ZqCE011Dlg");
    onClicked(
        IDC_CLOSE, "CZqCE011Dlg::OnBnClickedBE011Close", [this] { OnBnClickedBE011Close(); }, "ZqCE011Dlg");
    for (const PremiumItemDef& row : ItemTable())
        onFocusIn(
            row.def.controls.front(), "CZqCE011Dlg::OnSetFocusImeOff", [] { ZqCUtil::SetImeMode(0); },
            "ZqCE011Dlg");
}

void CZqCE011Dlg::SetControllers(ZqCViewController* viewController, ZqCRezodeCtrl* rezodeCtrl) {
    m_pViewCtrl = viewController;
    m_pRezodeCtrl = rezodeCtrl;
}

void CZqCE011Dlg::SetHokenAndTargetSeido(int ippan, int kaigoIryo, int nenkin, int targetSeido) {
    m_Ippan = ippan;
    m_KaigoIryo = kaigoIryo;
    m_Nenkin = nenkin;
    m_TargetSeido = targetSeido;
}

// completed turns true only when body returns normally, so a throw caught by runGuarded leaves it
// false. An early return inside body still counts as completed.
bool CZqCE011Dlg::Guarded(const char* method, int line, const std::function<void()>& body) {
    bool completed = false;
    platform::runGuarded({method, "ZqCE011Dlg", line}, [&] {
        body();
        completed = true;
    });
    return completed;
}

// A typed row needs its type flag set, and every row needs a matching system or system 0, or the
// target 3. For example, with m_Ippan 1 and target 1, key 88 (system 2) is disabled while key 94
// (system 1) is enabled.
bool CZqCE011Dlg::IsRowEnabled(const PremiumItemDef& row) const {
    const int flag = row.typeItem == kIppan ? m_Ippan : row.typeItem == kKaigo ? m_KaigoIryo : m_Nenkin;
    if (row.typeItem != 0 && flag == 0) return false;
    return row.seido == 0 || m_TargetSeido == row.seido || m_TargetSeido == 3;
}

// Returns true even when the body threw or ended the dialog.
bool CZqCE011Dlg::onInitDialog() {
    Guarded("CZqCE011Dlg::OnInitDialog", __LINE__, [this] {
        DataKeyMap record;
        // Premiums typed for a certificate that cannot be read could not be stored either: the
        // controller's trace is shown as the system error and the dialog ends.
        if (!m_pRezodeCtrl->getDeduclListData(m_Index, record)) {
            ShowSystemError();
            endDialog(0);
            return;
        }
        // Each edit gets its length limit and its stored text, empty for an item the certificate
        // lacks; a disabled row still shows what is stored.
        for (const PremiumItemDef& row : ItemTable()) {
            const int id = row.def.controls.front();
            setLimit(id, row.def.maxLength);
            auto value = record.find(row.def.item);
            setText(id, value == record.end() ? std::string() : value->second);
            if (!IsRowEnabled(row)) setEnabled(id, false);
        }
        // Replaces the note's fixed year from the layout with m_TargetYear.
        setText(IDC_NOTE, mb("≪ご参考≫") + m_TargetYear +
                              mb("年12月末まで保険料をお払い込みの場合は下記金額をご申告ください。"));
    });
    return true;
}

void CZqCE011Dlg::OnBnClickedBE011Complete() {
    // ended records that endDialog(1) was reached, so a throw after that point does not end the
    // dialog again with 0.
    bool ended = false;
    const bool completed = Guarded("CZqCE011Dlg::OnBnClickedBE011Complete", __LINE__, [this, &ended] {
        // Disabled edits are sent and stored as they stand.
        DataKeyMap items;
        for (const PremiumItemDef& row : ItemTable()) items[row.def.item] = text(row.def.controls.front());
        ErrorInfo error;
        if (!m_pRezodeCtrl->verifyDeductionData(3, items, error)) {
            // An error that names no item shows no box and leaves the dialog open unchanged.
            if (error.itemKey == 0) return;
            ShowErrorInfo(this, error);
            const auto& table = ItemTable();
            auto row = std::find_if(table.begin(), table.end(),
                                    [&](const PremiumItemDef& r) { return r.def.item == error.itemKey; });
            // For an item that no row holds, the box has been shown and the focus and marks stay
            // as they were.
            if (row == table.end()) return;
            const int id = row->def.controls.front();
            setFocusTo(id);
            // Only one edit is marked at a time; the former mark is removed before the new one is
            // set.
            clearErrorMarks();
            setErrorMark(id, true);
            m_Highlighted = id;
            return;
        }
        clearErrorMarks();
        m_Highlighted = 0;
        // A failed store keeps the dialog open; the controller has traced it.
        if (!m_pRezodeCtrl->updateDeduclListData(m_Index, items)) return;
        ended = true;
        endDialog(1);
    });
    // A throw before the store ends the dialog with 0, as a cancel would.
    if (!completed && !ended) endDialog(0);
}

// Asks message 42 and ends with 0 only on yes; the typed items are not stored.
void CZqCE011Dlg::OnBnClickedBE011Close() {
    if (ZqCUtil::ShowConfirmMessage(this, 42, platform::MB_YESNO | platform::MB_ICONINFORMATION, {}) ==
        platform::IDYES)
        endDialog(0);
}

// The cancel path asks the same question as the close button before the base cancel runs.
void CZqCE011Dlg::onCancel() {
    if (ZqCUtil::ShowConfirmMessage(this, 42, platform::MB_YESNO | platform::MB_ICONINFORMATION, {}) ==
        platform::IDYES)
        Dialog::onCancel();
}

// Writes only the matched items, each as an empty text, into certificate index. It uses no control
// or field other than m_pRezodeCtrl, so it works on a dialog that was never opened.
void CZqCE011Dlg::EraseWhere(int index, const char* method, int line,
                             bool (*matches)(const PremiumItemDef&, int), int value) {
    Guarded(method, line, [&] {
        DataKeyMap emptied;
        for (const PremiumItemDef& row : ItemTable())
            if (matches(row, value)) emptied[row.def.item] = "";
        // Its result is not looked at: the screen reports nothing of its own.
        m_pRezodeCtrl->updateDeduclListData(index, emptied);
    });
}

// For example, typeKey 53 empties the six 介護医療 rows (keys 97 to 99 and 112 to 114).
void CZqCE011Dlg::DeleteHokenData(int index, int typeKey) {
    EraseWhere(
        index, "CZqCE011Dlg::DeleteHokenData", __LINE__,
        [](const PremiumItemDef& row, int type) { return row.typeItem == type; }, typeKey);
}

// For example, seido 2 empties the twelve 旧制度 rows, while the period and conversion rows, with
// system 0, stay.
void CZqCE011Dlg::DeleteTargetSeidoData(int index, int seido) {
    EraseWhere(
        index, "CZqCE011Dlg::DeleteTargetSeidoData", __LINE__,
        [](const PremiumItemDef& row, int system) { return row.seido == system; }, seido);
}
