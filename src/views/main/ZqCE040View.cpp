/*
 * Drives the creation list screen, where each contractor of the run has one row. The constructor
 * builds the rows from the layout and wires each row's buttons to EditItem and DeleteItem at
 * m_FirstIndex plus the row number. It wires the add button to the next page. InitView fills the
 * mode-dependent captions from a table of predicates, picks the input screen for the run's kind
 * and redraws the stored page. SwitchPage reads one page of contractors from ZqCRezodeCtrl and
 * sets m_FirstIndex and m_CurrentPage, which every row handler reads, so it must run before any
 * row is clicked.
 */
#include "views/main/ZqCE040View.h"

#include <map>
#include <utility>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "utility/ZqCUtil.h"
#include "views/framework/ZqCViewController.h"

namespace {

enum ControlId {
    IDC_INSTRUCTION = 1500,
    IDC_TITLE = 1501,
    IDC_NAME_HEADING = 1125,
    IDC_COUNT_HEADING = 1502,
    IDC_ADD_PAGE = 3,
};

// SwitchPage compares this with the stored page number to keep "ページを追加" disabled.
constexpr int kLastPage = 1000;  // 10000 contractors at most

const ZqCListView::Ids kIds = {
    1122,
    1154,
    1123,
    1155,
    1124,
    1156,
    IDC_ADD_PAGE,
    1157,
    1158,
    {{
        // number, name, count, 作成・訂正, 削除
        {1126, 1136, 1143, 1141, 1014},
        {1127, 1137, 1144, 1015, 1153},
        {1128, 1138, 1145, 1017, 1018},
        {1129, 1139, 1146, 1019, 1020},
        {1130, 1140, 1147, 1021, 1022},
        {1131, 1025, 1148, 1023, 1024},
        {1132, 1028, 1149, 1026, 1027},
        {1133, 1031, 1150, 1029, 1030},
        {1134, 1034, 1151, 1032, 1033},
        {1135, 1037, 1152, 1035, 1036},
    }},
};

constexpr int kNumberWidth = 40;
constexpr int kNameWidth = 300;
constexpr int kEditWidth = 90;
constexpr int kCountWidth = 120;
constexpr int kDeleteWidth = 80;

// The instruction, the title and the two headings with their own IDs are rewritten by InitView
// through GetCaption, so these texts show only until then.
ZqCListView::Layout listLayout() {
    using platform::ControlKind;
    using platform::SameLine;
    using Row = ZqCListView::Row;
    return {
        {IDC_INSTRUCTION, ControlKind::Label,
         "「作成・訂正」をクリックして電子的控除証明書等を作成してください。\n"
         "全ての電子的控除証明書等の作成が完了したら「署名付与へ進む」をクリックしてください。"},
        {IDC_TITLE, ControlKind::Label, "電子的控除証明書等一覧", 0, platform::Bold},
        {
            {0, ControlKind::Label, "項番", 0, 0, kNumberWidth},
            {IDC_NAME_HEADING, ControlKind::Label, "契約者名", 0, SameLine, kNameWidth},
            {0, ControlKind::Label, "作成・訂正", 0, SameLine, kEditWidth},
            {IDC_COUNT_HEADING, ControlKind::Label, "作成済\n控除証明書等数", 0, SameLine, kCountWidth},
            {0, ControlKind::Label, "削除", 0, SameLine, kDeleteWidth},
        },
        {
            {&Row::number, ControlKind::Label, "", kNumberWidth, platform::RightAlign},
            {&Row::first, ControlKind::Edit, "", kNameWidth, platform::ReadOnly | platform::NoTabStop},
            {&Row::edit, ControlKind::Button, "作成・訂正", kEditWidth, platform::Disabled},
            {&Row::second, ControlKind::Edit, "", kCountWidth,
             platform::ReadOnly | platform::NoTabStop | platform::RightAlign},
            {&Row::remove, ControlKind::Button, "削除", kDeleteWidth, platform::Disabled},
        },
        "ページを追加",
    };
}

// The nouns of messages 43 (back to main) and 44 (delete) by mode.
const std::pair<const char*, const char*>& nounsOf(int mode) {
    // Modes 1 and 2 have their own nouns, and every other mode, 0 included, gets kOther. BackNoun
    // takes the first of the pair and DeleteNoun the second.
    static const std::map<int, std::pair<const char*, const char*>> kNouns = {
        {1, {"特定口座年間取引報告書", "本特定口座年間取引報告書"}},
        {2, {"年末残高等証明書", "本年末残高等証明書"}},
    };
    static const std::pair<const char*, const char*> kOther = {"控除証明書等", "本控除証明書等"};
    auto found = kNouns.find(mode);
    return found == kNouns.end() ? kOther : found->second;
}

// The input screen of a mode-0 certificate kind.
const std::map<int, int> kInputScreenOfKind = {{0, 149}, {1, 138}, {2, 151}, {3, 479}};

}  // namespace

