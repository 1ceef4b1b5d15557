// Whatever the screens' checks accept converts and signs. For every field of every screen that
// reaches the delivery file, the checks are asked for the longest text and the longest number they
// let through, and whether they let the field stay empty; the page with that value must commit
// through the kind's encoder and the converter into XML the form's schema accepts, and sign. Every
// number field is also given the spellings at the edges of what its check takes ("-0", "0", "007",
// "-1", its largest and smallest values): each is refused on the page with a message naming a
// field, or commits, signs and is written as the number the field showed. The values go into as
// few pages as keep them from meeting in a rule of the form, and each page is committed once.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "ControllerTestSupport.h"
#include "ConverterTestSupport.h"
#include "SigningFixtures.h"
#include "converter/FormTable.h"
#include "platform/Cp932.h"
#include "support/TestEnvironment.h"
#include "utility/EraTable.h"
#include "utility/ZqCXMLSigner.h"

using namespace controller_test;

namespace {

const converter_test::EncodedKind& encodedKind(const std::string& name) {
    const auto& kinds = converter_test::encodedKinds();
    auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.name == name; });
    if (kind == kinds.end()) throw std::invalid_argument("no kind " + name);
    return *kind;
}

// The road of one kind through its screens: the main screen's kind code in item 1, the screen
// kinds whose checks the page passes (the main screen first), the items only the screens read, and
// whether the screens compute the totals: the trade reports' screens compute totals and differences
// from their amounts, which one of those amounts changed alone would contradict.
struct Road {
    const char* kind;
    int ctrlKind;
    const char* mainKindCode;
    std::vector<int> screenKinds;
    DataKeyMap screenOnly;
    const char* schema;
    bool totalsComputed = false;
    // Fields whose limit the table states: the main screens' issuers.
    std::map<DATA_KEY, int> limits{};
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.kind;
}

// The longest probe: beyond every limit of the forms (500 characters).
constexpr int kLongest = 1024;
// The farthest a number probe goes from where it starts: beyond every amount of the forms.
constexpr std::int64_t kFarthest = 1'000'000'000'000'000'000;

// The rules of the form that read more than one column, by column. Values of different fields on
// one page commit as each would alone when no two of the fields take part in one rule, except as
// columns that a condition wants given (or left empty) and a value that is not empty: a column
// given stays given, so the condition holds for them together as it holds for each.
struct Rules {
    std::map<int, std::set<int>> tight;  // the rules that read the column's value
    std::map<int, std::set<int>> loose;  // the conditions that only want the column given or empty
};

Rules rulesByColumn(const conv::FormTable& form) {
    Rules rules;
    int rule = 0;
    auto add = [&](const std::vector<int>& tight, const std::vector<int>& loose = {}) {
        for (int column : tight) rules.tight[column].insert(rule);
        for (int column : loose) rules.loose[column].insert(rule);
        ++rule;
    };
    auto joined = [](std::vector<int> columns, const std::vector<int>& more) {
        columns.insert(columns.end(), more.begin(), more.end());
        return columns;
    };
    auto dateColumns = [&](int date) {
        const conv::DateGroup& d = form.dates[static_cast<std::size_t>(date)];
        return std::vector<int>{d.era, d.year, d.month, d.day};
    };
    auto premises = [](const std::vector<conv::Test>& tests) {
        std::vector<int> columns;
        for (const conv::Test& test : tests) columns.insert(columns.end(), test.columns.begin(), test.columns.end());
        return columns;
    };
    for (std::size_t date = 0; date < form.dates.size(); ++date) add(dateColumns(static_cast<int>(date)));
    for (const conv::Period& period : form.periods) add(joined(dateColumns(period.from), dateColumns(period.to)));
    for (const conv::Condition& condition : form.conditions) {
        // A condition that wants some values reads them.
        if (condition.values.empty())
            add(premises(condition.when), condition.columns);
        else
            add(joined(premises(condition.when), condition.columns));
    }
    for (const conv::Sum& sum : form.sums) add(joined(joined(sum.plus, sum.minus), {sum.total}));
    for (const conv::Limit& limit : form.limits) {
        std::vector<int> columns = joined(premises(limit.when), {limit.at});
        for (const conv::Weighted& term : limit.over) columns.push_back(term.column);
        for (const conv::Weighted& term : limit.limit) columns.push_back(term.column);
        add(columns);
    }
    for (const conv::Distinct& distinct : form.distinct) {
        std::vector<int> columns;
        for (const std::vector<int>& group : distinct.groups) columns = joined(columns, group);
        add(columns);
    }
    return rules;
}

