/*
 * Keeps the main window inside the work area. The constructor places it at the work area's
 * top-left corner and asks for a client area as large as the work area. FitToWorkArea then cuts
 * that request to what fits below the frame's top, and it refits whenever a move reveals
 * decorations other than those it counted. Exit commands posted through the platform messages
 * reach onMessage and become close(), and closeEvent accepts only after the user answers Yes.
 */
#include "views/framework/CMainFrame.h"

#include <QCloseEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Form.h"
#include "platform/MessageBox.h"
#include "platform/Windows.h"
#include "platform/WorkArea.h"
#include "utility/ZqCUtil.h"
#include "views/framework/ZqCEditControlFilter.h"
#include "views/framework/ZqCView.h"

CMainFrame::CMainFrame() {
    // A caption with the close box only: no sizing border, no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    const QRect workArea = platform::WorkArea::rect();
    move(workArea.topLeft());
    ResizeClient(workArea.width(), workArea.height());
    // Registered here so that PostAppExit can find this frame.
    platform::Windows::setMainWindow(this);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::PostAppExit() {
    auto* frame = qobject_cast<CMainFrame*>(platform::Windows::mainWindow());
    platform::postMessage(frame, WM_COMMAND, ID_APP_EXIT, 0);
}

void CMainFrame::AddView(ZqCView* view) {
    view->hide();
    view->setParent(this);
    layout()->addWidget(view);
}

QRect CMainFrame::WindowRect() const {
    return platform::WorkArea::frameRect(this);
}

QMargins CMainFrame::FrameMargins() const {
    return platform::WorkArea::decorations(this);
}

void CMainFrame::ResizeClient(int width, int height) {
    // The request is kept so that a later refit with other decorations starts from the size asked
    // for, not from the size already cut.
    m_WantedClient = QSize(width, height);
    FitToWorkArea();
}

int CMainFrame::MaxClientHeight() const {
    const QMargins borders = FrameMargins();
    // The work area's bottom is inclusive, hence the + 1. For example, a bottom of 1039 with the
    // frame's top at 0 and borders of 30 and 8 gives 1040 - 0 - 38 = 1002.
    return platform::WorkArea::rect().bottom() + 1 - WindowRect().top() - borders.top() - borders.bottom();
}

void CMainFrame::FitToWorkArea() {
    // Recorded before the cut, so that moveEvent can tell when the real decorations differ from
    // the ones counted here.
    m_FittedDecorations = FrameMargins();
    const int width = std::min(m_WantedClient.width(), platform::WorkArea::room(this).width());
    const int height = std::min(m_WantedClient.height(), MaxClientHeight());
    // max(0, …) keeps a frame whose top lies below the work area from being given a negative size.
    setFixedSize(std::max(0, width), std::max(0, height));
    // A frame that has grown wider moves left rather than past the work area's right edge.
    const int overflow = WindowRect().right() - platform::WorkArea::rect().right();
    if (overflow > 0) move(pos().x() - overflow, pos().y());
}

void CMainFrame::CenterWindow() {
    const QRect area = platform::WorkArea::rect();
    const QSize window = WindowRect().size();
    // A negative half of the spare room is clamped to 0, so a frame larger than the area sits at
    // the area's top-left corner.
    move(area.x() + std::max(0, (area.width() - window.width()) / 2),
         area.y() + std::max(0, (area.height() - window.height()) / 2));
}

void CMainFrame::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The window manager has framed the window: its height is cut again with the real decorations.
    if (isVisible() && FrameMargins() != m_FittedDecorations) FitToWorkArea();
}

platform::LRESULT CMainFrame::onMessage(unsigned msg, platform::WPARAM wParam, platform::LPARAM) {
    // The exit command becomes a close request, which asks first.
    if (msg == WM_COMMAND && wParam == ID_APP_EXIT) close();
    return 0;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Ignored first, so that a No answer or an exception caught by the guard leaves the window
    // open; only Yes accepts the close.
    event->ignore();
    platform::runGuarded({"CMainFrame::OnClose", __FILE__, __LINE__}, [&] {
        int answer = ZqCUtil::ShowConfirmMessage(this, 44, platform::MB_YESNO | platform::MB_ICONQUESTION,
                                                 {m_KindNoun});
        if (answer == platform::IDYES) event->accept();
    });
}

void SubclassEditControl(QWidget* edit) {
    ZqCEditControlFilter::Install(edit);
}
