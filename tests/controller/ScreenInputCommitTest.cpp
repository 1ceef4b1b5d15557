// A page that an input screen's check accepts must commit: the controller's check passes it, and the
// commit turns it through the kind's encoder and the converter into XML the form's schema accepts.
// A value the check refuses is refused by the converter too, with the message naming its rule.
#include <algorithm>
#include <filesystem>
#include <optional>

#include "ControllerTestSupport.h"
#include "ConverterTestSupport.h"
#include "converter/FormTable.h"
#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "support/TestEnvironment.h"
#include "utility/ErrorTrace.h"

using namespace controller_test;

namespace {

const converter_test::EncodedKind& encodedKind(const std::string& name) {
    const auto& kinds = converter_test::encodedKinds();
    auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.name == name; });
    if (kind == kinds.end()) throw std::invalid_argument("no kind " + name);
    return *kind;
}

// A screen's page of the kind's valid record: the items its encoder reads, and the items only the
// screen's check reads (era names beside the era numbers and codes the encoder writes).
DataKeyMap page(const converter_test::EncodedKind& kind, const DataKeyMap& screenOnly) {
    DataKeyMap items = converter_test::certificateItems(kind, kind.record());
    for (const auto& [key, value] : screenOnly) items[key] = value;
    return items;
}

DataKeyMap loanPage() {
    return page(encodedKind("loan_balance"), {});
}

// A report with withholding, a gain, and dividends with their taxes.
DataKeyMap tradeReportPage() {
    return page(encodedKind("trade_report"),
                {{422, "昭和"_mb}, {427, "平成"_mb}, {429, "12"}, {457, "令和"_mb}, {459, "6"}});
}

// The screen a page is typed on: its controller kind, the screen kind its check runs under, and the
// schema of its form.
struct Screen {
    DataKeyMap (*page)();
    int ctrlKind;
    int screenKind;
    const char* schema;
};
const Screen kLoanScreen{loanPage, REZODE_KIND_YEAR_END_BALANCE, 29, "YEB001-001.xsd"};
const Screen kTradeReportScreen{tradeReportPage, REZODE_KIND_SPECIFIED_ACCOUNT, 19, "SPA385-001.xsd"};

// The check's message on the refused page, and where the converter refuses it with which message.
struct Refusal {
    int screenMessage;
    DATA_KEY screenKey;
    int column;
    int converterMessage;
};

struct CommitCase {
    const char* name;
    const Screen* screen;
    std::vector<std::pair<DATA_KEY, std::string>> changes;
    std::optional<Refusal> refusal{};
};

void PrintTo(const CommitCase& c, std::ostream* out) {
    *out << c.name;
}

class ScreenInputCommit : public ControllerTest, public testing::WithParamInterface<CommitCase> {};

TEST_P(ScreenInputCommit, WhatTheScreenAcceptsCommitsAndWhatItRefusesTheConverterRefuses) {
    const CommitCase& c = GetParam();
    const Screen& screen = *c.screen;
    DataKeyMap items = screen.page();
    for (const auto& [key, value] : c.changes) items[key] = value;

    std::filesystem::remove_all(platform::Folders::logFolder());
    EnableErrorLog();
    Harness<> h(screen.ctrlKind);
    DataKeyMap common = items;
    common[2] = "0";
    common[3] = "0";
    h.ctrl->setCommonData(common);
    ErrorInfo error;
    DataKeyMap checked = items;
    bool accepted = h.ctrl->verifyDeductionData(screen.screenKind, checked, error);
    ASSERT_TRUE(h.ctrl->insertDeduclListData(0));
    ASSERT_TRUE(h.ctrl->updateDeduclListData(0, items));
    bool committed = h.ctrl->commit(0);

    if (!c.refusal) {
        EXPECT_TRUE(accepted) << platform::Cp932::toUtf8(error.text);
        ASSERT_TRUE(committed) << PeekErrorTrace();
        std::vector<std::optional<std::string>> xmls;
        h.ctrl->module().GetAllXMLData(xmls);
        ASSERT_EQ(xmls.size(), 1u);
        ASSERT_TRUE(xmls[0]);
        EXPECT_EQ(converter_test::schemaProblems(platform::Cp932::toUtf8(*xmls[0]),
                                                 converter_test::propertyFolder() / screen.schema),
                  "");
        return;
    }
    EXPECT_FALSE(accepted);
    EXPECT_EQ(error.msgNo, c.refusal->screenMessage);
    EXPECT_EQ(error.itemKey, c.refusal->screenKey);
    // The commit fails with the converter's error list in the log of its system error.
    EXPECT_FALSE(committed);
    std::string log;
    for (const auto& entry : std::filesystem::directory_iterator(platform::Folders::logFolder()))
        log += testing_support::ReadFile(entry.path());
    std::string refusal =
        "1-" + std::to_string(c.refusal->column) + "-" + conv::CodeOfMessage(c.refusal->converterMessage);
    EXPECT_NE(log.find(refusal), std::string::npos) << refusal << "\n" << log;
}

const std::string k15Digits = "999999999999999";

INSTANTIATE_TEST_SUITE_P(
    Kinds, ScreenInputCommit,
    testing::Values(
        // The loan balance: the lump-sum repayment at death answered 有 needs its deferment period.
        CommitCase{"loan_lump_sum_at_death_without_deferment",
                   &kLoanScreen,
                   {{725, "0"}, {726, ""}, {727, ""}},
                   Refusal{9, 726, 28, 193}},
        CommitCase{"loan_lump_sum_at_death_with_months_of_deferment_only",
                   &kLoanScreen,
                   {{725, "0"}, {726, ""}, {727, "6"}}},
        CommitCase{"loan_lump_sum_at_death_with_the_longest_deferment",
                   &kLoanScreen,
                   {{725, "0"}, {726, "99"}, {727, "99"}}},
        CommitCase{"loan_deferment_without_lump_sum_at_death", &kLoanScreen, {{725, "1"}, {726, "5"}}},
        CommitCase{"loan_deferment_beyond_99_years",
                   &kLoanScreen,
                   {{725, "0"}, {726, "100"}},
                   Refusal{17, 726, 28, 191}},
        // The trade report: ⑯ is the size of the transfers' total difference ③ or nothing; the
        // size of the gain offsets the dividends to nothing (⑰ 0, so the tax paid stays below 100
        // yen and ⑲ refunds the rest).
        CommitCase{"trade_report_transfer_loss_of_the_size_of_the_difference",
                   &kTradeReportScreen,
                   {{614, "100000"}, {618, "0"}, {631, "99"}, {635, "1432"}}},
        CommitCase{"trade_report_transfer_loss_other_than_the_difference",
                   &kTradeReportScreen,
                   {{614, k15Digits}, {618, "0"}, {631, "99"}, {635, "1432"}},
                   Refusal{169, 614, 186, 169}},
        CommitCase{"trade_report_transfer_loss_of_16_digits",
                   &kTradeReportScreen,
                   {{614, "1" + std::string(15, '0')}, {618, "0"}, {631, "99"}, {635, "1432"}},
                   Refusal{17, 614, 186, 102}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