// The columns a sum or a limit of the form reads.
std::set<int> totalledColumns(const conv::FormTable& form) {
    std::set<int> columns;
    for (const conv::Sum& sum : form.sums) {
        columns.insert(sum.total);
        columns.insert(sum.plus.begin(), sum.plus.end());
        columns.insert(sum.minus.begin(), sum.minus.end());
    }
    for (const conv::Limit& limit : form.limits) {
        columns.insert(limit.at);
        for (const conv::Weighted& term : limit.over) columns.insert(term.column);
        for (const conv::Weighted& term : limit.limit) columns.insert(term.column);
    }
    return columns;
}

// One field of the page and the column it is written to.
struct Field {
    DATA_KEY key;
    int number;
    const conv::Column* column;
};

// A value put into a field, and how a failure names it.
struct Probe {
    Field field;
    std::string value;
    std::string name;
};

// A page of probes, committed once, and the rules their fields take part in.
struct Batch {
    DataKeyMap changes;
    std::vector<Probe> probes;
    std::set<int> tight, loose;
};

std::string describe(const ErrorInfo& error) {
    return "item " + std::to_string(error.itemKey) + " message " + std::to_string(error.msgNo) + " " +
           platform::Cp932::toUtf8(error.text);
}

// The text of the first element of that name, or nothing when the XML has none.
std::optional<std::string> elementText(const std::string& xml, const std::string& element) {
    const std::string open = "<" + element + ">";
    std::size_t start = xml.find(open);
    if (start == std::string::npos) return std::nullopt;
    start += open.size();
    return xml.substr(start, xml.find('<', start) - start);
}

// A text of an optional "-" and up to 18 digits as a number; nothing for any other text.
std::optional<std::int64_t> numberOf(const std::string& text) {
    std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == sign || text.size() > sign + 18 ||
        !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(sign), text.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(text);
}

class ScreenFieldLimits : public ControllerTest, public testing::WithParamInterface<Road> {
  protected:
    void SetUp() override {
        ControllerTest::SetUp();
        const Road& road = GetParam();
        const auto& kind = encodedKind(road.kind);
        m_page = converter_test::certificateItems(kind, kind.record());
        for (const auto& [key, value] : road.screenOnly) m_page[key] = value;
        m_page[1] = road.mainKindCode;
        m_page[2] = "0";
        m_page[3] = "0";
        m_form = &converter_test::formOf(kind);
        m_columns = converter_test::itemColumns(kind);
        m_rules = rulesByColumn(*m_form);
        m_harness.emplace(road.ctrlKind);
        ErrorInfo error;
        ASSERT_TRUE(m_signer.SetCertificatePKCS12(signing_test::SharedIssuer().pkcs12.string(),
                                                  signing_test::kIssuerPassword, error))
            << platform::Cp932::toUtf8(error.text);
    }

    // The fields that reach the delivery file and that the user types; where the screens compute
    // the totals, not the number fields that a sum or a limit reads.
    std::vector<Field> fields() const {
        const std::set<int> totalled = GetParam().totalsComputed ? totalledColumns(*m_form) : std::set<int>{};
        std::vector<Field> out;
        for (const auto& [key, number] : m_columns) {
            const conv::Column& column = m_form->column(number);
            // The kind and grouping codes are the program's; a spare column has no field; a code
            // comes from the screen's list, and a list that has an empty entry is checked for it.
            if (key <= 3 || column.role == conv::Role::Kind || column.role == conv::Role::Grouping ||
                column.role == conv::Role::Hidden || !column.values.empty())
                continue;
            // An era and its year in one code ("506") is made by the screens from the era and the
            // year they show.
            if (column.role == conv::Role::DatePart && column.exactChars == 3) continue;
            if (column.chars == conv::Chars::Digits && totalled.count(number)) continue;
            out.push_back({key, number, &column});
        }
        return out;
    }

