// How a form answers the user's pointer and Enter, with clicks and the wheel delivered at a point of
// the window as the user's arrive: one click on a control that the scrolling part shows only in part
// acts on it and moves nothing, while a key, the program and the window coming back still scroll
// their control into view; the wheel over a list without the focus or over a tab row scrolls the page
// and changes no value; Enter presses a focused push button, and in a one-line edit or a list of a
// dialog its default button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/Cp932.h"
#include "platform/Dialog.h"
#include "platform/Form.h"
#include "platform/FormTesting.h"
#include "platform/WorkArea.h"
#include "support/PointerInput.h"

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::Dialog;
using platform::Form;
using platform::FormTesting;
using platform::ModalRunnerScript;
using testing_support::ClickAt;
using testing_support::WheelOver;

enum Id {
    kRadio = 4001,
    kRadioOther,
    kCheck,
    kButton,
    kEdit,
    kNote,
    kNoteReturn,
    kList,
    kEmptyList,
    kTabs,
    kHolder,
    kClose,
    kDone,
};

// What a user meets on a page: a radio pair, a check box, a button inside the scrolling part, an
// edit, two multi-line edits, two lists (one with nothing chosen) and a tab row.
std::vector<ControlRow> fieldRows() {
    using namespace platform;
    return {
        {kRadio, ControlKind::Radio, "非該当", 0, GroupStart},
        {kRadioOther, ControlKind::Radio, "該当", 0, SameLine},
        {kCheck, ControlKind::CheckBox, "終身"},
        {kButton, ControlKind::Button, "内訳の入力"},
        {0, ControlKind::Label, "氏名"},
        {kEdit, ControlKind::Edit, "", 20, SameLine},
        {kNote, ControlKind::MultiLineEdit, "", 40},
        {kNoteReturn, ControlKind::MultiLineEdit, "", 40, WantReturn},
        {kList, ControlKind::DropDownList, ""},
        {kEmptyList, ControlKind::DropDownList, "", 0, SameLine},
        {kTabs, ControlKind::TabBar},
    };
}

void addFiller(std::vector<ControlRow>& rows, int lines) {
    for (int i = 0; i < lines; ++i) rows.push_back({0, ControlKind::Label, "保険料等の内訳"});
}

void fill(Form& form) {
    for (const char* entry : {"", "国外扶養　無", "国外扶養　有"})
        form.insertItem(kList, -1, platform::Cp932::fromUtf8(entry).value());
    for (const char* entry : {"令和", "平成"})
        form.insertItem(kEmptyList, -1, platform::Cp932::fromUtf8(entry).value());
    form.setCurrentIndex(kList, 1);
    form.setCurrentIndex(kEmptyList, platform::NoSelection);
    form.addTab(kTabs, "1件目");
    form.addTab(kTabs, "2件目");
}

// The fields between lines of text, so that the part round them scrolls.
class FieldsForm : public Form {
  public:
    FieldsForm() {
        std::vector<ControlRow> rows;
        addFiller(rows, 12);
        for (const ControlRow& row : fieldRows()) rows.push_back(row);
        addFiller(rows, 30);
        build(rows);
        fill(*this);
    }
};

// A screen holding the fields on the page below its tab row, as a tab page stands in its screen.
class PageHolder : public Form {
  public:
    PageHolder() {
        std::vector<ControlRow> rows;
        addFiller(rows, 12);
        rows.push_back({kHolder, ControlKind::TabBar});
        addFiller(rows, 30);
        build(rows);
        addTab(kHolder, "支払状況①");
        page = new PageForm;
        // Whole, as the screens place their pages: only the screen scrolls.
        page->setMinimumSize(page->sizeHint());
        setTabPage(kHolder, page);
    }
    class PageForm : public Form {
      public:
        PageForm() {
            build(fieldRows());
            fill(*this);
        }
    };
    PageForm* page = nullptr;
};

// A dialog taller than the work area it is given, with its finishing buttons below the fields.
class FieldsDialog : public Dialog {
  public:
    FieldsDialog() : Dialog("保険料等の入力", nullptr) {
        std::vector<ControlRow> rows;
        addFiller(rows, 12);
        for (const ControlRow& row : fieldRows()) rows.push_back(row);
        addFiller(rows, 30);
        rows.push_back({kClose, ControlKind::Button, "閉じる"});
        rows.push_back({kDone, ControlKind::Button, "入力完了", 0, platform::SameLine});
        build(rows);
        fill(*this);
    }
};

