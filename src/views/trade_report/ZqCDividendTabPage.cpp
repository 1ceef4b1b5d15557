/*
 * Builds a dividend-amount page from a static Layout table. The anonymous helpers turn its cells
 * into the base page's control rows, page items and number fields. The constructor hides what the
 * page's column lacks and hooks focus-out on each shown amount. A cell belongs to a page when its
 * key there is nonzero and its hiddenOn bit is clear; Stores alone governs what GatherItem writes
 * back, while ShowsOn governs everything seen. Leaving an amount runs RecalcTotal, which sums a
 * group into its total, and then RecalcNet, which reads ⑨ and ⑮ back from the screen, so totals
 * must be current before the net.
 */
#include "views/trade_report/ZqCDividendTabPage.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>

#include "views/trade_report/ZqCDividendTotals.h"

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::RightAlign;
using platform::SameLine;
using Cell = ZqCDividendTabPage::Cell;
using Layout = ZqCDividendTabPage::Layout;

constexpr int kCaptionWidth = 430;
constexpr int kFrameWidth = 56;
constexpr int kAmountWidth = 150;
constexpr int kAmountLimit = 14;  // characters, a leading minus included
constexpr int kLossLimit = 16;    // ⑯
const char* const kLacking = " -----";

// The range check keeps the array index in bounds, and a key of 0 means the column lacks the cell:
// E075's ⑱, with keys {0, 631, 647, …}, is not stored on page 0.
bool Stores(const Cell& cell, int page) {
    return page >= 0 && page < ZqCDividendTabPage::kMaxPages &&
           cell.keys[static_cast<std::size_t>(page)] != 0;
}

bool ShowsOn(const Cell& cell, int page) {
    // The shift runs only after Stores has checked the range. E070's ⑯ (keys 614, 630, 646,
    // hiddenOn bits 1 and 2) is stored on pages 0 to 2 but shows only on page 0.
    return Stores(cell, page) && !(cell.hiddenOn & (1u << page));
}

// Rows follow the cells' draw order, and each SameLine row sits right of the one before it, which
// is how a "外" cell stands beside its row.
std::vector<ControlRow> Controls(const Layout& layout) {
    std::vector<ControlRow> rows = {{0, ControlKind::Label, "種類", 0, 0, kCaptionWidth},
                                    {layout.titleControl, ControlKind::Label, "", 0, SameLine}};
    for (const Cell& cell : layout.cells) {
        if (cell.heading) rows.push_back({0, ControlKind::GroupBox, cell.heading});
        const bool outer = cell.caption == nullptr;
        if (outer) {
            // labels.at(0) throws std::out_of_range for a "外" cell that has no labels.
            rows.push_back({cell.labels.at(0), ControlKind::Label, "外", 0, SameLine});
        } else {
            rows.push_back({0, ControlKind::Label, cell.caption, 0, 0, kCaptionWidth});
            rows.push_back({cell.frame, ControlKind::Label, "", 0, SameLine, kFrameWidth});
        }
        if (cell.kind == ZqCTradeTabPage::AMOUNT)
            rows.push_back({cell.control, ControlKind::Edit, "", 0, SameLine | RightAlign, kAmountWidth,
                            ZqCTradeTabPage::MakeNumberEdit});
        else
            rows.push_back({cell.control, ControlKind::Label, "", 0, SameLine | RightAlign, kAmountWidth});
        // In a "外" cell the "円" label comes after the "外" label, otherwise it comes first; a cell
        // without one, like ⑨ with empty labels, still gets a row, with id 0.
        const std::size_t unit = outer ? 1 : 0;
        rows.push_back(
            {unit < cell.labels.size() ? cell.labels[unit] : 0, ControlKind::Label, "円", 0, SameLine});
    }
    return rows;
}

std::vector<ZqCTabPage::PageItem> PageRows(const Layout& layout) {
    // Every cell becomes an item, shown or not, keyed by keys[0]; the page's own key is taken from
    // keys[PageIndex()] in GatherItem and per column in KeyOf.
    std::vector<ZqCTabPage::PageItem> items;
    for (const Cell& cell : layout.cells)
        items.push_back(
            {cell.control, cell.kind, cell.keys[0], 0,
             cell.kind == ZqCTradeTabPage::AMOUNT ? ZqCTradeTabPage::kImeOff : ZqCTabPage::kNoImeMode});
    return items;
}

