/*
 * Drives the confirmation list. InitView picks the input screen for the run's kind or for the
 * salary-slip mode. That screen number selects the ColumnSet whose items are read from the
 * deduction list of ZqCRezodeCtrl and whose two functions turn each certificate into the row's
 * columns. SwitchPage draws a page, clamped to the pages that remain, and stores m_FirstIndex and
 * m_CurrentPage for the row buttons. Edit and add back up the data before leaving for the input
 * screen, and deletion goes through the list base's hooks EntryCount and DeleteEntry.
 */
#include "views/main/ZqCE050View.h"

#include <algorithm>
#include <map>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "views/framework/ZqCViewController.h"

namespace {

enum ControlId {
    IDC_INSTRUCTION = 2646,
    IDC_TITLE = 2647,
    IDC_FIRST_HEADING = 1159,
    IDC_SECOND_HEADING = 1160,
    IDC_ADD = 3,
};

// Once the list holds this many certificates, SwitchPage leaves the add button disabled.
constexpr int kMaxCertificates = 10000;
// This is both a screen to open and the key that selects the salary-slip ColumnSet and noun.
constexpr int kSalarySlipScreen = 2435;

const ZqCListView::Ids kIds = {
    1042,
    1045,
    1040,
    1043,
    1041,
    1044,
    IDC_ADD,
    1176,
    1177,
    {{
        // number, first column, second column, 訂正, 削除
        {1161, 1007, 1173, 4, 5},
        {1162, 1171, 1010, 24, 25},
        {1163, 1011, 1174, 26, 27},
        {1164, 1013, 1175, 28, 29},
        {1165, 1172, 1016, 30, 31},
        {1166, 1017, 1018, 32, 33},
        {1167, 1019, 1020, 34, 35},
        {1168, 1021, 1022, 36, 37},
        {1169, 1023, 1024, 38, 39},
        {1170, 1025, 1026, 40, 41},
    }},
};

const char* const kInstruction =
    "作成した電子的控除証明書等を確認の上、問題がなければ「署名付与へ進む」をクリックしてください。\n"
    "なお、電子的控除証明書等を訂正する場合には「訂正」ボタンをクリックしてください。";
const char* const kTitle = "電子的控除証明書等一覧";
const char* const kSlipInstruction =
    "作成した給与所得の源泉徴収票を確認の上、問題がなければ「署名付与へ進む」をクリックしてください。\n"
    "なお、給与所得の源泉徴収票を訂正する場合には「訂正」ボタンをクリックしてください。";
const char* const kSlipTitle = "給与所得の源泉徴収票一覧";
const char* const kAddCaption = "電子的控除証明書等を追加";

constexpr int kNumberWidth = 40;
constexpr int kColumnWidth = 230;
constexpr int kButtonWidth = 80;

ZqCListView::Layout listLayout() {
    using platform::ControlKind;
    using platform::SameLine;
    using Row = ZqCListView::Row;
    // The two data columns only show text: they are read-only, borderless and out of the tab
    // order.
    constexpr unsigned kField = platform::ReadOnly | platform::NoBorder | platform::NoTabStop;
    return {
        {IDC_INSTRUCTION, ControlKind::Label, kInstruction},
        {IDC_TITLE, ControlKind::Label, kTitle, 0, platform::Bold},
        {
            {0, ControlKind::Label, "項番", 0, 0, kNumberWidth},
            {IDC_FIRST_HEADING, ControlKind::Label, "証券番号", 0, SameLine, kColumnWidth},
            {IDC_SECOND_HEADING, ControlKind::Label, "契約者名", 0, SameLine, kColumnWidth},
            {0, ControlKind::Label, "訂正", 0, SameLine, kButtonWidth},
            {0, ControlKind::Label, "削除", 0, SameLine, kButtonWidth},
        },
        {
            {&Row::number, ControlKind::Label, "", kNumberWidth, platform::RightAlign},
            {&Row::first, ControlKind::Edit, "", kColumnWidth, kField},
            {&Row::second, ControlKind::Edit, "", kColumnWidth, kField},
            {&Row::edit, ControlKind::Button, "訂正", kButtonWidth, platform::Disabled},
            {&Row::remove, ControlKind::Button, "削除", kButtonWidth, platform::Disabled},
        },
        kAddCaption,
    };
}

// A column reader for a single item, which returns that item's text as it stands.
template <DATA_KEY key>
std::string item(const DataKeyMap& certificate) {
    return certificate.at(key);
}

// For example, item 118 "123" and item 119 "4" give "123-4".
std::string policyAndBranch(const DataKeyMap& certificate) {
    return certificate.at(118) + "-" + certificate.at(119);
}

// A slip without a recipient number shows "-".
std::string recipientNumber(const DataKeyMap& certificate) {
    const std::string& number = certificate.at(757);
    return number.empty() ? "-" : number;
}

// The input screen of a certificate kind.
const std::map<int, int> kInputScreenOfKind = {{0, 149}, {1, 138}, {2, 151}, {5, 2441}, {6, 3041}};

}  // namespace

