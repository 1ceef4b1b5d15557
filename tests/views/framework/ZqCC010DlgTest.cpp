// The progress dialog with the real controller, converter engine and signer: the results its
// openers act on, the texts of each end, cancelling (also of a run that finishes while the question
// is open), signing errors, a job that cannot start, and notices that arrive while a box is open or
// after the dialog is gone.
#include <QCoreApplication>
#include <QDialog>
#include <QTest>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "controller/ZqCProgressCallback.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/FormTesting.h"
#include "platform/MessageBox.h"
#include "platform/PasswordPrompt.h"
#include "utility/MessageTable.h"
#include "views/shell/SignAndSaveTestSupport.h"

using namespace shell_test;

namespace {

constexpr int kFromMain = 141;
constexpr int kFromSignAndSave = 135;
const char* const kCount = "算出中……";

// The sign-and-save screen as the dialog sees its opener: a window that receives posted messages.
class Opener : public QWidget, public platform::MessageTarget {
  public:
    platform::LRESULT onMessage(unsigned msg, platform::WPARAM wParam, platform::LPARAM) override {
        received.emplace_back(msg, wParam);
        return 0;
    }
    std::vector<std::pair<unsigned, platform::WPARAM>> received;
};

class ProgressDialog : public SignAndSaveTest {
  protected:
    // The controller waits for a converter still running when it goes.
    void TearDown() override {
        if (m_ctrl) ZqCProgressCallback::waitForStop(std::chrono::seconds(60));
        m_ctrl.reset();
        SignAndSaveTest::TearDown();
    }

    ZqCRezodeCtrl& controller(int kind) {
        m_ctrl.reset(ZqCRezodeCtrlFactory::create(static_cast<unsigned>(kind)));
        return *m_ctrl;
    }

    std::unique_ptr<ObservedDlg> dialog(int fromView, const DataKeyMap& items, QWidget* parent = nullptr) {
        auto dlg = std::make_unique<ObservedDlg>(parent);
        dlg->SetControllers(nullptr, m_ctrl.get());
        dlg->SetInputData(items);
        dlg->SetFromView(fromView);
        return dlg;
    }

    fs::path csv(const std::string& bytes, const char* name = "input.csv") {
        fs::path path = m_temp.path() / name;
        testing_support::WriteFile(path, bytes);
        return path;
    }

    // Three life-insurance certificates converted through the dialog, ready to save.
    void convertLife() {
        controller(0).setCommonData(CsvCommon("0", csv(LifeCsv(3))));
        auto dlg = dialog(kFromMain, {});
        ASSERT_EQ(RunDialog(*dlg, PressOkWhenEnded), 1);
    }

    // Ends the controller, which waits for its signing worker: the folder is final then.
    long filesWritten() {
        m_ctrl.reset();
        return std::distance(fs::directory_iterator(m_out), fs::directory_iterator());
    }

    // Name -> bytes of every file in the output folder.
    std::map<std::string, std::string> folderFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(m_out))
            files.emplace(entry.path().filename().string(), testing_support::ReadFile(entry.path()));
        return files;
    }

    DataKeyMap signParams(const std::string& password = kPassword) const {
        return {{410, "1"},
                {411, ""},
                {412, Materials().pkcs12.string()},
                {413, password},
                {414, m_out.string()}};
    }

    std::unique_ptr<ZqCRezodeCtrl> m_ctrl;
};

