#include "views/framework/ZqCEraComboBox.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/Cp932.h"
#include "utility/EraTable.h"

using platform::Cp932;

ZqCEraComboBox::ZqCEraComboBox(QWidget* parent) : QComboBox(parent) {}

bool ZqCEraComboBox::SetEra(const std::string& eraName, bool withBlank) {
    clear();
    const EraTable::Rows& rows = EraTable::rows();
    auto found = rows.find(eraName);
    if (found == rows.end()) return false;
    const int oldest = found->second.number;
    if (withBlank && oldest > 0) {
        auto blank = rows.find(std::string());
        if (blank != rows.end()) addEra(blank->first, blank->second.number);
    }
    // Numbers are dense from 0, so the newest era's number is the count of rows less one.
    for (int era = static_cast<int>(rows.size()) - 1; era >= oldest; --era) {
        std::string name;
        if (GetEraName(era, name)) addEra(name, era);
    }
    // Adding to an empty list selects its first item; only the list without a blank keeps that.
    setCurrentIndex(!withBlank && count() > 0 ? 0 : -1);
    return true;
}

bool ZqCEraComboBox::SetEraRange(int firstEra, int lastEra) {
    if (static_cast<unsigned>(firstEra) > static_cast<unsigned>(lastEra)) {
        throw std::logic_error("元号コンボボックス設定失敗：元号番号は開始≦終了でなければならない。"_mb);
    }
    clear();
    std::vector<std::pair<int, std::string>> eras;
    for (const auto& [name, info] : EraTable::rows()) {
        if (firstEra <= info.number && info.number <= lastEra) eras.emplace_back(info.number, name);
    }
    std::sort(eras.begin(), eras.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    addEra(std::string(), 0);
    for (const auto& [era, name] : eras) addEra(name, era);
    setCurrentIndex(-1);
    return true;
}

bool ZqCEraComboBox::SelectEra(int era) {
    if (count() < 1) return false;
    std::string name;
    if (!GetEraName(era, name)) return false;
    return selectByPrefix(name);
}

bool ZqCEraComboBox::SelectEraName(const std::string& name) {
    if (count() < 1) return false;
    return selectByPrefix(name);
}

int ZqCEraComboBox::GetSelection(std::string& name, int& era) const {
    era = 0;
    name.clear();
    const int index = currentIndex();
    if (index >= 0) {
        name = Cp932::fromQString(currentText()).value_or(std::string());
        era = itemData(index).toInt();
    }
    return index;
}

int ZqCEraComboBox::GetSelectedEra() const {
    const int index = currentIndex();
    return index < 0 ? 0 : itemData(index).toInt();
}

bool ZqCEraComboBox::GetEraName(int era, std::string& name) {
    for (const auto& [eraName, info] : EraTable::rows()) {
        if (info.number == era) {
            name = eraName;
            return true;
        }
    }
    return false;
}

void ZqCEraComboBox::addEra(const std::string& name, int era) {
    addItem(Cp932::toQString(name), era);
}

// A list's prefix search: the first item, from the second round to the first, whose text begins
// with `prefix`, letter case ignored. Every text begins with the empty one, so an empty prefix
// would pick the newest era and turn "no era" into one; it takes the empty item only.
bool ZqCEraComboBox::selectByPrefix(const std::string& prefix) {
    const QString wanted = Cp932::toQString(prefix);
    const int items = count();
    for (int step = 1; step <= items; ++step) {
        const int index = step % items;
        const QString text = itemText(index);
        if (wanted.isEmpty() ? text.isEmpty() : text.startsWith(wanted, Qt::CaseInsensitive)) {
            setCurrentIndex(index);
            return true;
        }
    }
    return false;
}