ZqCE050View::ZqCE050View() : ZqCListView(kScreenId, kMarkerId, kIds, "ZqCE050View", "E050") {
    BuildList(listLayout());
    for (int k = 0; k < kRowsPerPage; ++k) {
        // The edit button reopens the certificate at m_FirstIndex plus the row number.
        onClicked(RowAt(k).edit, "ZqCE050View::OnBnClickedBE050Edit",
                  [this, k] { OpenInputScreen(m_FirstIndex + k); });
        // The index is worked out from m_CurrentPage, which gives the same position as
        // m_FirstIndex + k once SwitchPage has stored both. With ten rows a page, row 3 on page 2
        // deletes index 13.
        onClicked(RowAt(k).remove, "ZqCE050View::OnBnClickedBE050Delete",
                  [this, k] { DeleteItem(m_CurrentPage * kRowsPerPage - kRowsPerPage + k); });
    }
    // -1 opens the input screen for a further certificate rather than an existing one.
    onClicked(IDC_ADD, "ZqCE050View::OnBnClickedBE050Add", [this] { OpenInputScreen(-1); });
}

std::string ZqCE050View::GetTitle(int mode) {
    // Mode 3 is the salary-slip list, and every other mode gets the certificate list title.
    const char* name = mode == 3 ? "給与所得の源泉徴収票確認一覧" : "電子的控除証明書等確認一覧";
    return mb("Sorvanta - ") + mb(name) + mb("：SD00E050");
}

const std::vector<ZqCE050View::ColumnSet>& ZqCE050View::ColumnSets() {
    // The sets are looked up by input screen number. items lists the keys fetched for each
    // certificate, and the two functions read only those keys. The salary-slip set puts the name
    // first and the recipient number second.
    static const std::vector<ColumnSet> sets = {
        {149, {50, 57}, item<50>, item<57>, "証券番号", "契約者名", kAddCaption, false},
        {138, {118, 119, 120}, policyAndBranch, item<120>, "証券番号-枝番", "契約者名", kAddCaption, false},
        {151, {141, 142}, item<141>, item<142>, "領収書発行番号", "寄附者の氏名", kAddCaption, false},
        {2441, {875, 876}, item<875>, item<876>, "基礎年金番号等", "被保険者氏名", kAddCaption, false},
        {3041, {1094, 1092}, item<1094>, item<1092>, nullptr, "氏名", kAddCaption, false},
        {kSalarySlipScreen,
         {760, 757},
         item<760>,
         recipientNumber,
         "支払を受ける者の氏名",
         "受給者番号",
         "給与所得の源泉徴収票を追加",
         true},
    };
    return sets;
}

const ZqCE050View::ColumnSet* ZqCE050View::CurrentColumnSet() const {
    const auto& sets = ColumnSets();
    // The result is null when m_InputScreenId matches no set, as when InitView found neither a
    // mapped kind nor the salary-slip mode.
    auto found = std::find_if(sets.begin(), sets.end(),
                              [this](const ColumnSet& set) { return set.inputScreenId == m_InputScreenId; });
    return found == sets.end() ? nullptr : &*found;
}

