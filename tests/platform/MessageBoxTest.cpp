// A box shown for real (no script) is at least as wide as its whole title as a window manager
// writes it: in a bold title font, beside the window's icon and its boxes in the title bar.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/Cp932.h"
#include "platform/MessageBox.h"

namespace {

std::string mb(const char* utf8) {
    return platform::Cp932::fromUtf8(utf8).value();
}

// Shows a box for real and gives the size it came up with.
QSize shownSize(const std::string& text, const std::string& title, unsigned style) {
    QSize size;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        size = box->size();
        box->buttons().front()->click();
    });
    platform::messageBox(nullptr, text, title, style);
    return size;
}

TEST(MessageBox, IsAtLeastAsWideAsItsWholeTitleInTheTitleBar) {
    const char* title = "Sorvanta - メッセージ表示：SD00C030";
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The title, and the window's icon and three boxes, each as wide as a title bar of a line and a
    // half is high.
    const int titleBar = metrics.horizontalAdvance(QString::fromUtf8(title)) + 4 * metrics.height() * 3 / 2;
    for (unsigned style : {platform::MB_OK | platform::MB_ICONERROR, platform::MB_YESNO | platform::MB_ICONQUESTION}) {
        const QSize size = shownSize(mb("未入力です。"), mb(title), style);
        EXPECT_GE(size.width(), titleBar) << style;
        EXPECT_LT(size.height(), 2 * titleBar) << "the message itself still takes no more room than it needs";
    }
    // A long message keeps the width Qt gives it.
    const std::string longText(600, 'x');
    EXPECT_GE(shownSize(longText, mb(title), platform::MB_OK).width(), 500);
}

}  // namespace