ZqCE040View::ZqCE040View() : ZqCListView(kScreenId, kMarkerId, kIds, "ZqCE040View", "E040") {
    BuildList(listLayout());
    for (int k = 0; k < kRowsPerPage; ++k) {
        // Each lambda captures the row number k, not a list index, so the contractor it opens
        // follows whichever page SwitchPage last stored in m_FirstIndex.
        onClicked(RowAt(k).edit, "ZqCE040View::OnBnClickedBE040Edit", [this, k] {
            const int index = m_FirstIndex + k;
            // A row past the stored contractors starts a new one, whatever its name field holds.
            EditItem(index, index >= m_pRezodeCtrl->getContractorCount());
        });
        onClicked(RowAt(k).remove, "ZqCE040View::OnBnClickedBE040Delete",
                  [this, k] { DeleteItem(m_FirstIndex + k); });
    }
    // The next page is asked for with adding set, so SwitchPage keeps the empty page on screen
    // instead of stepping back, as with page 3 while page 2 holds contractors 11 to 20.
    onClicked(IDC_ADD_PAGE, "ZqCE040View::OnBnClickedBE040AddPage",
              [this] { SwitchPage(m_CurrentPage + 1, true); });
}

// Modes 1 and 2 have their own names, and any other mode gets the deduction-certificate name.
// Every piece passes through mb before joining, so the whole title is CP932.
std::string ZqCE040View::GetTitle(int mode) {
    const char* name = mode == 1   ? "特定口座年間取引報告書作成一覧"
                       : mode == 2 ? "年末残高等証明書作成一覧"
                                   : "電子的控除証明書等作成一覧";
    return mb("Sorvanta - ") + mb(name) + mb("：SD00E040");
}

// Each caption lists its words in order of preference, and GetCaption takes the first whose
// view-controller predicate is true. The name heading has no mode-0 word, so a kind matching none
// of its four predicates outside modes 1 and 2 gets no word.
std::vector<ZqCE040View::Caption> ZqCE040View::MakeCaptionTable() {
    using VC = ZqCViewController;
    return {
        {IDC_INSTRUCTION,
         "「作成・訂正」をクリックして%0を作成してください。\n全ての%"
         "0の作成が完了したら「署名付与へ進む」をクリック"
         "してください。",
         {{&VC::isMode0, "電子的控除証明書等"},
          {&VC::isTradeReportMode, "特定口座年間取引報告書"},
          {&VC::isYearEndBalanceMode, "年末残高等証明書"}}},
        {IDC_TITLE,
         "%0一覧",
         {{&VC::isMode0, "電子的控除証明書等"},
          {&VC::isTradeReportMode, "特定口座年間取引報告書"},
          {&VC::isYearEndBalanceMode, "住宅取得資金に係る借入金の年末残高等証明書"}}},
        {IDC_NAME_HEADING,
         "%0",
         {{&VC::isLifeInsurance, "契約者名"},
          {&VC::isEarthquakeInsurance, "契約者名"},
          {&VC::isDonationReceipt, "寄附者の氏名"},
          {&VC::isDonationCertificate, "寄附者の氏名"},
          {&VC::isTradeReportMode, "特定口座開設者"},
          {&VC::isYearEndBalanceMode, "住宅取得資金の借入れ等をしている者"}}},
        {IDC_COUNT_HEADING,
         "作成済\n%0数",
         {{&VC::isMode0, "控除証明書等"},
          {&VC::isTradeReportMode, "報告書"},
          {&VC::isYearEndBalanceMode, "残高等証明書"}}},
    };
}

std::string ZqCE040View::GetCaption(int controlId) const {
    // The table is rebuilt on every call. The first caption with a matching control decides: if
    // none of its predicates holds, the result is empty rather than the text with "%0" left in. A
    // control not in the table also gives an empty string.
    for (const Caption& caption : MakeCaptionTable()) {
        if (caption.controlId != controlId) continue;
        for (const Word& word : caption.words) {
            if ((m_pViewController->*word.holds)())
                return ZqCUtil::ReplacePlaceholders(mb(caption.text), {mb(word.word)});
        }
        return "";
    }
    return "";
}