    // The first refusal of the page with `key` holding `value` by the screens of the road; nothing
    // when every screen accepts it. The searches ask again for what they found, so it is kept.
    std::optional<ErrorInfo> refusal(DATA_KEY key, const std::string& value) {
        if (auto known = m_refusals.find({key, value}); known != m_refusals.end()) return known->second;
        DataKeyMap page = m_page;
        page[key] = value;
        std::optional<ErrorInfo> found;
        for (int screenKind : GetParam().screenKinds) {
            DataKeyMap items = page;
            ErrorInfo error;
            if (!m_harness->ctrl->verifyDeductionData(screenKind, items, error)) {
                found = error;
                break;
            }
        }
        return m_refusals[{key, value}] = found;
    }

    // Every screen of the road accepts the page with `key` holding `value`.
    bool accepted(DATA_KEY key, const std::string& value, std::string* refused = nullptr) {
        std::optional<ErrorInfo> error = refusal(key, value);
        if (error && refused) *refused = describe(*error);
        return !error;
    }

    // The longest run of `piece` after `prefix` the screens accept, or nothing when they refuse
    // even one; kLongest when they set no limit below it.
    std::optional<int> longestAccepted(DATA_KEY key, const std::string& piece, const std::string& prefix = "") {
        auto text = [&](int n) {
            std::string t = prefix;
            for (int i = 0; i < n; ++i) t += piece;
            return t;
        };
        if (!accepted(key, text(1))) return std::nullopt;
        int low = 1, high = 2;  // accepted at low; high to be tried
        while (high <= kLongest && accepted(key, text(high))) {
            low = high;
            high *= 2;
        }
        if (high > kLongest) return kLongest;
        while (high - low > 1) {
            int middle = (low + high) / 2;
            (accepted(key, text(middle)) ? low : high) = middle;
        }
        return low;
    }

    // From a number the screens accept in `key`, the last one they accept going up (direction 1) or
    // down (-1) before the first they refuse, at most kFarthest away.
    std::int64_t lastAccepted(DATA_KEY key, std::int64_t from, std::int64_t direction) {
        auto ok = [&](std::int64_t distance) { return accepted(key, std::to_string(from + direction * distance)); };
        std::int64_t good = 0, bad = 1;
        while (bad <= kFarthest && ok(bad)) {
            good = bad;
            bad *= 2;
        }
        bad = std::min(bad, kFarthest + 1);
        while (bad - good > 1) {
            std::int64_t middle = good + (bad - good) / 2;
            (ok(middle) ? good : bad) = middle;
        }
        return from + direction * good;
    }

    // The spellings at the edges of what a number field takes: "-0", "0", "-1" where the field takes
    // numbers below 0, its largest and smallest numbers, and leading zeros no wider than the largest
    // (a field is wide enough to hold that).
    std::vector<std::string> edgeSpellings(const Field& field) {
        // Each end is searched from where it likely lies: where it lay in a field of the same caption
        // (a row of a table), the longest run of nines the field takes with or without a sign, a
        // short number or the field's own value.
        auto seen = [&](bool top) -> std::optional<std::int64_t> {
            auto ends = m_ends.find(field.column->caption);
            if (ends == m_ends.end()) return std::nullopt;
            std::int64_t end = top ? ends->second.first : ends->second.second;
            return accepted(field.key, std::to_string(end)) ? std::optional(end) : std::nullopt;
        };
        auto nines = [&](const std::string& sign) -> std::optional<std::int64_t> {
            std::optional<int> run = longestAccepted(field.key, "9", sign);
            if (!run || *run > 18) return std::nullopt;
            return std::stoll(sign + std::string(static_cast<std::size_t>(*run), '9'));
        };
        auto firstAccepted = [&](std::initializer_list<std::string> candidates) -> std::optional<std::int64_t> {
            for (const std::string& candidate : candidates)
                if (std::optional<std::int64_t> number = numberOf(candidate); number && accepted(field.key, candidate))
                    return number;
            return std::nullopt;
        };
        const std::string own = m_page[field.key];
        std::optional<std::int64_t> top = seen(true), bottom = seen(false);
        if (!top) top = nines("");
        if (!top) top = firstAccepted({own, "1", "0", "-1"});
        if (!bottom) bottom = nines("-");
        if (!bottom) bottom = firstAccepted({"-1", "0", "1", own});

        std::vector<std::string> spellings = {"-0", "0"};
        if (top && bottom) {
            std::int64_t largest = lastAccepted(field.key, *top, 1), smallest = lastAccepted(field.key, *bottom, -1);
            EXPECT_LT(largest - *top, kFarthest) << "the screens set no upper limit";
            EXPECT_LT(*bottom - smallest, kFarthest) << "the screens set no lower limit";
            m_ends[field.column->caption] = {largest, smallest};
            spellings.push_back(std::to_string(largest));
            spellings.push_back(std::to_string(smallest));
            if (smallest < 0) spellings.push_back("-1");
            if (std::size_t width = std::to_string(largest).size(); width > 1)
                spellings.push_back(std::string("007").substr(3 - std::min<std::size_t>(width, 3)));
        }
        std::sort(spellings.begin(), spellings.end());
        spellings.erase(std::unique(spellings.begin(), spellings.end()), spellings.end());
        return spellings;
    }