QScrollArea* scrollOf(Form& form) {
    return form.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
}

// Scrolls `area` so that only the upper half of `control` shows, at the bottom of the part.
void showUpperHalf(QScrollArea* area, QWidget* control) {
    const int top = control->mapTo(area->widget(), QPoint(0, 0)).y();
    area->verticalScrollBar()->setValue(top + control->height() / 2 - area->viewport()->height());
}

// Scrolls `area` so that `control` stands in the middle of the part.
void showInMiddle(QScrollArea* area, QWidget* control) {
    const int top = control->mapTo(area->widget(), QPoint(0, 0)).y();
    area->verticalScrollBar()->setValue(top + control->height() / 2 - area->viewport()->height() / 2);
}

void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Where a user clicks a control that shows only its upper half: on its caption, inside what shows.
QPoint visiblePoint(const QWidget* control) {
    return QPoint(std::min(24, control->width() / 2), control->height() / 4);
}

// One click on each kind of control while it shows only in part: it acts at once and the page
// stays where the user saw it. `fields` holds the controls, `area` is the part that scrolls.
void expectOneClickActs(Form& fields, QScrollArea* area) {
    int pressed = 0;
    fields.onClicked(kButton, "OnBnClickedButton", [&] { ++pressed; });
    struct Case {
        int id;
        std::function<bool()> acted;
    };
    const Case cases[] = {
        {kRadio, [&] { return fields.radioValue(kRadio) == 0; }},
        {kCheck, [&] { return fields.isChecked(kCheck); }},
        {kButton, [&] { return pressed == 1; }},
        {kEdit, [&] { return fields.focusedId() == kEdit; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        QWidget* control = fields.control(c.id);
        showUpperHalf(area, control);
        const int scrolled = area->verticalScrollBar()->value();
        ASSERT_GT(scrolled, 0);
        ASSERT_FALSE(FormTesting::inView(control)) << "only in part";
        ClickAt(control, visiblePoint(control));
        EXPECT_TRUE(c.acted());
        EXPECT_EQ(fields.focusedId(), c.id);
        EXPECT_EQ(area->verticalScrollBar()->value(), scrolled) << "the page did not move under the pointer";
    }
    fields.onClicked(kButton, "OnBnClickedButton", [] {});
}

// Tab, the program and the window coming back still bring their control into view.
void expectKeysAndTheProgramReveal(Form& fields, QScrollArea* area) {
    showUpperHalf(area, fields.control(kEdit));
    ClickAt(fields.control(kButton), visiblePoint(fields.control(kButton)));
    ASSERT_EQ(fields.focusedId(), kButton);
    FormTesting::key(fields, Qt::Key_Tab);
    EXPECT_EQ(fields.focusedId(), kEdit);
    EXPECT_TRUE(FormTesting::inView(fields.control(kEdit))) << "Tab";

    showUpperHalf(area, fields.control(kCheck));
    fields.setFocusTo(kCheck);
    EXPECT_TRUE(FormTesting::inView(fields.control(kCheck))) << "a failed check";

    showUpperHalf(area, fields.control(kCheck));
    QWidget other;
    other.resize(100, 100);
    showActive(other);
    QWidget* window = fields.window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(fields.focusedId(), kCheck);
    EXPECT_TRUE(FormTesting::inView(fields.control(kCheck))) << "the window came back";
}

using PlaceCheck = std::function<void(Form& fields, QScrollArea* area)>;

// Runs `check` on the fields where a user meets them: on a scrolling screen, on a tab page inside
// one, and in a dialog taller than its work area; each is the active window.
void inEveryPlace(const PlaceCheck& check) {
    {
        SCOPED_TRACE("screen");
        FieldsForm form;
        form.resize(420, 300);
        showActive(form);
        check(form, scrollOf(form));
    }
    {
        SCOPED_TRACE("tab page");
        PageHolder screen;
        screen.resize(420, 300);
        showActive(screen);
        check(*screen.page, scrollOf(screen));
    }
    SCOPED_TRACE("dialog");
    platform::WorkArea::setForTesting(QRect(0, 0, 640, 360), QMargins(4, 28, 4, 4));
    FieldsDialog dialog;
    ModalRunnerScript::start({[&](Dialog& d) {
        if (QTest::qWaitForWindowActive(d.window()))
            check(d, scrollOf(d));
        else
            ADD_FAILURE() << "the dialog did not become active";
        d.endDialog(1);
    }});
    EXPECT_EQ(dialog.doModal(), 1);
    ModalRunnerScript::stop();
    platform::WorkArea::setForTesting({});
}

TEST(FormInputTest, OneClickActsOnAControlShownInPartWhileTabAndTheProgramStillReveal) {
    inEveryPlace([](Form& fields, QScrollArea* area) {
        expectOneClickActs(fields, area);
        expectKeysAndTheProgramReveal(fields, area);
    });
}

// The wheel, both ways, over each list and the tab row of `fields`: no value changes and the part
// round them scrolls; a list the user has put the focus in keeps the wheel.
void expectTheWheelScrollsAndChangesNothing(Form& fields, QScrollArea* area) {
    struct Case {
        int id;
        int notches;
    };
    const Case cases[] = {{kList, -1},     {kList, 1},  {kEmptyList, -1},
                          {kEmptyList, 1}, {kTabs, -1}, {kTabs, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " by " << c.notches);
        QWidget* control = fields.control(c.id);
        showInMiddle(area, control);
        const int scrolled = area->verticalScrollBar()->value();
        WheelOver(control, c.notches);
        EXPECT_EQ(fields.currentIndex(kList), 1);
        EXPECT_EQ(fields.currentIndex(kEmptyList), platform::NoSelection);
        EXPECT_EQ(fields.currentTab(kTabs), 0);
        if (c.notches < 0)
            EXPECT_GT(area->verticalScrollBar()->value(), scrolled) << "the page scrolls down";
        else
            EXPECT_LT(area->verticalScrollBar()->value(), scrolled) << "the page scrolls up";
    }
    // A list that has the focus from the program (a failed check) or from Tab is not one the user
    // chose either.
    auto* list = fields.controlAs<QComboBox>(kList);
    showInMiddle(area, list);
    fields.setFocusTo(kList);
    WheelOver(list, -1);
    fields.setFocusTo(kNoteReturn);
    FormTesting::key(fields, Qt::Key_Tab);
    ASSERT_EQ(fields.focusedId(), kList);
    WheelOver(list, -1);
    EXPECT_EQ(fields.currentIndex(kList), 1);
    // The list the user has clicked takes the wheel.
    showInMiddle(area, list);
    ClickAt(list, list->rect().center());
    list->hidePopup();
    ASSERT_EQ(fields.focusedId(), kList);
    const int scrolled = area->verticalScrollBar()->value();
    WheelOver(list, -1);
    EXPECT_EQ(fields.currentIndex(kList), 2) << "the user's own list";
    EXPECT_EQ(area->verticalScrollBar()->value(), scrolled);
}

TEST(FormInputTest, TheWheelScrollsThePageAndChangesNoListOrTab) {
    inEveryPlace(expectTheWheelScrollsAndChangesNothing);
}

// A screen or a dialog whose first field is a list gives it the focus as it opens: the user never
// chose that list, and the wheel changes it no more than any other.
TEST(FormInputTest, TheListFocusedAsTheFormOpensDoesNotTakeTheWheel) {
    Form form;
    form.build({{kList, ControlKind::DropDownList, ""}, {kEdit, ControlKind::Edit, "", 10}});
    for (const char* era : {"令和", "平成"})
        form.insertItem(kList, -1, platform::Cp932::fromUtf8(era).value());
    showActive(form);
    // As the window gives its first field the focus when it becomes active.
    form.control(kList)->setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_EQ(form.focusedId(), kList);
    for (int notches : {-1, 1, -1}) WheelOver(form.control(kList), notches);
    form.focusFirst();  // as a dialog does when it comes up
    for (int notches : {-1, 1, -1}) WheelOver(form.control(kList), notches);
    EXPECT_EQ(form.currentIndex(kList), 0);
}

TEST(FormInputTest, TheWheelChangesNothingWhereNothingScrolls) {
    FieldsForm form;
    form.resize(form.sizeHint());
    showActive(form);
    ASSERT_EQ(scrollOf(form)->verticalScrollBar()->maximum(), 0);
    for (int id : {kList, kEmptyList, kTabs}) {
        for (int notches : {-1, 1}) WheelOver(form.control(id), notches);
    }
    EXPECT_EQ(form.currentIndex(kList), 1);
    EXPECT_EQ(form.currentIndex(kEmptyList), platform::NoSelection);
    EXPECT_EQ(form.currentTab(kTabs), 0);
}

}  // namespace

// Enter on each kind of control of a form that has no default button, as a screen has none: only a
// focused push button is pressed, and a multi-line edit keeps its own rule.
TEST(FormInputTest, EnterPressesAFocusedButtonAndNothingElseOnAScreen) {
    FieldsForm form;
    form.resize(form.sizeHint());
    showActive(form);
    int pressed = 0;
    form.onClicked(kButton, "OnBnClickedButton", [&] { ++pressed; });
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        form.setFocusTo(kButton);
        FormTesting::key(form, key);
        EXPECT_EQ(pressed, 1);
        pressed = 0;
        for (int id : {kRadio, kCheck, kEdit, kList, kEmptyList, kTabs, kNote}) {
            form.setFocusTo(id);
            FormTesting::key(form, key);
            EXPECT_EQ(form.focusedId(), id);
        }
        EXPECT_EQ(pressed, 0);
        EXPECT_EQ(form.radioValue(kRadio), platform::NoSelection);
        EXPECT_FALSE(form.isChecked(kCheck));
        EXPECT_EQ(form.currentIndex(kList), 1);
        EXPECT_EQ(form.text(kNote), "");
    }
    form.setFocusTo(kNoteReturn);
    FormTesting::key(form, Qt::Key_Return);
    EXPECT_EQ(form.text(kNoteReturn), "\r\n") << "a line break where the edit asks for Return";
    // A screen's key hook sees Enter first, and what it takes goes no further.
    form.setKeyHook(
        [](int key, Qt::KeyboardModifiers, int id) { return key == Qt::Key_Return && id == kButton; });
    form.setFocusTo(kButton);
    FormTesting::key(form, Qt::Key_Return);
    EXPECT_EQ(pressed, 0);
    FormTesting::key(form, Qt::Key_Enter);
    EXPECT_EQ(pressed, 1);
}