std::vector<ZqCTradeTabPage::NumberField> Numbers(const Layout& layout, int page) {
    std::vector<ZqCTradeTabPage::NumberField> fields;
    for (const Cell& cell : layout.cells)
        if (cell.kind == ZqCTradeTabPage::AMOUNT && ShowsOn(cell, page))
            fields.push_back({cell.control,
                              cell.group == ZqCDividendTabPage::TRANSFER_LOSS ? kLossLimit : kAmountLimit,
                              true});
    return fields;
}

}  // namespace

// m_Layout keeps a reference, so the layout must outlive the page; both AmountTable functions
// return a function-local static.
ZqCDividendTabPage::ZqCDividendTabPage(const Layout& layout, Edition edition, int pageIndex)
    : ZqCTradeTabPage(layout.templateId, layout.className, edition, pageIndex, layout.pages, 0,
                      Controls(layout), PageRows(layout), {}, Numbers(layout, pageIndex), 0, 0),
      m_Layout(layout) {
    setCaption(layout.titleControl, layout.titles[static_cast<std::size_t>(pageIndex)]);
    const std::string className = layout.className;
    for (const Cell& cell : layout.cells) {
        // Lacking cells get no focus handler, and ApplyInputState skips them, so they stay
        // disabled.
        if (!Shows(cell)) {
            setShown(cell.control, false);
            setEnabled(cell.control, false);
            for (int label : cell.labels) setShown(label, false);
            if (cell.frame) setCaption(cell.frame, kLacking);
            continue;
        }
        // Totals are labels computed from the amounts, so they need no handler.
        if (cell.kind != AMOUNT) continue;
        const int group = cell.group;
        onFocusOut(
            cell.control, (className + "::OnKillFocusAmount").c_str(),
            [this, group] {
                // ⑯ and ⑱ have no total of their own, and "外" amounts do not enter ⑰ or ⑲. Leaving
                // ⑤ recomputes ⑨ and then the nets, leaving ⑯ recomputes only the nets, and
                // leaving a "外" amount recomputes only its "外" total.
                if (group != TAX_PAID && group != TRANSFER_LOSS) RecalcTotal(group);
                if (group != LISTED_OUTER && group != OTHER_OUTER) RecalcNet();
            },
            layout.className);
    }
}

const ZqCDividendTabPage::Cell& ZqCDividendTabPage::CellOf(const PageItem& item) const {
    const auto found = std::find_if(m_Layout.cells.begin(), m_Layout.cells.end(),
                                    [&item](const Cell& cell) { return cell.control == item.control; });
    // Each cell makes one item in PageRows, so an item built there always finds its cell.
    if (found == m_Layout.cells.end()) throw std::logic_error("dividend page row without a cell");
    return *found;
}

bool ZqCDividendTabPage::Shows(const Cell& cell) const {
    return ShowsOn(cell, PageIndex());
}

// Returns the first match in draw order, or nullptr. The callers ask only for totals and for ⑯ and
// ⑱, each of which occurs once per group in both tables.
const ZqCDividendTabPage::Cell* ZqCDividendTabPage::ShownCell(int kind, int group) const {
    for (const Cell& cell : m_Layout.cells)
        if (cell.kind == kind && cell.group == group && Shows(cell)) return &cell;
    return nullptr;
}

// A cell the column stores but does not show is neither found nor marked.
DATA_KEY ZqCDividendTabPage::KeyOf(const PageItem& item, int column) const {
    const Cell& cell = CellOf(item);
    // column may be any page, not only this one: E070's ⑰ asked for column 1 gives 0, though 634
    // is stored there.
    return ShowsOn(cell, column) ? cell.keys[static_cast<std::size_t>(column)] : 0;
}

void ZqCDividendTabPage::LoadItem(const PageItem& item, const std::string& value, const DataKeyMap&) {
    // The first edition derives its totals from the amounts (ItemsLoaded); a hidden cell stays empty.
    if (item.kind == TOTAL && GetEdition() == FIRST_EDITION) return;
    setText(item.control, value);
}