void ZqCE050View::InitView(int) {
    Guarded("InitView", [this] {
        // A mapped kind wins over the salary-slip mode; with neither, m_InputScreenId stays as it
        // was.
        auto byKind = kInputScreenOfKind.find(m_pViewController->GetKind());
        if (byKind != kInputScreenOfKind.end()) {
            m_InputScreenId = byKind->second;
        } else if (m_pViewController->isSalarySlipMode()) {
            m_InputScreenId = kSalarySlipScreen;
        }
        SwitchPage(m_CurrentPage);
        setFocusTo(kIds.upperChooser);
    });
}

void ZqCE050View::ShowColumnSet(const ColumnSet& set) {
    if (set.firstHeading) {
        setCaption(IDC_FIRST_HEADING, set.firstHeading);
    } else {
        // The mutual-aid number follows the premium type; any other type leaves the heading as it was.
        DataKeyMap common;
        m_pRezodeCtrl->getCommonData(common);
        const std::string& type = common.at(43);
        if (type == "1") setCaption(IDC_FIRST_HEADING, "共済契約者番号");
        if (type == "2") setCaption(IDC_FIRST_HEADING, "基礎年金番号");
    }
    // These captions are replaced on every draw, so a slip list shown after a certificate list
    // gets the slip texts.
    setCaption(IDC_SECOND_HEADING, set.secondHeading);
    setCaption(IDC_ADD, set.addCaption);
    setCaption(IDC_INSTRUCTION, set.slips ? kSlipInstruction : kInstruction);
    setCaption(IDC_TITLE, set.slips ? kSlipTitle : kTitle);
}

void ZqCE050View::SwitchPage(int page) {
    Guarded("SwitchPage", [this, page] {
        scrollToTop();
        ClearPage();
        const int count = m_pRezodeCtrl->getDeduclListCount();
        const int pageCount = PageCount(count);
        // The min clamps the request to the last page. If deletions leave PageCount at 2 while
        // page 3 was shown, page 2 is drawn.
        const int shown =
            static_cast<int>(std::min(static_cast<unsigned>(page), static_cast<unsigned>(pageCount)));
        ShowPageChoosers(shown, pageCount);

        const ColumnSet* set = CurrentColumnSet();
        if (set) ShowColumnSet(*set);
        m_FirstIndex = (shown - 1) * kRowsPerPage;
        std::vector<DataKeyMap> certificates;
        // A failed read leaves the rows empty.
        if (set) m_pRezodeCtrl->getDeduclList(set->items, static_cast<unsigned>(m_FirstIndex), certificates);
        // Certificates are read only when set is non-null, so this loop never reaches a null set.
        // Anything beyond kRowsPerPage is ignored.
        for (int k = 0; k < static_cast<int>(certificates.size()) && k < kRowsPerPage; ++k) {
            const DataKeyMap& certificate = certificates[static_cast<std::size_t>(k)];
            setText(RowAt(k).first, set->first(certificate));
            setText(RowAt(k).second, set->second(certificate));
            setEnabled(RowAt(k).edit, true);
            setEnabled(RowAt(k).remove, true);
        }
        // The add and sign buttons follow the count of the whole list, not of the page.
        if (count < kMaxCertificates) setEnabled(IDC_ADD, true);
        if (count > 0) setEnabled(kIds.sign, true);
        ShowRowNumbers();
        // The clamped page is stored, so the delete handlers' index matches the rows drawn.
        m_CurrentPage = shown;
        setFocusTo(kIds.upperChooser);
    });
}

void ZqCE050View::OpenInputScreen(int index) {
    // The input screen puts the list back as it was when it is left without completing, for a
    // correction as for a further certificate.
    m_pRezodeCtrl->backupRezodeData();
    // The index passes straight to the input screen: a list position for "訂正", -1 for the add
    // button.
    m_pViewController->SwitchView(m_InputScreenId, kScreenId, index);
}

int ZqCE050View::EntryCount() {
    return m_pRezodeCtrl->getDeduclListCount();
}

bool ZqCE050View::DeleteEntry(int index) {
    return m_pRezodeCtrl->deleteDeduclListData(static_cast<unsigned>(index));
}

std::string ZqCE050View::CertificateNoun() const {
    // The salary-slip screen has its own noun, and every other input screen shares the certificate
    // noun for both the back and the delete messages.
    return mb(m_InputScreenId == kSalarySlipScreen ? "本給与所得の源泉徴収票" : "本控除証明書等");
}
