#pragma once
// The one main window: a fixed-size frame without menu, toolbar or status bar that holds every
// screen as a child and shows the active one over its whole client area. The frame with its title
// bar and borders never leaves the work area: it is never wider than the work area, and never
// taller than from its top to the work area's bottom. Every close request (the close box, Alt+F4,
// the exit command the Close buttons post) asks before the run's documents are discarded.
#include <QWidget>
#include <string>
#include <utility>

#include "platform/Messages.h"

class ZqCView;

class CMainFrame : public QWidget, public platform::MessageTarget {
    Q_OBJECT
  public:
    static constexpr unsigned WM_COMMAND = 0x111;
    static constexpr platform::WPARAM ID_APP_EXIT = 0xE141;

    // As large as the work area allows; the main window of boxes and prompts.
    CMainFrame();
    ~CMainFrame() override;

    // Posts the exit command to the main window, as the screens' Close buttons do.
    static void PostAppExit();

    // The noun of the run's documents that the close confirmation names (CP932); the application
    // hands it over once the mode is chosen.
    void SetKindNoun(std::string noun) { m_KindNoun = std::move(noun); }

    // Adds a screen as a hidden child; it fills the client area while it is the one shown.
    void AddView(ZqCView* view);
    ZqCView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(ZqCView* view) { m_pActiveView = view; }

    // The window rectangle (frame included) in screen coordinates; the frame's borders around the
    // client area.
    QRect WindowRect() const;
    QMargins FrameMargins() const;
    // A new size of the client area that keeps the window's position, cut to what the work area
    // holds below the frame's top; the user cannot resize it.
    void ResizeClient(int width, int height);
    // The tallest client area whose frame ends within the work area.
    int MaxClientHeight() const;
    // Centres the frame in the work area.
    void CenterWindow();

    platform::LRESULT onMessage(unsigned msg, platform::WPARAM wParam, platform::LPARAM lParam) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void FitToWorkArea();

    ZqCView* m_pActiveView = nullptr;
    QSize m_WantedClient;          // the size last asked for, before the work area cut it
    QMargins m_FittedDecorations;  // the decorations the last fit counted
    std::string m_KindNoun;
};

// Keeps line breaks out of a free-text field: Return is dropped, and every paste (keys, context
// menu, middle click, drop) replaces the whole text by the pasted text without CR and LF, cut to 100
// characters, with the caret at its end. For a QLineEdit or QPlainTextEdit.
void SubclassEditControl(QWidget* edit);
