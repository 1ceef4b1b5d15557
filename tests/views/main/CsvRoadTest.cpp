// The CSV road of mode 0 with the real controller and the real progress dialog: a clean file leads
// to the sign-and-save screen, a file with record errors to the CSV error list, which shows the
// count and the first 20 (each message whole, in its column or its tooltip), saves every error and
// goes back to an empty main screen.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <fstream>

#include "MainScreenTestSupport.h"
#include "SampleRecords.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/FileDialogs.h"
#include "platform/FormTesting.h"
#include "views/framework/CMainFrame.h"
#include "views/framework/ZqCViewController.h"
#include "views/main/ZqCA010View.h"
#include "views/main/ZqCE060View.h"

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

// A resize of the list places the buttons anew, and their line is laid out a turn of the loop later.
void settle() {
    for (int turn = 0; turn < 3; ++turn) QApplication::processEvents();
}

int centreX(QWidget* widget, QWidget* in) {
    return widget->mapTo(in, QPoint(widget->width() / 2, 0)).x();
}

// What a user resting the mouse on the cell sees as its tooltip; empty for none.
QString tooltipOf(QTreeWidget& list, int row, int column) {
    QToolTip::hideText();  // which takes a moment
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    const QPoint at = list.visualRect(list.model()->index(row, column)).center();
    QHelpEvent event(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Whether the column shows the text with room to spare for the cell's margins.
bool fitsColumn(QTreeWidget& list, int column, const QString& text) {
    return list.fontMetrics().horizontalAdvance(text) + 12 <= list.columnWidth(column);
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
    QTreeWidget& list() const { return *errorList().controlAs<QTreeWidget>(LIST); }
    // The point of the button row that stands under the list's centre, against that centre: the
    // centre of "CSV出力" when "署名付与へ進む" is shown, else the middle of the gap before "CSV出力".
    int offCentre() {
        ZqCE060View& view = errorList();
        settle();
        // The list scrolls with the content and the buttons stand below it: both within the screen.
        QWidget* content = &view;
        QWidget* back = view.control(BACK);
        QWidget* save = view.control(SAVE);
        const int gapLeft = back->mapTo(content, QPoint(back->width(), 0)).x();
        const int gapRight = save->mapTo(content, QPoint(0, 0)).x();
        const int point = view.isShown(SIGN) ? centreX(save, content) : (gapLeft + gapRight) / 2;
        return point - centreX(view.control(LIST), content);
    }
    // Every message shown whole: in a column wide enough for it, or else in its tooltip.
    void expectEveryMessageWhole() {
        settle();
        QTreeWidget& errors = list();
        for (int row = 0; row < errors.topLevelItemCount(); ++row) {
            const QString message = errors.topLevelItem(row)->text(3);
            if (!fitsColumn(errors, 3, message)) {
                EXPECT_EQ(tooltipOf(errors, row, 3), message) << row;
            }
        }
    }
    void resizeFrame(int width) {
        auto* frame = qobject_cast<CMainFrame*>(errorList().window());
        ASSERT_NE(frame, nullptr);
        frame->ResizeClient(width, frame->height());
        settle();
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
    EXPECT_LE(std::abs(offCentre()), 1);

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

TEST_F(CsvRoadTest, MessagesShowWholeInTheWidthTheWindowGivesOrInTheirTooltip) {
    // A record of another kind than the one chosen, whose message is among the longest, and a
    // record without its contractor.
    auto otherKind = converter_test::lifeRecord();
    otherKind[0] = "002";
    choose(LIFE, CSV);
    convertThroughNext(writeCsv(
        "errors.csv", converter_test::join(otherKind) + "\r\n" + main_test::LifeCsvWithBroken(1, {1})));
    ASSERT_EQ(activeScreen(), 136);
    ZqCE060View& view = errorList();
    QTreeWidget& errors = list();
    ASSERT_EQ(errors.topLevelItemCount(), 2);
    const QString message = errors.topLevelItem(0)->text(3);
    EXPECT_TRUE(message.startsWith(QString::fromUtf8("電子的控除証明書等種類が、"))) << message.toStdString();
    expectEveryMessageWhole();
    shell_test::RenderScreen(view, "ZqCE060View_long.png");

    // The message column takes whatever width the window gives the list (the frame never leaves the
    // work area), and the buttons follow.
    const int ownWidth = view.window()->width();
    const int ownColumn = errors.columnWidth(3);
    const int fixedColumns = errors.columnWidth(0) + errors.columnWidth(1) + errors.columnWidth(2);
    resizeFrame(errors.fontMetrics().horizontalAdvance(message) + fixedColumns + 200);
    EXPECT_EQ(errors.columnWidth(3), errors.viewport()->width() - fixedColumns);
    EXPECT_GT(errors.columnWidth(3), ownColumn);
    expectEveryMessageWhole();
    if (fitsColumn(errors, 3, message)) {
        EXPECT_EQ(tooltipOf(errors, 0, 3), QString()) << "a message shown whole needs no tooltip";
    }
    EXPECT_LE(std::abs(offCentre()), 1);
    shell_test::RenderScreen(view, "ZqCE060View_wide.png");

    // Back at the width the screens need, the column cuts the long message short, and the tooltip
    // shows it whole.
    resizeFrame(ownWidth);
    EXPECT_FALSE(fitsColumn(errors, 3, message));
    EXPECT_EQ(tooltipOf(errors, 0, 3), message);
    EXPECT_EQ(tooltipOf(errors, 0, 1), QString()) << "a label that fits has none";
    expectEveryMessageWhole();
    EXPECT_LE(std::abs(offCentre()), 1);
}

TEST_F(CsvRoadTest, SignButtonOnlyAfterWarningsAndTheRowStaysCentred) {
    convertWithErrors(3, {1});
    ZqCE060View& view = errorList();
    vc().SetConvertResult(2);
    vc().SwitchView(136, 141, -1);
    EXPECT_TRUE(view.isShown(SIGN));
    EXPECT_LE(std::abs(offCentre()), 1);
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
    EXPECT_LE(std::abs(offCentre()), 1);
    shell_test::RenderScreen(view, "ZqCE060View.png");

    vc().SetConvertResult(2);
    vc().SwitchView(136, 141, -1);
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(view, SIGN);
    EXPECT_EQ(activeScreen(), 135);
}

}  // namespace
