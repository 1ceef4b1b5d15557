#include "views/pension_mutual/ZqCEraInputView.h"

#include <QComboBox>
#include <QLineEdit>
#include <stdexcept>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "views/framework/ZqCEraComboBox.h"

namespace {

// A stored number; 0 for an empty or non-numeric text, which the lists show as their blank entry.
int numberOr0(const std::string& text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(text);
}

}  // namespace

ZqCEraInputView::ZqCEraInputView(Setup setup, const std::vector<platform::ControlRow>& controls,
                                 std::vector<ScreenItemDef> items, int mainScreen, TaxYear taxYear)
    : ZqIInputView(std::move(setup), controls, std::move(items)),
      m_MainScreen(mainScreen),
      m_TaxYear(taxYear) {
    // The caption follows every change of the year, the program's (clearing, loading) as well as the
    // user's.
    connect(controlAs<QComboBox>(m_TaxYear.era), &QComboBox::currentIndexChanged, this,
            [this] { OnChangeTaxYear(); });
    connect(controlAs<QLineEdit>(m_TaxYear.year), &QLineEdit::textChanged, this,
            [this] { OnChangeTaxYear(); });
}

void ZqCEraInputView::InitView(int index) {
    ShowCommonItems(CommonData());
    ZqIInputView::InitView(index);
}

void ZqCEraInputView::OnPageFilled(const DataKeyMap&) {
    // The shared screen knows only the generic main screen as the one the main button goes back to.
    setShown(setup().ids.backMain, m_FromView == m_MainScreen);
    ShowCommonItems(CommonData());
}

DataKeyMap ZqCEraInputView::CommonData() const {
    DataKeyMap common;
    m_pRezodeCtrl->getCommonData(common);
    return common;
}

std::string ZqCEraInputView::CommonItem(const DataKeyMap& common, DATA_KEY key) {
    auto it = common.find(key);
    return it == common.end() ? std::string() : it->second;
}

std::string ZqCEraInputView::EraDate(const std::string& era, const std::string& year,
                                     const std::string& month, const std::string& day) {
    std::string name;
    ZqCEraComboBox::GetEraName(numberOr0(era), name);
    return name + year + "年"_mb + month + "月"_mb + day + "日"_mb;
}

void ZqCEraInputView::ClearItem(const ScreenItemDef& row) {
    const int id = row.controls.front();
    switch (row.kind) {
        case ROW_RADIO_PAIR:
            setRadioValue(id, platform::NoSelection);
            break;
        case ROW_ERA:
        case ROW_LIST_OPTIONAL:
            setCurrentIndex(id, 0);
            break;
        default:
            break;
    }
}

void ZqCEraInputView::LoadItem(const ScreenItemDef& row, const std::string& value) {
    const int id = row.controls.front();
    switch (row.kind) {
        case ROW_RADIO_PAIR:
            // Only "1" and "2" choose a button; anything else leaves the pair as cleared.
            if (value == "1" || value == "2") setRadioValue(id, value == "1" ? 0 : 1);
            break;
        case ROW_ERA:
            // An era the list does not offer shows the blank entry, as an empty text does.
            if (!controlAs<ZqCEraComboBox>(id)->SelectEra(numberOr0(value))) setCurrentIndex(id, 0);
            break;
        case ROW_LIST_OPTIONAL: {
            const int index = numberOr0(value);
            setCurrentIndex(id, index < itemCount(id) ? index : 0);
            break;
        }
        default:
            break;
    }
}

void ZqCEraInputView::GatherItem(const ScreenItemDef& row, DataKeyMap& items) const {
    const int id = row.controls.front();
    switch (row.kind) {
        case ROW_RADIO_PAIR: {
            const int value = radioValue(id);
            items[row.item] = value == 0 ? "1" : value == 1 ? "2" : "";
            break;
        }
        case ROW_ERA: {
            const int era = controlAs<ZqCEraComboBox>(id)->GetSelectedEra();
            items[row.item] = era > 0 ? std::to_string(era) : "";
            break;
        }
        case ROW_LIST_OPTIONAL: {
            const int index = currentIndex(id);
            items[row.item] = index > 0 ? std::to_string(index) : "";
            break;
        }
        default:
            throw std::logic_error("想定外の部品種別"_mb);
    }
}

void ZqCEraInputView::OnChangeTaxYear() {
    std::string name;
    ZqCEraComboBox::GetEraName(controlAs<ZqCEraComboBox>(m_TaxYear.era)->GetSelectedEra(), name);
    const std::string year = text(m_TaxYear.year);
    setText(m_TaxYear.caption, !name.empty() && !year.empty() ? name + year : std::string());
}