    // Puts a probe onto the first page whose fields take part in no rule with its own. An empty
    // value takes part in every rule of its column: it may leave a condition wanting.
    void place(std::vector<Batch>& batches, const Probe& probe) const {
        auto rulesOf = [&](const std::map<int, std::set<int>>& rules) {
            auto found = rules.find(probe.field.number);
            return found == rules.end() ? std::set<int>{} : found->second;
        };
        std::set<int> tight = rulesOf(m_rules.tight), loose = rulesOf(m_rules.loose);
        if (probe.value.empty()) {
            tight.insert(loose.begin(), loose.end());
            loose.clear();
        }
        auto meets = [](const std::set<int>& a, const std::set<int>& b) {
            return std::any_of(a.begin(), a.end(), [&](int rule) { return b.count(rule) > 0; });
        };
        auto batch = std::find_if(batches.begin(), batches.end(), [&](const Batch& b) {
            return !b.changes.count(probe.field.key) && !meets(tight, b.tight) && !meets(tight, b.loose) &&
                   !meets(loose, b.tight);
        });
        if (batch == batches.end()) batch = batches.insert(batches.end(), Batch{});
        batch->changes[probe.field.key] = probe.value;
        batch->probes.push_back(probe);
        batch->tight.insert(tight.begin(), tight.end());
        batch->loose.insert(loose.begin(), loose.end());
    }

    // The page with the changes commits, its XML is valid and signs; "" or what failed.
    std::string commitProblem(const DataKeyMap& changes, std::string* written = nullptr) {
        const Road& road = GetParam();
        DataKeyMap items = m_page;
        for (const auto& [key, value] : changes) items[key] = value;
        Harness<> h(road.ctrlKind);
        h.ctrl->setCommonData(items);
        if (!h.ctrl->insertDeduclListData(0) || !h.ctrl->updateDeduclListData(0, items)) return "not stored";
        if (!h.ctrl->commit(0)) {
            std::string trace = PeekErrorTrace();
            ResetErrorTraceState();
            return "commit failed: " + trace;
        }
        std::vector<std::optional<std::string>> xmls;
        h.ctrl->module().GetAllXMLData(xmls);
        if (xmls.size() != 1 || !xmls[0]) return "no XML";
        const std::string xml = platform::Cp932::toUtf8(*xmls[0]);
        std::string problems = converter_test::schemaProblems(xml, converter_test::propertyFolder() / road.schema);
        if (!problems.empty()) return "schema: " + problems;
        std::vector<std::uint8_t> signedData;
        if (m_signer.SignDocument(xml, signedData) != 0 || signedData.empty()) return "not signed";
        if (written) *written = xml;
        return "";
    }

    using Check = std::function<void(const std::string& xml, const DataKeyMap& page, const Probe& probe)>;

