// Every read-only edit of every screen and dialog, in every mode: those the forms draw as text (the
// creditor on the loan screen, the applicable articles, the pension issuer, the confirmation list's
// columns) stand on the window's background without a frame and out of the Tab order; every other
// read-only edit keeps its frame.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <map>
#include <set>

#include "ShellTestSupport.h"
#include "platform/Form.h"
#include "views/framework/ZqCViewController.h"
#include "views/shell/ZqCDeductionApp.h"

namespace {

// By screen, the read-only edits drawn as text.
const std::map<int, std::set<int>> kDrawnAsText = {
    {101, {2420, 2421, 2422}},   // the creditor on the loan screen
    {138, {1181}},               // the earthquake insurance's applicable article
    {151, {1180}},               // the donation receipt's applicable article
    {479, {2644}},               // the donation-deduction certificate's applicable article
    {2441, {2804, 2803}},        // the national pension's issuer and issuing body
    {3041, {3150}},              // the mutual aid's issuer
    {155, {1007, 1171, 1011, 1013, 1172, 1017, 1019, 1021, 1023, 1025,     // the confirmation list's
           1173, 1010, 1174, 1175, 1016, 1018, 1020, 1022, 1024, 1026}},  // two columns
};

struct ReadOnlyEdit {
    QWidget* widget;
    int id;  // in the form that holds it
    bool framed;
};

// The read-only edits of the form and of the pages inside it.
std::vector<ReadOnlyEdit> readOnlyEdits(platform::Form& form) {
    std::vector<ReadOnlyEdit> edits;
    auto note = [&](QWidget* widget, bool readOnly, bool framed) {
        if (!readOnly) return;
        QWidget* holder = widget->parentWidget();
        while (holder && !qobject_cast<platform::Form*>(holder)) holder = holder->parentWidget();
        if (const int id = holder ? static_cast<platform::Form*>(holder)->idOf(widget) : 0)
            edits.push_back({widget, id, framed});
    };
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) note(edit, edit->isReadOnly(), edit->hasFrame());
    for (QPlainTextEdit* edit : form.findChildren<QPlainTextEdit*>())
        note(edit, edit->isReadOnly(), edit->frameShape() != QFrame::NoFrame);
    return edits;
}

// `drawnAsText` the ids of the form's edits that are text on the window.
void expectReadOnlyEdits(platform::Form& form, const std::set<int>& drawnAsText) {
    std::set<int> found;
    for (const ReadOnlyEdit& edit : readOnlyEdits(form)) {
        const bool text = drawnAsText.count(edit.id) > 0;
        EXPECT_EQ(edit.framed, !text) << edit.id;
        if (!text) continue;
        found.insert(edit.id);
        EXPECT_EQ(edit.widget->palette().color(QPalette::Base).alpha(), 0) << edit.id << ": the window shows through";
        EXPECT_FALSE(edit.widget->focusPolicy() & Qt::TabFocus) << edit.id;
    }
    EXPECT_EQ(found, drawnAsText);
}

class ReadOnlyFieldsTest : public shell_testing::ShellTest {};

TEST_F(ReadOnlyFieldsTest, EveryScreenOfEveryModeDrawsItsTextFieldsWithoutFrameOrTabStop) {
    std::set<int> seen;
    for (int mode = 0; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        ZqCDeductionApp app;
        ASSERT_TRUE(startApp(app, mode));
        for (int id : shell_testing::EveryScreenId()) {
            ZqCView* view = app.GetViewController()->GetView(id);
            if (!view || !seen.insert(id).second) continue;
            SCOPED_TRACE(id);
            const auto it = kDrawnAsText.find(id);
            expectReadOnlyEdits(*view, it == kDrawnAsText.end() ? std::set<int>{} : it->second);
        }
        app.ExitInstance();
        takeBoxes();
    }
    for (const auto& [id, fields] : kDrawnAsText) EXPECT_TRUE(seen.count(id)) << id;
}

TEST_F(ReadOnlyFieldsTest, EveryDialogKeepsTheFramesOfItsReadOnlyFields) {
    for (auto& dialog : shell_testing::EveryDialog()) {
        SCOPED_TRACE(dialog->metaObject()->className());
        expectReadOnlyEdits(*dialog, {});
    }
}

}  // namespace
