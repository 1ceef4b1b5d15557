/*
 * Runs a form as a modal dialog. The constructor puts the form, without margins, into a
 * DialogWindow whose parent is the owner's top-level window. ModalRunner::run resets the dialog's
 * state, calls onInitDialog under the handler guard, then fits and shows the window and spins a
 * local event loop until endDialog quits it. Escape and the close box come back through
 * cancelByUser, which reaches onCancel only while the dialog runs. A process-wide script can hand
 * each started dialog a driver, and it counts the dialogs run.
 */
#include "platform/Dialog.h"

#include <QEventLoop>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <deque>
#include <optional>

#include "platform/DialogWindow.h"

namespace platform {
namespace {

struct Script {
    bool active = false;
    std::deque<ModalRunnerScript::Driver> drivers;
    int run = 0;
};

Script& script() {
    static Script instance;
    return instance;
}

}  // namespace

struct Dialog::Impl {
    QWidget* owner = nullptr;
    // Becomes null if the window is destroyed elsewhere, as happens with the owner window that
    // parents it; run checks it before each use.
    QPointer<DialogWindow> window;
    QEventLoop* loop = nullptr;
    bool running = false;
    bool ended = false;
    int result = IDCANCEL;
};

Dialog::Dialog(const char* title, QWidget* owner) : Form(nullptr), m_impl(std::make_unique<Impl>()) {
    m_impl->owner = owner;
    m_impl->window = new DialogWindow(*this, owner ? owner->window() : nullptr);
    m_impl->window->setWindowTitle(QString::fromUtf8(title));
    auto* layout = new QVBoxLayout(m_impl->window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
}

Dialog::~Dialog() {
    // This form stands in the window: take it out before the window goes, which deletes its children.
    setParent(nullptr);
    delete m_impl->window.data();
}

int Dialog::doModal() {
    return ModalRunner::run(*this);
}

// When called before the loop exists, for instance from onInitDialog, this only records the end,
// and run then never shows the window.
void Dialog::endDialog(int result) {
    m_impl->result = result;
    m_impl->ended = true;
    if (m_impl->loop) m_impl->loop->quit();
}

bool Dialog::isRunning() const {
    return m_impl->running && !m_impl->ended;
}

QWidget* Dialog::owner() const {
    return m_impl->owner;
}

QDialog* Dialog::window() const {
    return m_impl->window;
}

void Dialog::dropSystemMenu() {
    m_impl->window->dropSystemMenu();
}

bool Dialog::onEscapeKey() {
    cancelByUser();
    return true;
}

void Dialog::cancelByUser() {
    // isRunning is false once the dialog has ended, so Escape after endDialog does not call
    // onCancel a second time.
    if (isRunning()) runGuarded(HandlerSite{"OnCancel", __FILE__, __LINE__}, [this] { onCancel(); });
}

int ModalRunner::run(Dialog& dialog) {
    Dialog::Impl& m = *dialog.m_impl;
    // Reset on every run, so one dialog object can be run again.
    m.running = true;
    m.ended = false;
    m.result = IDCANCEL;
    if (script().active) ++script().run;

    bool focusFirst = true;
    runGuarded(HandlerSite{"OnInitDialog", __FILE__, __LINE__}, [&] { focusFirst = dialog.onInitDialog(); });
    if (!m.ended && m.window) {
        DialogWindow* window = m.window;
        window->setWindowModality(Qt::ApplicationModal);
        // Sized to the content as onInitDialog left it, then kept where the work area shows it.
        window->fitToWorkArea();
        window->show();
        window->fitToWorkArea();
        if (focusFirst) dialog.focusFirst();

        QEventLoop loop;
        m.loop = &loop;
        if (script().active && !script().drivers.empty()) {
            // The driver acts once the loop runs, as a user would after the dialog has come up.
            ModalRunnerScript::Driver driver = std::move(script().drivers.front());
            script().drivers.pop_front();
            // The loop is the timer's context, so the driver never fires after the loop is gone;
            // the driver's exceptions stop here rather than inside the event loop.
            QTimer::singleShot(0, &loop, [&dialog, driver = std::move(driver)] {
                try {
                    driver(dialog);
                } catch (...) {
                }
            });
        }
        if (!m.ended) loop.exec(QEventLoop::DialogExec);
        // Cleared before the local loop goes out of scope, so a later endDialog does not quit a
        // destroyed loop.
        m.loop = nullptr;
        if (m.window) m.window->hide();
    }
    m.running = false;
    return m.result;
}

void ModalRunnerScript::start(std::vector<Driver> drivers) {
    script() = Script{true, std::deque<Driver>(drivers.begin(), drivers.end()), 0};
}

// The count is kept, so dialogsRun still answers after the script stops.
void ModalRunnerScript::stop() {
    script().active = false;
    script().drivers.clear();
}

int ModalRunnerScript::dialogsRun() {
    return script().run;
}

}  // namespace platform
