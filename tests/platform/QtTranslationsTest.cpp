// Qt's own texts in Japanese once the catalogue is installed, and English again (the program going on)
// when the catalogue is not there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDate>
#include <QLocale>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <memory>

#include "platform/QtTranslations.h"
#include "support/TestEnvironment.h"

using platform::QtTranslations;

namespace {

// Builds a fresh box on each call, so the text shows whichever translator is installed at that
// moment.
QString yesButtonText() {
    QMessageBox question;
    question.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return question.button(QMessageBox::Yes)->text();
}

// The caller owns the menu that createStandardContextMenu returns, hence the unique_ptr. Taking
// the section before a tab drops the shortcut Qt appends, leaving the label with its mnemonic,
// such as "コピー(&C)".
QStringList editMenuTexts() {
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

}  // namespace

TEST(QtTranslations, InstalledTheStandardTextsReadJapaneseAndWithoutTheCatalogueEnglish) {
    ASSERT_TRUE(QtTranslations::install()) << QtTranslations::catalogue();
    EXPECT_EQ(yesButtonText(), QString::fromUtf8("はい(&Y)"));
    // Dates and numbers as well, though the tests run in the C locale.
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat), QStringLiteral("2026/12/13"));
    EXPECT_EQ(QLocale().toString(1234567.5, 'f', 1), QStringLiteral("1,234,567.5"));
    EXPECT_EQ(editMenuTexts(),
              (QStringList{QString::fromUtf8("元に戻す(&U)"), QString::fromUtf8("やり直す(&R)"),
                           QString::fromUtf8("切り取り(&T)"), QString::fromUtf8("コピー(&C)"),
                           QString::fromUtf8("貼り付け(&P)"), QString::fromUtf8("削除"),
                           QString::fromUtf8("すべてを選択")}));

    testing_support::TempFolder empty;
    // An empty folder makes catalogue name a file that does not exist. install then fails, and the
    // Yes button reads "&Yes", so the earlier Japanese translator no longer applies.
    QtTranslations::setFolder(empty.path());
    EXPECT_EQ(QtTranslations::catalogue(), empty.path() / "qtbase_ja.qm");
    EXPECT_FALSE(QtTranslations::install());
    EXPECT_EQ(yesButtonText(), QStringLiteral("&Yes"));

    // An empty path brings back the default folder, from which install succeeds again.
    QtTranslations::setFolder({});
    ASSERT_TRUE(QtTranslations::install());
    EXPECT_EQ(yesButtonText(), QString::fromUtf8("はい(&Y)"));
}
