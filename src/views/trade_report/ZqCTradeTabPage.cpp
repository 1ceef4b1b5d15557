/*
 * Builds one tab page of the trade report and moves its era rows between the era lists and the
 * record. The constructor binds the page to its column, puts every era list on its start era and
 * sets each number field's limits. Load and gather handle only era rows here, converting by
 * edition. Every key written is the row's column-0 key offset by the stride times the column. The
 * delivery switch empties and disables the whole page when its rule turns it off.
 */
#include "views/trade_report/ZqCTradeTabPage.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <stdexcept>

#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"
#include "validator/TradeReportRules.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/framework/ZqCNumericEdit.h"

ZqCTradeTabPage::ZqCTradeTabPage(int templateId, const char* className, Edition edition, int pageIndex,
                                 int pages, int stride, const std::vector<platform::ControlRow>& controls,
                                 std::vector<PageItem> items, std::vector<EraDate> dates,
                                 const std::vector<NumberField>& numbers, int first, int last)
    : ZqCTabPage(templateId, className, controls, std::move(items), first, last, pages, stride),
      m_Edition(edition),
      m_Stride(stride),
      m_Dates(std::move(dates)) {
    // Checked before SetColumn, so a page index outside 0 to pages minus one never becomes a
    // column.
    if (pageIndex < 0 || pageIndex >= pages) throw std::out_of_range("trade report page index");
    SetColumn(pageIndex);
    // A page that cannot fill its lists or set its limits still shows; the failure goes to the trace.
    try {
        for (const PageItem& item : Items())
            if (item.kind == ERA) controlAs<ZqCEraComboBox>(item.control)->SetEra("平成"_mb, true);
        for (const NumberField& field : numbers) {
            controlAs<ZqCNumericEdit>(field.control)->SetLimit(field.limit, field.allowMinus);
            // The limit is set twice: on the numeric edit itself, with its minus rule, and on the
            // form's control.
            setLimit(field.control, field.limit);
        }
    } catch (...) {
        // The failure is recorded and traced but not rethrown, so the page is still constructed.
        SetErrorKind(ERRKIND_EXCEPTION, 0);
        PushErrorTraceIn(std::string(className) + "::OnInitDialog", "予期せぬ例外が発生しました。"_mb, 0);
    }
}

QWidget* ZqCTradeTabPage::MakeNumberEdit(QWidget* parent) {
    return new ZqCNumericEdit(parent);
}

QWidget* ZqCTradeTabPage::MakeEraList(QWidget* parent) {
    return new ZqCEraComboBox(parent);
}

void ZqCTradeTabPage::LoadItem(const PageItem& item, const std::string& value, const DataKeyMap&) {
    // An era number is derived from the era's name when the page is collected.
    if (item.kind == ERA) LoadEra(item, value);
}

void ZqCTradeTabPage::GatherItem(const PageItem& item, DataKeyMap& items) const {
    if (item.kind == ERA) GatherEra(item, items);
}

const ZqCTradeTabPage::EraDate* ZqCTradeTabPage::DateOf(int combo) const {
    const auto found =
        std::find_if(m_Dates.begin(), m_Dates.end(), [combo](const EraDate& d) { return d.combo == combo; });
    return found == m_Dates.end() ? nullptr : &*found;
}

void ZqCTradeTabPage::LoadEra(const PageItem& item, const std::string& value) {
    auto* list = controlAs<ZqCEraComboBox>(item.control);
    std::string name = value;
    if (m_Edition == SECOND_EDITION) {
        // The range check comes before the cast, so a stored number too large for an int clears
        // the name instead of being truncated into some other era.
        const std::int64_t era = trade_report::readInt64(value);
        if (era < INT_MIN || era > INT_MAX || !ZqCEraComboBox::GetEraName(static_cast<int>(era), name))
            name.clear();
    }
    // An empty or unknown name falls back to index 0, the blank item.
    if (name.empty() || !list->SelectEraName(name)) list->setCurrentIndex(0);
}

void ZqCTradeTabPage::GatherEra(const PageItem& item, DataKeyMap& items) const {
    std::string name;
    int era = 0;
    // A selection counts as chosen only when GetSelection returns zero or more.
    const bool chosen = controlAs<ZqCEraComboBox>(item.control)->GetSelection(name, era) >= 0;
    const DATA_KEY key = KeyOf(item, Column());
    if (m_Edition == SECOND_EDITION) {
        items[key] = chosen ? std::to_string(era) : std::string();
        items[item.nameKey + m_Stride * Column()] = name;
        return;
    }
    items[key] = name;
    const EraDate* date = DateOf(item.control);
    // A first-edition era row with no EraDate entry stores only its name.
    if (!date) return;
    const std::string number = name.empty() ? std::string() : std::to_string(era);
    std::string code;
    if (!number.empty()) {
        char year[24];
        // For example, era 4 with year text "3" formats as "03", giving the code "403".
        std::snprintf(year, sizeof year, "%02lld",
                      static_cast<long long>(trade_report::readInt64(text(date->year))));
        code = number + year;
    }
    // With a stride of 10 on column 2, this writes numberKey plus 20.
    items[date->numberKey + m_Stride * Column()] = number;
    items[date->codeKey + m_Stride * Column()] = code;
}

void ZqCTradeTabPage::ApplyDeliveryState(const std::vector<int>& flags) {
    if (flags.size() < 4) return;
    const bool on = flags[2] != 0 && flags[3] != 0;
    // Nothing happens while the first field's enabled state already matches the rule.
    if (isEnabled(FirstField()) == on) return;
    for (const PageItem& item : Items()) {
        // Rows without a control are skipped.
        if (item.control == 0) continue;
        if (!on) {
            if (item.kind == ERA)
                setCurrentIndex(item.control, 0);
            else
                setText(item.control, std::string());
        }
        setEnabled(item.control, on);
    }
}