TEST_F(ProgressDialog, AConversionEndsOnOkWithTheResultOfItsEnd) {
    struct Case {
        const char* name;
        int kind;
        std::string item1;
        int fromView;
        std::string bytes;
        const char* fileName;
        int result;
        const char* count;  // after the end
        int barValue, barMaximum;
    };
    const std::vector<Case> cases = {
        {"done", 0, "0", kFromMain, LifeCsv(3), "input.csv", 1, "3 件目／3 件中", 3, 3},
        {"record errors", 0, "0", kFromMain, LifeCsv(3, 2), "input.csv", -1, nullptr, -1, -1},
        // The wrong extension concerns the whole file: the bar shows full, the count goes.
        {"whole-file error", 0, "0", kFromMain, LifeCsv(1), "input.dat", -1, "", 1, 1},
        {"trade-report warnings", 1, "385", 156, TradeReportOverLimitCsv(), "input.csv", 2, nullptr, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller(c.kind).setCommonData(CsvCommon(c.item1, csv(c.bytes, c.fileName)));
        auto dlg = dialog(c.fromView, {});
        std::string countWhileStarting;
        bool okAtStart = true, cancelAtStart = true, cancelAfterStart = false;
        dlg->hook = [&](unsigned msg, platform::WPARAM) {
            if (msg == WM_EXECUTE) {
                countWhileStarting = dlg->text8(1191);
                okAtStart = dlg->isEnabled(1013);
                cancelAtStart = dlg->isEnabled(1017);
            } else if (msg == WM_PROGRESS_START) {
                cancelAfterStart = dlg->isEnabled(1017);
            }
        };
        int result = RunDialog(*dlg, [&](ZqCC010Dlg& d) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return d.isEnabled(1013); }, 120000));
            EXPECT_EQ(dlg->text8(1190), "データ処理完了");
            EXPECT_FALSE(d.isEnabled(1017));
            EXPECT_EQ(d.focusedId(), 1013);
            if (c.count) {
                EXPECT_EQ(dlg->text8(1191), c.count);
            }
            if (c.barMaximum >= 0) {
                EXPECT_EQ(dlg->bar().value(), c.barValue);
                EXPECT_EQ(dlg->bar().maximum(), c.barMaximum);
            }
            platform::FormTesting::click(d, 1013);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(countWhileStarting, kCount);
        EXPECT_FALSE(okAtStart);
        EXPECT_FALSE(cancelAtStart);
        EXPECT_TRUE(cancelAfterStart);
        EXPECT_EQ(dlg->window()->windowTitle().toStdString(), "Sorvanta - 状況表示：SD00C010");
        EXPECT_TRUE(platform::MessageBoxScript::shown().empty());
        ZqCProgressCallback::waitForStop(std::chrono::seconds(60));
    }
}

TEST_F(ProgressDialog, EscapeAndEnterDoNothingWhileTheJobRunsAndEnterPressesOkAfterIt) {
    controller(0).setCommonData(CsvCommon("0", csv(LifeCsv(3))));
    auto dlg = dialog(kFromMain, {});
    dlg->hook = [&](unsigned msg, platform::WPARAM) {
        if (msg != WM_PROGRESS_START) return;
        // OK is disabled and the focus is on Cancel: neither key does anything.
        platform::FormTesting::key(*dlg, Qt::Key_Escape);
        platform::FormTesting::key(*dlg, Qt::Key_Return);
        EXPECT_TRUE(dlg->isRunning());
        EXPECT_TRUE(dlg->isEnabled(1017));
        EXPECT_TRUE(platform::MessageBoxScript::shown().empty()) << "Enter did not press Cancel";
    };
    int result = RunDialog(*dlg, [&](ZqCC010Dlg& d) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.isEnabled(1013); }, 120000));
        platform::FormTesting::key(d, Qt::Key_Escape);
        d.window()->close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(d.isRunning()) << "Escape and closing leave the dialog";
        platform::FormTesting::key(d, Qt::Key_Return);
    });
    EXPECT_EQ(result, 1);
}

TEST_F(ProgressDialog, AFailedConversionWhoseFirstErrorIsTheConvertersSystemErrorEndsAtOnce) {
    // A warning of a kind other than trade reports is stored as the converter's system error; the
    // end it sends comes from a thread of the test while the engine's job waits at its start.
    controller(0).setCommonData(CsvCommon("0", csv(LifeCsv(3))));
    auto dlg = dialog(kFromMain, {});
    dlg->hook = [&](unsigned msg, platform::WPARAM) {
        if (msg != WM_PROGRESS_START) return;
        std::atomic<bool> sent{false};
        std::thread warned([&] {
            m_ctrl->OnStopWarnedEnd();
            sent = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return sent.load(); }, 60000));
        warned.join();
    };
    EXPECT_EQ(RunDialog(*dlg), 0);
    EXPECT_FALSE(dlg->isRunning());
}

