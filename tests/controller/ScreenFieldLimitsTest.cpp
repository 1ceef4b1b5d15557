// Whatever the screens' checks accept converts and signs. For every field of every screen that
// reaches the delivery file, the checks are asked for the longest text and the longest number they
// let through, and whether they let the field stay empty; the page with that value must commit
// through the kind's encoder and the converter into XML the form's schema accepts, and sign.
#include <algorithm>
#include <map>
#include <optional>

#include "ControllerTestSupport.h"
#include "ConverterTestSupport.h"
#include "SigningFixtures.h"
#include "converter/FormTable.h"
#include "platform/Cp932.h"
#include "support/TestEnvironment.h"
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
// whether amounts are probed: the trade reports' screens compute totals and differences from their
// amounts, which a single amount changed alone would contradict.
struct Road {
    const char* kind;
    int ctrlKind;
    const char* mainKindCode;
    std::vector<int> screenKinds;
    DataKeyMap screenOnly;
    const char* schema;
    bool probeAmounts = true;
    // Fields whose limit the table states: the main screens' issuers.
    std::map<DATA_KEY, int> limits{};
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.kind;
}

// The longest probe: beyond every limit of the forms (500 characters).
constexpr int kLongest = 1024;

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
        m_harness.emplace(road.ctrlKind);
        ErrorInfo error;
        ASSERT_TRUE(m_signer.SetCertificatePKCS12(signing_test::SharedIssuer().pkcs12.string(),
                                                  signing_test::kIssuerPassword, error))
            << platform::Cp932::toUtf8(error.text);
    }

    // Every screen of the road accepts the page with `key` holding `value`.
    bool accepted(DATA_KEY key, const std::string& value, std::string* refusal = nullptr) {
        const Road& road = GetParam();
        for (int screenKind : road.screenKinds) {
            DataKeyMap items = m_page;
            items[key] = value;
            ErrorInfo error;
            if (!m_harness->ctrl->verifyDeductionData(screenKind, items, error)) {
                if (refusal)
                    *refusal = "screen kind " + std::to_string(screenKind) + ": item " + std::to_string(error.itemKey) +
                               " " + platform::Cp932::toUtf8(error.text);
                return false;
            }
        }
        return true;
    }

    // The longest run of `piece` the screens accept, or nothing when they refuse
    // even one; kLongest when they set no limit below it.
    std::optional<int> longestAccepted(DATA_KEY key, const std::string& piece) {
        auto text = [&](int n) {
            std::string t;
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

    // The page with `key` holding `value` commits, its XML is valid and signs; "" or what failed.
    std::string commitProblem(DATA_KEY key, const std::string& value) {
        const Road& road = GetParam();
        DataKeyMap items = m_page;
        items[key] = value;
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
        return "";
    }

    DataKeyMap m_page;
    std::optional<Harness<>> m_harness;
    ZqCXMLSigner m_signer;
};

TEST_P(ScreenFieldLimits, EveryFieldAtTheScreensLimitConvertsAndSigns) {
    std::string refusal;
    ASSERT_TRUE(accepted(2, "0", &refusal)) << "the valid page: " << refusal;
    ASSERT_EQ(commitProblem(2, "0"), "");

    const auto& kind = encodedKind(GetParam().kind);
    const conv::FormTable& form = converter_test::formOf(kind);
    int probed = 0;
    for (const auto& [key, number] : converter_test::itemColumns(kind)) {
        const conv::Column& column = form.column(number);
        // The kind and grouping codes are the program's; a spare column has no field.
        if (key <= 3 || column.role == conv::Role::Kind || column.role == conv::Role::Grouping ||
            column.role == conv::Role::Hidden)
            continue;
        SCOPED_TRACE("item " + std::to_string(key) + " column " + std::to_string(number) + " " + column.caption);
        const bool amount = column.chars == conv::Chars::Digits;
        if (amount && !GetParam().probeAmounts) continue;
        // A code comes from the screen's list; a list that has an empty entry is checked for it.
        if (!column.values.empty()) continue;
        if (accepted(key, "")) {
            EXPECT_EQ(commitProblem(key, ""), "") << "left empty";
        }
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
        EXPECT_EQ(commitProblem(key, text), "") << *longest << " x " << platform::Cp932::toUtf8(piece);
        // A signed amount as far below 0.
        if (amount && accepted(key, "-" + text)) {
            EXPECT_EQ(commitProblem(key, "-" + text), "") << "-" << text;
        }
    }
    EXPECT_GT(probed, 0);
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
             true,
             {{37, 100}, {38, 100}}},
        Road{"mutual_aid", REZODE_KIND_MUTUAL_AID, "006", {35, 36, 37}, {}, "MAI006-001.xsd", true, {{48, 100}}},
        Road{"trade_report_second_form",
             REZODE_KIND_SPECIFIED_ACCOUNT,
             "385",
             {17, 23},
             {{19, "令和"_mb}, {20, "5"}, {21, "6"}, {422, "昭和"_mb}, {427, "平成"_mb}, {457, "令和"_mb},
              // No deduction of the listed shares on line ④ and in ⑨: none, inner and outer.
              {665, "0"}, {666, "0"}, {673, "0"}, {674, "0"}},
             "SPB385-001.xsd",
             false},
        // The joint debtors and the loan amount are open when their pairs are 有.
        Road{"loan_balance",
             REZODE_KIND_YEAR_END_BALANCE,
             "001",
             {27, 29},
             {{36, "0123456789"}, {719, "0"}, {720, "山田花子"_mb}, {728, "0"}, {729, "1000000"}},
             "YEB001-001.xsd"}),
    [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