    // Commits every page; a page that fails is committed again probe by probe, to name the values
    // that fail. `check` looks at each probe in the XML of its page.
    void commitAll(const std::vector<Batch>& batches, const Check& check = {}) {
        for (const Batch& batch : batches) {
            std::string xml;
            if (std::string problem = commitProblem(batch.changes, &xml); !problem.empty()) {
                for (const Probe& probe : batch.probes) {
                    SCOPED_TRACE("item " + std::to_string(probe.field.key) + " " + probe.field.column->caption);
                    EXPECT_EQ(commitProblem({{probe.field.key, probe.value}}), "") << probe.name;
                }
                ADD_FAILURE() << "a page of " << batch.probes.size() << " values: " << problem;
                continue;
            }
            if (!check) continue;
            DataKeyMap page = m_page;
            for (const auto& [key, value] : batch.changes) page[key] = value;
            for (const Probe& probe : batch.probes) check(xml, page, probe);
        }
    }

    // What the XML writes for the field on the page: its element's text; for a part of a date, that
    // part of the date's element as a number (the year of an era date counted in its era).
    std::optional<std::string> written(const std::string& xml, const Field& field, const DataKeyMap& page) const {
        if (field.column->role != conv::Role::DatePart) return elementText(xml, m_form->element(field.number));
        for (const conv::DateGroup& date : m_form->dates) {
            const bool year = field.number == date.year && !date.sharedYear;
            if (!year && field.number != date.month && field.number != date.day) continue;
            std::optional<std::string> text = elementText(xml, m_form->element(conv::DateColumn(date)));
            if (!text) return std::nullopt;
            // YYYY-MM-DD, as far as the date goes.
            std::size_t at = year ? 0 : field.number == date.month ? 5 : (date.month ? 8 : 5);
            std::int64_t part = std::stoll(text->substr(at, year ? 4 : 2));
            if (year && date.era) {
                const EraTable::Row* row = EraTable::findByNumber(page.at(keyOf(date.era)));
                if (!row) return std::nullopt;
                part -= row->second.startYear - 1;
            }
            return std::to_string(part);
        }
        return std::nullopt;
    }

    // What the field shows, as the XML should write it: a number as a number, a text as it stands.
    static std::string shown(const Field& field, const std::string& value) {
        const conv::Column& column = *field.column;
        if (column.role == conv::Role::DatePart || column.xml == conv::XmlType::Integer)
            return std::to_string(std::stoll(value));
        return value;
    }

    DATA_KEY keyOf(int number) const {
        for (const auto& [key, column] : m_columns)
            if (column == number) return key;
        throw std::invalid_argument("no item of column " + std::to_string(number));
    }

    DataKeyMap m_page;
    const conv::FormTable* m_form = nullptr;
    std::map<DATA_KEY, int> m_columns;
    Rules m_rules;
    // The largest and smallest numbers found, by caption.
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> m_ends;
    std::map<std::pair<DATA_KEY, std::string>, std::optional<ErrorInfo>> m_refusals;
    std::optional<Harness<>> m_harness;
    ZqCXMLSigner m_signer;
};

TEST_P(ScreenFieldLimits, EveryFieldAtTheScreensLimitConvertsAndSigns) {
    std::string refusal;
    ASSERT_TRUE(accepted(2, "0", &refusal)) << "the valid page: " << refusal;
    ASSERT_EQ(commitProblem({{2, "0"}}), "");

    std::vector<Batch> batches;
    int probed = 0;
    for (const Field& field : fields()) {
        const DATA_KEY key = field.key;
        const conv::Column& column = *field.column;
        SCOPED_TRACE("item " + std::to_string(key) + " column " + std::to_string(field.number) + " " + column.caption);
        const bool amount = column.chars == conv::Chars::Digits;
        // Where the screens compute the totals, the number fields are taken at their edges instead.
        if (amount && GetParam().totalsComputed) continue;
        if (accepted(key, "")) place(batches, {field, "", "left empty"});
        const std::string piece = amount ? "9" : column.chars == conv::Chars::Any ? "証"_mb : "A";
        std::optional<int> longest = longestAccepted(key, piece);
        if (!longest) continue;
        ++probed;
        EXPECT_LT(*longest, kLongest) << "the screens set no limit";
        if (auto limit = GetParam().limits.find(key); limit != GetParam().limits.end()) {
            EXPECT_EQ(*longest, limit->second);
        }
        std::string text;
        for (int i = 0; i < *longest; ++i) text += piece;
        place(batches, {field, text, std::to_string(*longest) + " x " + platform::Cp932::toUtf8(piece)});
        // A signed amount as far below 0.
        if (amount && accepted(key, "-" + text)) place(batches, {field, "-" + text, "-" + text});
    }
    EXPECT_GT(probed, 0);
    commitAll(batches);
}