TEST_F(ProgressDialog, CancelAsksAndAYesEndsTheSigningRunAtOnceWithNothingWritten) {
    struct Case {
        int answer;
        int result;
        int files;  // in the folder afterwards, the result CSV included
    };
    for (const Case& c : {Case{platform::IDYES, 0, 0}, Case{platform::IDNO, 1, 4}}) {
        SCOPED_TRACE(c.answer);
        fs::remove_all(m_out);
        fs::create_directories(m_out);
        convertLife();
        platform::MessageBoxScript::start({c.answer});
        auto dlg = dialog(kFromSignAndSave, signParams());
        bool cancelEnabledAfterAnswer = false;
        dlg->hook = [&](unsigned msg, platform::WPARAM done) {
            // The worker waits for this notice while the user cancels.
            if (msg != WM_PROGRESS_NOTIFY || done != 1) return;
            EXPECT_EQ(dlg->text8(1190), "データ保存（署名付与）中……");
            platform::FormTesting::click(*dlg, 1017);
            cancelEnabledAfterAnswer = dlg->isEnabled(1017);
        };
        int result = RunDialog(*dlg, [&](ZqCC010Dlg& d) {
            if (c.answer == platform::IDNO) PressOkWhenEnded(d);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(cancelEnabledAfterAnswer, c.answer == platform::IDNO);
        auto boxes = platform::MessageBoxScript::shown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(U8(boxes[0].text), "処理を中止してよろしいですか。");
        EXPECT_EQ(U8(boxes[0].title), "Sorvanta - 確認メッセージ表示：SD00C040");
        EXPECT_EQ(boxes[0].style, platform::MB_YESNO | platform::MB_ICONQUESTION);
        EXPECT_EQ(boxes[0].owner, static_cast<QWidget*>(dlg->window()));
        dlg.reset();
        EXPECT_EQ(filesWritten(), c.files);
    }
}

TEST_F(ProgressDialog, ASigningRunThatFinishesWhileTheCancelQuestionIsOpenWaitsForTheAnswer) {
    struct Case {
        const char* name;
        bool card;
        int answer;
        int result;
        int endStatus;
    };
    const std::vector<Case> cases = {
        {"certificate file, yes", false, platform::IDYES, 0, 5},
        {"certificate file, no", false, platform::IDNO, 1, 2},
        {"card, yes", true, platform::IDYES, 0, 5},
        {"card, no", true, platform::IDNO, 1, 2},
    };
    const std::vector<std::string> delivered = {
        "生命保険料控除証明書_00001.xml",
        "生命保険料控除証明書_00002.xml",
        "生命保険料控除証明書_00003.xml",
        "保存結果_20241001090000.csv",
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_out);
        fs::create_directories(m_out);
        // The first file of the run is there from an earlier save, next to a file of the user's.
        testing_support::WriteFile(m_out / delivered[0], "an earlier save");
        testing_support::WriteFile(m_out / "notes.txt", "the user's own");
        const std::map<std::string, std::string> before = folderFiles();
        convertLife();
        platform::MessageBoxScript::start({c.answer});
        platform::PasswordPromptScript::start({std::string(kPin)});
        DataKeyMap params =
            c.card ? DataKeyMap{{410, "0"}, {411, Mb(kCardService)}, {414, m_out.string()}} : signParams();
        auto dlg = dialog(kFromSignAndSave, params);
        int endStatus = -1;
        dlg->hook = [&](unsigned msg, platform::WPARAM wParam) {
            if (msg == WM_PROGRESS_END) endStatus = static_cast<int>(wParam);
            // Cancel is pressed with two files still to write; queued, so the run goes on meanwhile.
            if (msg == WM_PROGRESS_NOTIFY && wParam == 1)
                QMetaObject::invokeMethod(
                    dlg.get(), [&] { platform::FormTesting::click(*dlg, 1017); }, Qt::QueuedConnection);
        };
        // On a busy machine the run could write and commit all three files before the queued
        // click reaches the dialog; the test's own hold keeps the commit back until the question
        // is open, so what is checked is the dialog's hold, not the run's speed.
        std::optional<ZqCRezodeCtrl::CommitHold> untilAsked(std::in_place, *m_ctrl);
        std::map<std::string, std::string> whileOpen;
        platform::MessageBoxScript::onShown([&](const platform::MessageBoxRecord&) {
            untilAsked.reset();
            // The last count comes after the last file is written: the run has nothing left but
            // its commit, which waits for the answer.
            EXPECT_TRUE(QTest::qWaitFor([&] { return dlg->text8(1191) == "3 件目／3 件中"; }, 120000));
            whileOpen = folderFiles();
        });
        int result = RunDialog(*dlg, [&](ZqCC010Dlg& d) {
            if (c.answer == platform::IDNO) PressOkWhenEnded(d);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(endStatus, c.endStatus);
        EXPECT_EQ(platform::MessageBoxScript::shown().size(), 1u);

        // While the question was open: the folder as before, and one temporary per file of the run.
        std::map<std::string, std::string> temporaries;
        for (const auto& [name, bytes] : whileOpen)
            if (!before.contains(name)) temporaries.emplace(name, bytes);
        EXPECT_EQ(whileOpen.size(), before.size() + temporaries.size());
        for (const auto& [name, bytes] : before) EXPECT_EQ(whileOpen[name], bytes) << name;
        EXPECT_EQ(temporaries.size(), delivered.size());
        for (const auto& entry : temporaries)
            EXPECT_TRUE(entry.first.starts_with("~qxzRezud-")) << entry.first;

        dlg.reset();
        m_ctrl.reset();  // waits for the worker's roll-back or commit
        const std::map<std::string, std::string> after = folderFiles();
        if (c.answer == platform::IDYES) {
            EXPECT_EQ(after, before);
            continue;
        }
        EXPECT_EQ(after.size(), delivered.size() + 1) << "the run's files and the user's own";
        for (const std::string& name : delivered) EXPECT_TRUE(after.contains(name)) << name;
        EXPECT_TRUE(after.at(delivered[0]).starts_with("<?xml")) << "the earlier save is replaced";
        EXPECT_EQ(after.at("notes.txt"), "the user's own");
    }
}

TEST_F(ProgressDialog, AnEndThatArrivesWhileTheCancelQuestionIsOpenIsAnOrdinaryEnd) {
    controller(0).setCommonData(CsvCommon("0", csv(LifeCsv(3))));
    auto dlg = dialog(kFromMain, {});
    platform::MessageBoxScript::start({platform::IDYES});
    platform::MessageBoxScript::onShown([&](const platform::MessageBoxRecord&) {
        // While the question is open the engine finishes and its end notice is handled.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dlg->isEnabled(1013); }, 120000));
        EXPECT_EQ(dlg->text8(1190), "データ処理完了");
        EXPECT_FALSE(dlg->isEnabled(1017));
    });
    int result = RunDialog(*dlg, [&](ZqCC010Dlg& d) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.isEnabled(1017); }, 120000));
        platform::FormTesting::click(d, 1017);
        // The Yes came too late to stop anything: the dialog waits for OK.
        EXPECT_TRUE(d.isRunning());
        EXPECT_TRUE(d.isEnabled(1013));
        EXPECT_FALSE(d.isEnabled(1017));
        platform::FormTesting::click(d, 1013);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(platform::MessageBoxScript::shown().size(), 1u);
}

TEST_F(ProgressDialog, ASigningErrorEndsAtOnceShowsTheRecordAndPointsTheOpenerAtItsItem) {
    struct Case {
        const char* name;
        DataKeyMap params;
        int msgNo;
        int postedItem;  // 0: nothing posted
    };
    // A regular file where the folder should be: nothing can be written into it, whoever runs.
    testing_support::WriteFile(m_temp.path() / "not-a-folder", "");
    DataKeyMap unwritable = signParams();
    unwritable[414] = (m_temp.path() / "not-a-folder").string();
    DataKeyMap unknownService = {{410, "0"}, {411, Mb("どこにもない認証局")}, {414, m_out.string()}};
    const std::vector<Case> cases = {
        {"wrong password", signParams("Wrong-Secret-42"), 30, 413},
        {"service not in the catalogue", unknownService, 11, 411},
        {"write failure", unwritable, 38, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        convertLife();
        platform::MessageBoxScript::start();
        Opener opener;
        auto dlg = dialog(kFromSignAndSave, c.params, &opener);
        EXPECT_EQ(RunDialog(*dlg), 0);
        ErrorInfo error;
        m_ctrl->getLastError(error);
        EXPECT_EQ(error.msgNo, c.msgNo);
        auto boxes = platform::MessageBoxScript::shown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(U8(boxes[0].text), U8(error.text));
        EXPECT_EQ(U8(boxes[0].title), "Sorvanta - メッセージ表示：SD00C030");
        EXPECT_EQ(boxes[0].style, MessageTable().at(c.msgNo).style);
        EXPECT_EQ(boxes[0].owner, opener.window());
        std::vector<std::pair<unsigned, platform::WPARAM>> expected;
        if (c.postedItem) expected.emplace_back(WM_FOCUS_ERROR_ITEM, c.postedItem);
        EXPECT_TRUE(QTest::qWaitFor([&] { return opener.received.size() >= expected.size(); }, 10000));
        QCoreApplication::processEvents();
        EXPECT_EQ(opener.received, expected);
        dlg.reset();
        EXPECT_EQ(filesWritten(), 0);
    }
}

TEST_F(ProgressDialog, AJobThatCannotStartShowsTheSystemErrorAndEndsWithoutAFinishedText) {
    struct Case {
        const char* name;
        int fromView;
        DataKeyMap common;  // the controller's
        DataKeyMap items;   // the dialog's
        const char* state;
    };
    const std::vector<Case> cases = {
        {"conversion of a kind without a converter", kFromMain, {{1, "KGC"}, {2, "1"}}, {}, "データ処理中……"},
        {"saving with an unknown medium",
         kFromSignAndSave,
         {},
         {{410, "2"}, {414, m_out.string()}},
         "データ保存（署名付与）中……"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MessageBoxScript::start();
        controller(0).setCommonData(c.common);
        auto dlg = dialog(c.fromView, c.items);
        EXPECT_EQ(RunDialog(*dlg), -2);
        EXPECT_EQ(dlg->text8(1190), c.state);
        EXPECT_EQ(dlg->text8(1191), kCount);
        EXPECT_FALSE(dlg->isEnabled(1013));
        auto boxes = platform::MessageBoxScript::shown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(U8(boxes[0].title), "エラー詳細表示");
    }
}

TEST_F(ProgressDialog, NoticesSentWhileTheDialogGoesReachNothingFreed) {
    controller(0).setCommonData(CsvCommon("0", csv(LifeCsv(3))));
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    {
        auto dlg = dialog(kFromMain, {});
        // A thread that keeps notifying, as a sender still walking its copy of the list would.
        std::thread sender([&] {
            while (!stop) {
                m_ctrl->notifyObservers(PROGRESS_NOTIFY_PROGRESS, 9, 1);
                ++rounds;
            }
        });
        EXPECT_EQ(RunDialog(*dlg,
                            [&](ZqCC010Dlg& d) {
                                ASSERT_TRUE(QTest::qWaitFor([&] { return rounds > 10; }, 60000));
                                PressOkWhenEnded(d);
                            }),
                  1);
        dlg.reset();  // while the sender goes on
        const int after = rounds;
        EXPECT_TRUE(QTest::qWaitFor([&] { return rounds > after + 10; }, 60000))
            << "the sender is not blocked";
        stop = true;
        sender.join();
    }
}

TEST_F(ProgressDialog, IsACaptionedPopupWithoutACloseBox) {
    controller(0);
    auto dlg = dialog(kFromMain, {});
    const Qt::WindowFlags flags = dlg->window()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
}

TEST_F(ProgressDialog, RendersItsRunningState) {
    convertLife();
    auto dlg = dialog(kFromSignAndSave, signParams());
    dlg->hook = [&](unsigned msg, platform::WPARAM done) {
        if (msg == WM_PROGRESS_NOTIFY && done == 2) RenderScreen(*dlg->window(), "shell_ZqCC010Dlg.png");
    };
    EXPECT_EQ(RunDialog(*dlg, PressOkWhenEnded), 1);
}

}  // namespace
