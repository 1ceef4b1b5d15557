#pragma once
// The spine of the screens: makes the processing controller of the run and every screen of the mode
// once, switches between them (frame height, title, the caller and the entry to show), resets the
// run when the user goes back to the main screen, and keeps what several screens share: the mode,
// the certificate kind and file unit chosen on the main screen, the last conversion's result. It
// names no screen itself: they come from the screen table it is handed.
#include <functional>
#include <map>
#include <string>

class QWidget;
class CMainFrame;
class ZqCView;
class ZqCRezodeCtrl;
struct ZqCScreenTable;

class ZqCViewController {
  public:
    // `screens` outlives the controller.
    ZqCViewController(int mode, const ZqCScreenTable& screens);
    ~ZqCViewController();
    ZqCViewController(const ZqCViewController&) = delete;
    ZqCViewController& operator=(const ZqCViewController&) = delete;

    // Once, at start, with the frame whose active view is the mode's main screen.
    bool CreateView(CMainFrame* frame);
    // Shows `screenId` (any id outside the screen table: the mode's main screen) and returns the
    // screen that was active, or null when the switch failed.
    ZqCView* SwitchView(int screenId, int fromView, int index);
    void ResetViews();

    static bool IsMainView(int screenId);

    int GetMode() const { return m_Mode; }
    int GetKind() const { return m_Kind; }
    void SetKind(int kind) { m_Kind = kind; }
    int GetFileUnit() const { return m_FileUnit; }
    void SetFileUnit(int unit) { m_FileUnit = unit; }
    int GetConvertResult() const { return m_ConvertResult; }
    void SetConvertResult(int result) { m_ConvertResult = result; }
    bool IsSpAc2Form();

    static std::string SelectOpenFile(QWidget* owner, int filterFlags);
    static std::string SelectSaveFile(QWidget* owner);
    static std::string SelectFolder(QWidget* owner);

    // The ten predicates on mode and kind, read at the time of the call.
    bool isMode0() const { return m_Mode == 0; }
    bool isLifeInsurance() const { return m_Mode == 0 && m_Kind == 0; }
    bool isEarthquakeInsurance() const { return m_Mode == 0 && m_Kind == 1; }
    bool isDonationReceipt() const { return m_Mode == 0 && m_Kind == 2; }
    bool isDonationCertificate() const { return m_Mode == 0 && m_Kind == 3; }
    bool isTradeReportMode() const { return m_Mode == 1; }
    bool isYearEndBalanceMode() const { return m_Mode == 2; }
    bool isSalarySlipMode() const { return m_Mode == 3; }
    bool isNationalPensionMode() const { return m_Mode == 4; }
    bool isMutualAidMode() const { return m_Mode == 5; }

    ZqCRezodeCtrl* GetRezodeCtrl() const { return m_pRezodeCtrl; }
    // The screen of `screenId` made by CreateView; null when the mode has none.
    ZqCView* GetView(int screenId) const;
    ZqCView* GetActiveView() const;

    // Makes the screen of `screenId` (a main screen id: the mode's main screen) from `screens`; null
    // when it has no maker yet.
    static ZqCView* MakeScreen(const ZqCScreenTable& screens, int screenId);
    // Tests stand in for screens that do not exist yet; an empty maker removes the stand-in.
    static void SetScreenMaker(int screenId, std::function<ZqCView*()> maker);

  private:
    bool MakeViews();
    void AdoptView(ZqCView* view, int childId);
    // Fits the frame's height to the screen's marker (the full height without one), within the
    // work area.
    void FitFrameToView(ZqCView* view, int markerId);
    int ClientHeightFor(ZqCView* view, int markerId) const;
    // The client width the screen needs at the height it gets: its content, and the scroll bar's
    // width when it scrolls.
    int NeededWidth(ZqCView* view, int markerId) const;

    const ZqCScreenTable& m_Screens;
    CMainFrame* m_pMainFrame = nullptr;
    int m_ClientWidth = 0;  // the widest screen's need, within the work area
    ZqCRezodeCtrl* m_pRezodeCtrl = nullptr;
    ZqCView* m_pMainView = nullptr;
    std::map<int, ZqCView*> m_Views;  // by screen id, the main screen included; owned by the frame
    int m_Kind = -1;
    int m_FileUnit = -1;
    int m_Mode;
    int m_ConvertResult = 0;
};