// The edges of every number field: what a check lets through at its edges is what the filing
// service takes, as the field shows it, or the check refuses it on the page.
TEST_P(ScreenFieldLimits, EveryNumberFieldAtItsEdgesIsRefusedOrWrittenAsShown) {
    std::vector<Batch> batches;
    int numbers = 0;
    for (const Field& field : fields()) {
        if (field.column->chars != conv::Chars::Digits) continue;
        ++numbers;
        SCOPED_TRACE("item " + std::to_string(field.key) + " " + field.column->caption);
        for (const std::string& value : edgeSpellings(field)) {
            if (std::optional<ErrorInfo> error = refusal(field.key, value)) {
                // Refused: on a field, with its message, never as a failure of the check itself.
                EXPECT_NE(error->itemKey, 0) << value << ": " << describe(*error);
                EXPECT_FALSE(error->text.empty()) << value << ": " << describe(*error);
            } else {
                place(batches, {field, value, "holding \"" + value + "\""});
            }
        }
    }
    EXPECT_GT(numbers, 0);
    commitAll(batches, [&](const std::string& xml, const DataKeyMap& page, const Probe& probe) {
        EXPECT_EQ(written(xml, probe.field, page), shown(probe.field, probe.value))
            << "item " << probe.field.key << " " << probe.field.column->caption << " " << probe.name;
    });
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ScreenFieldLimits,
    testing::Values(
        Road{"life_insurance", REZODE_KIND_DEDUCTION, "0", {0, 2, 3}, {{52, "1"}}, "LFI001-001.xsd"},
        Road{"earthquake_insurance",
             REZODE_KIND_DEDUCTION,
             "1",
             {0, 4},
             {{129, "2023"}, {130, "4"}, {131, "1"}, {132, "10"}},
             "EQI002-001.xsd"},
        // The typed article is open under the kind that names none of the listed articles.
        Road{"donation_receipt",
             REZODE_KIND_DEDUCTION,
             "2",
             {0, 5},
             {{141, "R0001"}, {143, "16"}, {145, "条文"_mb}},
             "DNR003-001.xsd"},
        Road{"donation_deduction", REZODE_KIND_DEDUCTION, "3", {0, 6}, {{154, "8"}, {156, "条文"_mb}}, "DND004-001.xsd"},
        // The special statement and premium are open when 特例事由申出表示 is 該当.
        Road{"national_pension",
             REZODE_KIND_NATIONAL_PENSION,
             "005",
             {31, 32, 33, 34},
             {{887, "1"}, {888, "申出"_mb}, {889, "1000"}},
             "NPI005-001.xsd",
             false,
             {{37, 100}, {38, 100}}},
        Road{"mutual_aid", REZODE_KIND_MUTUAL_AID, "006", {35, 36, 37}, {}, "MAI006-001.xsd", false, {{48, 100}}},
        Road{"trade_report_second_form",
             REZODE_KIND_SPECIFIED_ACCOUNT,
             "385",
             {17, 23},
             {{19, "令和"_mb}, {20, "5"}, {21, "6"}, {422, "昭和"_mb}, {427, "平成"_mb}, {457, "令和"_mb},
              // No deduction of the listed shares on line ④ and in ⑨: none, inner and outer.
              {665, "0"}, {666, "0"}, {673, "0"}, {674, "0"}},
             "SPB385-001.xsd",
             true},
        // The joint debtors and the loan amount are open when their pairs are 有.
        Road{"loan_balance",
             REZODE_KIND_YEAR_END_BALANCE,
             "001",
             {27, 29},
             {{36, "0123456789"}, {719, "0"}, {720, "山田花子"_mb}, {728, "0"}, {729, "1000000"}},
             "YEB001-001.xsd"}),
    [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
