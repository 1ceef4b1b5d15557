// The CSV road of mode 0 with the real controller and the real progress dialog: a clean file leads
// to the sign-and-save screen, a file with record errors to the CSV error list, which shows the
// count and the first 20, saves every error and goes back to an empty main screen.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <fstream>

#include "MainScreenTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/FileDialogs.h"
#include "platform/FormTesting.h"
#include "views/main/ZqCA010View.h"
#include "views/main/ZqCE060View.h"
#include "views/shell/ZqCViewController.h"

namespace {

namespace fs = std::filesystem;
using main_test::MainScreenTest;
using platform::FormTesting;

enum Id { LIFE = 1000, CSV = 1011, NEXT = 1012, COUNT = 1188, LIST = 109, BACK = 6, SAVE = 7, SIGN = 2200 };

std::vector<std::string> lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

int centreX(QWidget* widget, QWidget* in) {
    return widget->mapTo(in, QPoint(widget->width() / 2, 0)).x();
}

class CsvRoadTest : public MainScreenTest {
  protected:
    ZqCE060View& errorList() const { return *static_cast<ZqCE060View*>(vc().GetView(136)); }
    // Converts a life-insurance file of `count` records with `broken` ones, and lands on the list.
    void convertWithErrors(int count, std::vector<int> broken) {
        choose(LIFE, CSV);
        convertThroughNext(writeCsv("errors.csv", main_test::LifeCsvWithBroken(count, broken)));
        ASSERT_EQ(activeScreen(), 136);
    }
    // The middle of the shown buttons against the middle of the list.
    int offCentre() {
        ZqCE060View& view = errorList();
        QApplication::processEvents();
        // The list scrolls with the content and the buttons stand below it: both within the screen.
        QWidget* content = &view;
        QWidget* last = view.isShown(SIGN) ? view.control(SIGN) : view.control(SAVE);
        const int rowLeft = view.control(BACK)->mapTo(content, QPoint(0, 0)).x();
        const int rowRight = last->mapTo(content, QPoint(last->width(), 0)).x();
        return (rowLeft + rowRight) / 2 - centreX(view.control(LIST), content);
    }
};

TEST_F(CsvRoadTest, CleanFileGoesToSignAndSave) {
    choose(LIFE, CSV);
    convertThroughNext(writeCsv("life.csv", main_test::LifeCsvWithBroken(3, {})));
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(activeScreen(), 135);
    EXPECT_EQ(vc().GetKind(), 0);
    EXPECT_EQ(platform::ModalRunnerScript::dialogsRun(), 1);
    DataKeyMap common;
    ctrl().getCommonData(common);
    EXPECT_EQ(common[2], "1");
}

TEST_F(CsvRoadTest, RecordErrorsShowTheCountAndTheFirstTwentyAndSaveThemAll) {
    std::vector<int> broken;
    for (int i = 1; i <= 25; ++i) broken.push_back(i);
    convertWithErrors(25, broken);
    ZqCE060View& view = errorList();
    EXPECT_EQ(shell_test::U8(view.text(COUNT)), "25件のエラーが発生しました。");
    ASSERT_EQ(view.rowCount(LIST), 20);
    EXPECT_EQ(view.cell(LIST, 0, 0), "1");
    EXPECT_EQ(view.cell(LIST, 19, 0), "20");
    EXPECT_EQ(shell_test::U8(view.cell(LIST, 0, 1)), "1レコード目");
    EXPECT_FALSE(view.cell(LIST, 0, 3).empty());
    EXPECT_FALSE(view.isShown(SIGN));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.focusedId() == SAVE; }, 2000));
    EXPECT_LE(std::abs(offCentre()), 4);

    const fs::path saved = m_temp.path() / "errors_out.csv";
    platform::FileDialogScript::start({saved});
    FormTesting::click(view, SAVE);
    const auto written = lines(saved);
    ASSERT_EQ(written.size(), 25u);
    EXPECT_TRUE(boxesShown().empty());

    // Cancelling writes nothing and says nothing.
    const auto before = fs::last_write_time(saved);
    platform::FileDialogScript::start({std::nullopt});
    FormTesting::click(view, SAVE);
    EXPECT_EQ(fs::last_write_time(saved), before);
    EXPECT_TRUE(boxesShown().empty());

    FormTesting::click(view, BACK);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(activeScreen(), 141);
    EXPECT_EQ(view.GetFromView(), 0);
    EXPECT_EQ(ctrl().getBatchConvertionXMLErrorCount(), 0);
    EXPECT_EQ(mainView().radioValue(LIFE), -1);
    EXPECT_EQ(vc().GetKind(), -1);
    DataKeyMap common;
    ctrl().getCommonData(common);
    EXPECT_TRUE(common.empty() || common[1].empty());
}

TEST_F(CsvRoadTest, FewErrorsListThemAllAndAFailedSaveSaysSo) {
    convertWithErrors(5, {2, 4});
    ZqCE060View& view = errorList();
    EXPECT_EQ(shell_test::U8(view.text(COUNT)), "2件のエラーが発生しました。");
    EXPECT_EQ(view.rowCount(LIST), 2);
    EXPECT_EQ(shell_test::U8(view.cell(LIST, 1, 1)), "4レコード目");

    // A folder stands where the file would go: nothing can be written there.
    const fs::path taken = m_temp.path() / "taken.csv";
    fs::create_directories(taken);
    platform::FileDialogScript::start({taken});
    FormTesting::click(view, SAVE);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(7));
    EXPECT_EQ(activeScreen(), 136);
}

TEST_F(CsvRoadTest, SignButtonOnlyAfterWarningsAndTheRowStaysCentred) {
    convertWithErrors(3, {1});
    ZqCE060View& view = errorList();
    vc().SetConvertResult(2);
    vc().SwitchView(136, 141, -1);
    EXPECT_TRUE(view.isShown(SIGN));
    EXPECT_LE(std::abs(offCentre()), 4);
    shell_test::RenderScreen(view, "ZqCE060View_warnings.png");

    platform::MessageBoxScript::start({platform::IDNO});
    FormTesting::click(view, SIGN);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(49));
    EXPECT_EQ(boxes[0].style, 0x44u);
    EXPECT_EQ(activeScreen(), 136);

    // A later run that failed hides it again and centres the two others.
    vc().SetConvertResult(-1);
    vc().SwitchView(136, 141, -1);
    EXPECT_FALSE(view.isShown(SIGN));
    EXPECT_LE(std::abs(offCentre()), 4);
    shell_test::RenderScreen(view, "ZqCE060View.png");

    vc().SetConvertResult(2);
    vc().SwitchView(136, 141, -1);
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(view, SIGN);
    EXPECT_EQ(activeScreen(), 135);
}

}  // namespace
