#pragma once
// The application object: the start-up sequence (error trace, single-instance guard, clean-up, the
// kind dialog, the main frame with the mode's main screen, the view controller) and the exit
// clean-up. It keeps, for the life of the process, the guard, the view controller and the noun that
// names the documents of the chosen mode.
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "utility/ZqCInstanceMutex.h"

class CMainFrame;
class ZqCViewController;

class ZqCDeductionApp {
  public:
    // `arguments`: the command line after the program's name, Qt's own options taken out.
    explicit ZqCDeductionApp(QStringList arguments = {});
    ~ZqCDeductionApp();
    ZqCDeductionApp(const ZqCDeductionApp&) = delete;
    ZqCDeductionApp& operator=(const ZqCDeductionApp&) = delete;

    // True: the main window is shown and the event loop may run. False: the program ends (after
    // ExitInstance).
    bool InitInstance();
    // After the event loop (or a failed start-up); returns the loop's exit code.
    int ExitInstance(int loopResult = 0);
    // InitInstance, the loop when it succeeded, ExitInstance; an exception out of either is traced
    // and shown and ends the program with 1.
    int Run(const std::function<int()>& eventLoop);

    // The noun of the chosen mode for the close confirmation; empty before the mode is chosen.
    static std::string GetKindNoun();

    CMainFrame* GetMainFrame() const;
    ZqCViewController* GetViewController() const { return m_pViewController.get(); }

  private:
    void InstallQtTranslations();
    bool CheckCommandLineFile();
    bool CreateMainFrame(int mode);

    ZqCInstanceMutex m_InstanceMutex;
    bool m_bGuardObtained = false;
    std::unique_ptr<ZqCViewController> m_pViewController;
    std::string m_KindNoun;
    QStringList m_Arguments;
    QPointer<CMainFrame> m_pMainFrame;
};
