#include "platform/MessageBox.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/Cp932.h"
#include "platform/Windows.h"

namespace platform {
namespace {

std::mutex g_mutex;
bool g_scriptActive = false;
std::deque<int> g_answers;
std::vector<MessageBoxRecord> g_shown;
std::function<void(const MessageBoxRecord&)> g_onShown;

std::optional<int> scriptedAnswer(QWidget* owner, const std::string& text, const std::string& title,
                                  unsigned style) {
    int answer = (style & 0xF) == MB_YESNO ? IDNO : IDOK;
    MessageBoxRecord record;
    std::function<void(const MessageBoxRecord&)> hook;
    {
        std::lock_guard lock(g_mutex);
        if (!g_scriptActive) return std::nullopt;
        QWidget* main = Windows::mainWindow();
        record = {owner, text, title, style, Windows::isUiThread(), !main || main->isEnabled()};
        g_shown.push_back(record);
        if (!g_answers.empty()) {
            answer = g_answers.front();
            g_answers.pop_front();
        }
        hook = g_onShown;
    }
    // Outside the lock: the hook may show boxes of its own.
    if (hook) hook(record);
    return answer;
}

QMessageBox::Icon iconOf(unsigned style) {
    switch (style & 0xF0) {
        case MB_ICONERROR: return QMessageBox::Critical;
        case MB_ICONQUESTION: return QMessageBox::Question;
        case MB_ICONWARNING: return QMessageBox::Warning;
        case MB_ICONINFORMATION: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

// A window manager writes the title in a bold font beside the window's icon and three boxes, each
// about as wide as the title bar is high (a line and a half), and keeps as much room again round the
// title; Qt leaves room for less, and a short message's box cut the title.
void keepTitleWhole(QMessageBox& box) {
    constexpr int kTitleBarSquares = 4 + 2;
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int square = metrics.height() * 3 / 2;
    const int width = metrics.horizontalAdvance(box.windowTitle()) + kTitleBarSquares * square;
    // Across the first row, where it adds no height.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0, 1,
                      grid->columnCount());
}

int showOnUiThread(QWidget* owner, const std::string& text, const std::string& title, unsigned style) {
    if (auto answer = scriptedAnswer(owner, text, title, style)) return *answer;
    QMessageBox box(iconOf(style), Cp932::toQString(title), Cp932::toQString(text), QMessageBox::NoButton,
                    Windows::isWindow(owner) ? owner : nullptr);
    keepTitleWhole(box);
    if ((style & 0xF) == MB_YESNO) {
        box.addButton(QString::fromUtf8("はい"), QMessageBox::YesRole);
        QAbstractButton* no = box.addButton(QString::fromUtf8("いいえ"), QMessageBox::NoRole);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == no ? IDNO : IDYES;
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    return IDOK;
}

}  // namespace

int messageBox(QWidget* owner, const std::string& text, const std::string& title, unsigned style) {
    int result = IDOK;
    Windows::runOnUiThread([&] { result = showOnUiThread(owner, text, title, style); });
    return result;
}

void MessageBoxScript::start(std::vector<int> answers) {
    std::lock_guard lock(g_mutex);
    g_scriptActive = true;
    g_answers.assign(answers.begin(), answers.end());
    g_shown.clear();
}

void MessageBoxScript::stop() {
    std::lock_guard lock(g_mutex);
    g_scriptActive = false;
    g_answers.clear();
    g_onShown = nullptr;
}

bool MessageBoxScript::active() {
    std::lock_guard lock(g_mutex);
    return g_scriptActive;
}

std::vector<MessageBoxRecord> MessageBoxScript::shown() {
    std::lock_guard lock(g_mutex);
    return g_shown;
}

void MessageBoxScript::onShown(std::function<void(const MessageBoxRecord&)> hook) {
    std::lock_guard lock(g_mutex);
    g_onShown = std::move(hook);
}

}  // namespace platform
