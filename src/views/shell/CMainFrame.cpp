#include "views/shell/CMainFrame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/Form.h"
#include "platform/MessageBox.h"
#include "platform/Windows.h"
#include "utility/ZqCUtil.h"
#include "views/shell/ZqCDeductionApp.h"
#include "views/shell/ZqCEditControlFilter.h"
#include "views/shell/ZqCView.h"

namespace {

QRect primaryWorkArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

CMainFrame::CMainFrame() {
    // A caption with the close box only: no sizing border, no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    // The right and bottom coordinates of the work area, not its width and height.
    // The borders are not known before the window is shown: the client area takes the whole size.
    QRect workArea = primaryWorkArea();
    move(0, 0);
    ResizeClient(workArea.right() + 1, workArea.bottom() + 1);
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
    return frameGeometry();
}

QMargins CMainFrame::FrameMargins() const {
    QRect window = frameGeometry();
    QRect client = geometry();
    return {client.left() - window.left(), client.top() - window.top(), window.right() - client.right(),
            window.bottom() - client.bottom()};
}

void CMainFrame::ResizeClient(int width, int height) {
    setFixedSize(std::max(0, width), std::max(0, height));
}

void CMainFrame::CenterWindow() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect desktop = screen->geometry();
    QRect window = WindowRect();
    move(desktop.x() + (desktop.width() - window.width()) / 2,
         desktop.y() + (desktop.height() - window.height()) / 2);
}

platform::LRESULT CMainFrame::onMessage(unsigned msg, platform::WPARAM wParam, platform::LPARAM) {
    // The exit command becomes a close request, which asks first.
    if (msg == WM_COMMAND && wParam == ID_APP_EXIT) close();
    return 0;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    event->ignore();
    platform::runGuarded({"CMainFrame::OnClose", __FILE__, __LINE__}, [&] {
        int answer = ZqCUtil::ShowConfirmMessage(this, 44, platform::MB_YESNO | platform::MB_ICONQUESTION,
                                                 {ZqCDeductionApp::GetKindNoun()});
        if (answer == platform::IDYES) event->accept();
    });
}

void SubclassEditControl(QWidget* edit) {
    ZqCEditControlFilter::Install(edit);
}