void ZqCDividendTabPage::GatherItem(const PageItem& item, DataKeyMap& items) const {
    const Cell& cell = CellOf(item);
    // Uses Stores rather than ShowsOn: a stored but hidden cell still writes its control's text
    // under its key, while a cell the column lacks adds nothing.
    if (Stores(cell, PageIndex()))
        items[cell.keys[static_cast<std::size_t>(PageIndex())]] = text(item.control);
}

void ZqCDividendTabPage::ItemsLoaded(const DataKeyMap&) {
    // Totals run before the net because RecalcNet reads ⑨ and ⑮ from the screen.
    if (GetEdition() != FIRST_EDITION) return;
    RecalcTotal(LISTED);
    RecalcTotal(OTHER);
    RecalcNet();
}

int ZqCDividendTabPage::MarkedControl(const PageItem& item) const {
    return item.kind == TOTAL && GetEdition() == FIRST_EDITION ? 0 : item.control;
}

int ZqCDividendTabPage::FirstField() const {
    for (const Cell& cell : m_Layout.cells)
        if (cell.kind == AMOUNT && Shows(cell)) return cell.control;
    return 0;
}

// ⑯ ends the page only while it is enabled.
int ZqCDividendTabPage::LastField() const {
    // Scans from the end. On E075's page 0 with ⑯ disabled, ⑲, ⑰, the "外" total and ⑮ are skipped
    // as totals and ⑱ as lacking, so ⑭ is the last field.
    for (auto cell = m_Layout.cells.rbegin(); cell != m_Layout.cells.rend(); ++cell)
        if (cell->kind == AMOUNT && Shows(*cell) &&
            (cell->group != TRANSFER_LOSS || isEnabled(cell->control)))
            return cell->control;
    return 0;
}

void ZqCDividendTabPage::RecalcTotal(int group) {
    const Cell* total = ShownCell(TOTAL, group);
    // When the page shows no total for the group there is nothing to write, as with the "外" totals
    // on every E075 page but page 4.
    if (!total) return;
    std::vector<std::string> amounts;
    for (const Cell& cell : m_Layout.cells)
        if (cell.kind == AMOUNT && cell.group == group) amounts.push_back(text(cell.control));
    setText(total->control, ZqCDividendTotals::Sum(amounts));
}

void ZqCDividendTabPage::RecalcNet() {
    const Cell* listed = ShownCell(TOTAL, LISTED);
    const Cell* other = ShownCell(TOTAL, OTHER);
    // Both ⑨ and ⑮ must be shown, and each pair then writes only where its deduction and its
    // result are both shown.
    if (!listed || !other) return;
    for (const auto& [deduction, net, floorAtZero] :
         {std::tuple{TRANSFER_LOSS, NET_AMOUNT, true}, std::tuple{TAX_PAID, REFUND, false}}) {
        const Cell* taken = ShownCell(AMOUNT, deduction);
        const Cell* result = ShownCell(TOTAL, net);
        if (!taken || !result) continue;
        setText(result->control, ZqCDividendTotals::Net(text(listed->control), text(other->control),
                                                        text(taken->control), floorAtZero));
    }
}

void ZqCDividendTabPage::ApplyInputState(const std::vector<int>& flags) {
    if (flags.size() < 5) return;
    // For example, {0, 0, 1, 1, 1} keeps and enables the amounts, but ⑯ is emptied and disabled.
    const bool on = flags[2] != 0 && flags[3] != 0;
    const bool single = flags[4] != 0;
    const bool accountKinds = flags[0] != 0 || flags[1] != 0;
    for (const Cell& cell : m_Layout.cells) {
        if (!Shows(cell)) continue;
        if (cell.kind == TOTAL) {
            // Totals are labels, so they are only emptied, never disabled.
            if (!on) setText(cell.control, std::string());
            continue;
        }
        const bool keep = on && (cell.group != TRANSFER_LOSS || accountKinds);
        if (!keep) setText(cell.control, std::string());
        setEnabled(cell.control, keep && single);
    }
    // Emptying ⑯ or the amounts changes the nets, so ⑰ and ⑲ are recomputed; ⑨ and ⑮ are not.
    RecalcNet();
}
