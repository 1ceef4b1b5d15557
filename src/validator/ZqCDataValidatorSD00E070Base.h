#pragma once
// The base of the trade-report validators that check typed-in items: a runner of per-item check
// lists whose check type is also the message reported, composite dates in a Japanese era (era,
// year, month and day as four items) and the (era, year) pair of the report year.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "validator/ZqCDataValidator.h"

// One check of one item. checkType is the message number reported when it fails.
struct CheckSpec {
    int checkType;
    std::vector<std::int64_t> params;    // 11, 17: low, high; 18: maximum length
    std::vector<std::string> msgParams;  // "%1", "%2", ...
    bool zeroOutOfRange = false;         // 11, 17: 0, however spelled, lies outside low..high
};

// A composite date: the keys of its year, month and day, and the label its messages begin with.
struct DateItemDef {
    std::vector<int> partKeys;
    std::string label;
};

// One entry of a section's check list.
struct ItemChecks {
    DATA_KEY key;
    std::vector<CheckSpec> checks;
};

// The lists the trade-report pages share: a text of at most max characters of the filing service's
// set (presence 0 optional, 9 required), and an optional number within low..high, signed only where
// low is below 0.
std::vector<CheckSpec> TextChecks(int presence, const std::string& label, std::int64_t max,
                                  const std::string& maxText);
std::vector<CheckSpec> NumberChecks(const std::string& label, std::int64_t low, std::int64_t high);
// The limits of a thirteen-digit amount.
inline constexpr std::int64_t kAmount13 = 9999999999999;

class ZqCDataValidatorSD00E070Base : public ZqCDataValidator {
  public:
    // keys := [era key, year key, month key, day key] and label := the date's label when the key is
    // the era item of a composite date of this screen.
    virtual bool getDateItem(int key, std::vector<int>& keys, std::string& label) const;
    // The screen's composite dates by era key; none here.
    virtual std::map<int, DateItemDef> getDateItems() const;
    // The hook of check type 10; no trade-report screen has such a check, so it always fails.
    virtual bool verifyCustom(DataKeyMap& items, int key, ErrorInfo& error);

    // Runs the check list of one item; true when it passes. A failure is recorded only while the
    // record holds no message. An unknown check type throws std::logic_error.
    bool verifyItem(int key, DataKeyMap& items, const std::vector<CheckSpec>& specs, ErrorInfo& error);
    // keys = [era, year, month, day]. An optional date may be wholly empty; its blank parts count
    // as entered. Always writes its message.
    bool verifyDateItem(const std::vector<int>& keys, const DataKeyMap& items, bool optional,
                        std::string label, ErrorInfo& error);
    // keys = [era, year]: both required, the year 1 to 99 within the era. Always writes its message.
    static bool verifyEraYearItem(const std::vector<int>& keys, const DataKeyMap& items, std::string label,
                                  ErrorInfo& error);

  protected:
    // Runs the entries in order and stops at the first item that fails.
    bool verifyItems(const std::vector<ItemChecks>& list, DataKeyMap& items, ErrorInfo& error);
};