// In a dialog with a default button, Enter in a one-line edit or a list presses that button; a
// focused push button is pressed itself; other controls and multi-line edits keep their rules.
class FormInputDialogTest : public testing::Test {
  protected:
    void TearDown() override { ModalRunnerScript::stop(); }
};

TEST_F(FormInputDialogTest, EnterInAnEditOrListOfADialogPressesItsDefaultButton) {
    FieldsDialog dialog;
    dialog.setDefaultButton(kDone);
    std::vector<int> pressed;
    for (int id : {kDone, kClose, kButton})
        dialog.onClicked(id, "OnBnClicked", [&pressed, id] { pressed.push_back(id); });
    struct Case {
        int focus;
        int key;
        std::vector<int> pressed;
    };
    const Case cases[] = {
        {kEdit, Qt::Key_Return, {kDone}},     {kEdit, Qt::Key_Enter, {kDone}},
        {kList, Qt::Key_Return, {kDone}},     {kEmptyList, Qt::Key_Enter, {kDone}},
        {kButton, Qt::Key_Return, {kButton}}, {kClose, Qt::Key_Enter, {kClose}},
        {kDone, Qt::Key_Return, {kDone}},     {kRadio, Qt::Key_Return, {}},
        {kCheck, Qt::Key_Return, {}},         {kTabs, Qt::Key_Return, {}},
        {kNote, Qt::Key_Return, {}},          {kNoteReturn, Qt::Key_Return, {}},
    };
    ModalRunnerScript::start({[&](Dialog& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.window()));
        EXPECT_TRUE(d.controlAs<QPushButton>(kDone)->isDefault()) << "drawn as the default";
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.focus << " " << c.key);
            pressed.clear();
            d.setFocusTo(c.focus);
            FormTesting::key(d, c.key);
            EXPECT_EQ(pressed, c.pressed);
        }
        EXPECT_EQ(d.text(kNoteReturn), "\r\n");
        // A default button that cannot be pressed now is not.
        pressed.clear();
        for (auto hide : {std::function<void(bool)>([&](bool off) { d.setEnabled(kDone, !off); }),
                          std::function<void(bool)>([&](bool off) { d.setShown(kDone, !off); })}) {
            hide(true);
            d.setFocusTo(kEdit);
            FormTesting::key(d, Qt::Key_Return);
            hide(false);
        }
        EXPECT_TRUE(pressed.empty());
        EXPECT_TRUE(d.isRunning());
        d.setDefaultButton(0);
        EXPECT_FALSE(d.controlAs<QPushButton>(kDone)->isDefault());
        d.setFocusTo(kEdit);
        FormTesting::key(d, Qt::Key_Return);
        EXPECT_TRUE(pressed.empty()) << "no default button any more";
        d.endDialog(1);
    }});
    EXPECT_EQ(dialog.doModal(), 1);
}
