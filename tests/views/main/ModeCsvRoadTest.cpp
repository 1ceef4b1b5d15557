// The CSV road of the loan-balance, national-pension and mutual-aid main screens with the real
// controller and the real progress dialog: a file of valid sample records converts and leads to the
// sign-and-save screen with the screen's kind and unit stored; a file whose records fail leads to
// the CSV error list.
#include <gtest/gtest.h>

#include "MainScreenTestSupport.h"
#include "SampleRecords.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/FormTesting.h"
#include "views/framework/ZqCMainScreen.h"
#include "views/framework/ZqCViewController.h"

namespace {

using main_test::MainScreenTest;

struct Road {
    const char* name;
    int mode;
    std::vector<std::string> (*record)();
    int csvRadio, csvRef, next;
    int kind, unit;  // what "次へ" tells the view controller
};

std::ostream& operator<<(std::ostream& out, const Road& road) {
    return out << road.name;
}

class ModeCsvRoadTest : public MainScreenTest, public testing::WithParamInterface<Road> {
  protected:
    ModeCsvRoadTest() : MainScreenTest(GetParam().mode) {}
    void convert(const std::string& bytes) {
        platform::FormTesting::click(mainScreen(), GetParam().csvRadio);
        convertThroughNext(writeCsv(std::string(GetParam().name) + ".csv", bytes), GetParam().csvRef,
                           GetParam().next);
    }
};

TEST_P(ModeCsvRoadTest, SampleRecordsConvertAndLeadToSignAndSave) {
    const std::string line = converter_test::join(GetParam().record()) + "\r\n";
    convert(line + line);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(platform::ModalRunnerScript::dialogsRun(), 1);
    EXPECT_EQ(activeScreen(), 135);
    EXPECT_EQ(vc().GetKind(), GetParam().kind);
    EXPECT_EQ(vc().GetFileUnit(), GetParam().unit);
    DataKeyMap common;
    ctrl().getCommonData(common);
    EXPECT_EQ(common[2], "1");
}

TEST_P(ModeCsvRoadTest, FailingRecordsLeadToTheErrorList) {
    convert("broken\r\n");
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(activeScreen(), 136);
    EXPECT_EQ(ctrl().getBatchConvertionXMLErrorCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    MainScreens, ModeCsvRoadTest,
    testing::Values(Road{"loan", 2, converter_test::loanBalanceRecord, 2301, 2315, 2316, -1, 1},
                    Road{"pension", 4, converter_test::nationalPensionRecord, 2786, 2777, 2776, 5, 0},
                    Road{"mutual_aid", 5, converter_test::mutualAidRecord, 3037, 3046, 3092, 6, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