void ZqCE040View::InitView(int) {
    Guarded("InitView", [this] {
        for (int id : {IDC_INSTRUCTION, IDC_TITLE, IDC_NAME_HEADING, IDC_COUNT_HEADING})
            setText(id, GetCaption(id));
        // The kind's own input screen wins, and only a kind outside the map falls back to the
        // mode, where the trade report chooses between two forms. When nothing matches,
        // m_InputScreenId keeps its earlier value.
        auto byKind = kInputScreenOfKind.find(m_pViewController->GetKind());
        if (byKind != kInputScreenOfKind.end()) {
            m_InputScreenId = byKind->second;
        } else if (m_pViewController->isTradeReportMode()) {
            m_InputScreenId = m_pViewController->IsSpAc2Form() ? 2430 : 158;
        } else if (m_pViewController->isYearEndBalanceMode()) {
            m_InputScreenId = 101;
        }
        // The page stored from the last visit is redrawn, so coming back from an input screen
        // lands on the same page.
        SwitchPage(m_CurrentPage, false);
        setFocusTo(kIds.upperChooser);
    });
}

void ZqCE040View::SwitchPage(int page, bool adding) {
    Guarded("SwitchPage", [this, page, adding] {
        scrollToTop();
        ClearPage();
        const int count = m_pRezodeCtrl->getContractorCount();
        // With 20 contractors, asking for page 3 from page 2 adds one to what PageCount gives, so
        // the choosers can offer the empty page 3. Redrawing page 2 itself adds nothing.
        int pageCount = PageCount(count);
        // A full last page gets a further page only while that page is being added.
        if (count >= kRowsPerPage && count % kRowsPerPage == 0 && page != m_CurrentPage) ++pageCount;
        ShowPageChoosers(page, pageCount);
        setText(IDC_NAME_HEADING, GetCaption(IDC_NAME_HEADING));
        // An empty page (or an empty list) starts a new contractor on its first row.
        if (count % kRowsPerPage == 0) setEnabled(RowAt(0).edit, true);

        // This is set before the fallback below, and the recursive call sets it again for the page
        // actually drawn.
        m_FirstIndex = (page - 1) * kRowsPerPage;
        std::vector<ContractorListEntry> entries;
        m_pRezodeCtrl->getContractorList(static_cast<unsigned>(m_FirstIndex), entries);
        // Deleting the only contractor on page 3 leaves that page empty, so page 2 is drawn
        // instead. Page 1 is drawn even when empty, which ends the recursion.
        if (!adding && m_CurrentPage != 1 && entries.empty()) {
            // The page has no contractor left: show the one before.
            --m_CurrentPage;
            SwitchPage(m_CurrentPage, false);
            setFocusTo(kIds.upperChooser);
            return;
        }
        for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
            const Row& row = RowAt(k);
            setText(row.first, entries[static_cast<std::size_t>(k)].contractorName);
            setText(row.second, std::to_string(entries[static_cast<std::size_t>(k)].recordCount));
            setEnabled(row.edit, true);
            setEnabled(row.remove, true);
            // Each filled row enables the next row's button, so the first empty row is the only
            // place a new contractor starts. When every row is filled, "ページを追加" is enabled
            // instead, but only on the last page.
            if (k < kRowsPerPage - 1) {
                setEnabled(RowAt(k + 1).edit, true);
            } else if (page == pageCount) {
                setEnabled(IDC_ADD_PAGE, true);
            }
        }
        // The page stored before this display decides: no page beyond the last one can be added.
        if (m_CurrentPage >= kLastPage) setEnabled(IDC_ADD_PAGE, false);
        if (count > 0) setEnabled(kIds.sign, true);
        ShowRowNumbers();
        // The page is stored last because the page-count check and the add check above compare
        // with the page shown before.
        m_CurrentPage = page;
        setFocusTo(kIds.upperChooser);
    });
}

void ZqCE040View::EditItem(int index, bool isNew) {
    Guarded("EditItem", [this, index, isNew] {
        // The contractor is added first so that the clicked index, which equals the old count (13
        // for row 4 of page 2 with 13 stored), names it when it is selected.
        if (isNew) m_pRezodeCtrl->addContractor();
        m_pRezodeCtrl->selectContractor(static_cast<unsigned>(index));
        // The input screen puts the contractor back as it was when it is left without completing.
        m_pRezodeCtrl->backupRezodeData();
        // The input screen gets -1 for a new contractor and 0 for an existing one, with this
        // screen as the one it came from.
        m_pViewController->SwitchView(m_InputScreenId, kScreenId, isNew ? -1 : 0);
    });
}

int ZqCE040View::EntryCount() {
    return m_pRezodeCtrl->getContractorCount();
}

// This is a hook of the list base; the index is the position in the whole list, cast to unsigned
// for the store.
bool ZqCE040View::DeleteEntry(int index) {
    return m_pRezodeCtrl->deleteContractor(static_cast<unsigned>(index));
}

// The first noun of the mode's pair.
std::string ZqCE040View::BackNoun() {
    return mb(nounsOf(m_pViewController->GetMode()).first);
}

// The second noun of the mode's pair.
std::string ZqCE040View::DeleteNoun() {
    return mb(nounsOf(m_pViewController->GetMode()).second);
}
