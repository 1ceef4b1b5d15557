/*
 * Builds a Qt widget form from a table of ControlRow entries and exposes each control through an
 * integer id; text crosses this interface as CP932 and captions as UTF-8. build() splits the
 * table: the rows before a trailing run of button lines go into a scrolling content area, and that
 * run goes into a footer that stays in view. Impl keeps each control's widget, layout frame, radio
 * group and error mark, and byId maps ids to table positions. Form filters the events of its
 * focusable controls, applying its own rules for Tab, Enter, Escape and arrows. It fires
 * registered handlers through runGuarded, and stops once the destructor sets dying.
 */
#include "platform/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "platform/FormInput.h"
#include "platform/LineEditFilter.h"
#include "platform/MultiLineEdit.h"
#include "platform/NumberLineEdit.h"

namespace platform {
namespace {

// A function-local static, so the guard exists on first use whatever the static initialisation
// order; setHandlerGuard replaces it for every form at once.
HandlerGuard& installedGuard() {
    static HandlerGuard guard;
    return guard;
}

constexpr int kMargin = 12;
constexpr int kSpacing = 6;
constexpr int kMinEditWidth = 80;
constexpr int kMaxEditWidth = 480;
constexpr int kDefaultEditWidth = 200;
constexpr int kMinButtonWidth = 80;
constexpr int kMinListWidth = 120;
constexpr int kMultiLineWidth = 480;
constexpr int kMultiLineRows = 4;
constexpr int kReportRows = 8;
// The colour behind marked controls, used both by applyMark and by MarkedListFace.
const QColor kErrorColour(255, 255, 0);

QFont japaneseFont() {
    QFont font = QApplication::font();
    // Qt tries the families in order; the application font's own family comes last as the final
    // fallback.
    font.setFamilies({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP"),
                      QStringLiteral("IPAexGothic"), QStringLiteral("IPAGothic"), font.family()});
    return font;
}

// A cell of a report list that its column shows cut short shows its whole text as a tooltip.
class WholeTextTooltip : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        // Any other help event, or a missing event or view, keeps the base delegate's handling.
        if (!event || !view || event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem item = option;
        // initStyleOption fills in the cell's text and font from the model, which the option
        // passed in does not carry.
        initStyleOption(&item, index);
        if (isCut(item, view))
            QToolTip::showText(event->globalPos(), item.text, view->viewport(), option.rect);
        else
            QToolTip::hideText();
        // Returning true even when the tooltip is hidden claims the event, so an uncut cell shows
        // no tooltip at all.
        return true;
    }

  private:
    // As the style draws a cell: its text area less a margin on each side.
    static bool isCut(const QStyleOptionViewItem& item, const QWidget* view) {
        const QStyle* style = view->style();
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
        // The margin is PM_FocusFrameHMargin plus one pixel on each side. Example: a metric of 2
        // gives a margin of 3, so a 100-pixel area leaves 94 pixels, and text 95 pixels wide
        // counts as cut.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        return item.fontMetrics.horizontalAdvance(item.text) > area.width() - 2 * margin;
    }
};

// Kinds that return false get no focus policy and no event filter in add, and tabStops skips them.
bool takesFocus(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
        case ControlKind::GroupBox:
        case ControlKind::BottomMarker:
        case ControlKind::ProgressBar:
            return false;
        default:
            return true;
    }
}

int editWidth(const QWidget* edit, int limit) {
    // A limit of zero or less means no limit, so a fixed default width is used.
    if (limit <= 0) return kDefaultEditWidth;
    // Example: an average character width of 7 and a limit of 10 give 70 + 12 = 82, which lies
    // within 80..480; a limit of 100 gives 712, which is clamped to 480.
    const int chars = edit->fontMetrics().averageCharWidth() * limit + 2 * kSpacing;
    return std::clamp(chars, kMinEditWidth, kMaxEditWidth);
}

QString toQt(const std::string& cp932) {
    return Cp932::toQString(cp932);
}
std::string toCp932(const QString& text) {
    // Text with no CP932 form comes back as an empty string, never as part of the text.
    return Cp932::fromQString(text).value_or(std::string());
}

// A marked drop-down list is drawn as usual, then the field that shows its choice is filled with the
// error colour under the choice: a style's own face would shade the colour, and a style sheet would
// change the list's size and colour its open list as well.
class MarkedListFace : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* list = qobject_cast<QComboBox*>(watched);
        if (!list || event->type() != QEvent::Paint) return false;
        // The list first paints itself as usual through its own event handler; the fill and the
        // label are then drawn over that.
        static_cast<QObject*>(list)->event(event);
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.frame = list->hasFrame();
        // The option carries only what the label needs: the current text, its icon and the icon
        // size.
        option.currentText = list->currentText();
        option.currentIcon = list->itemIcon(list->currentIndex());
        option.iconSize = list->iconSize();
        QStylePainter painter(list);
        // Only the edit-field rectangle is filled, so the frame and the arrow keep the style's
        // colours.
        painter.fillRect(list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list),
                         kErrorColour);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        // Returning true stops the list's own paint from running a second time over the fill.
        return true;
    }
};

// The scrolling part of a form asks for the whole of its content, so that a window with room for
// it shows no scroll bar, and takes less only when the window has no more room.
class ContentScroll : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        // Without a content widget, the scroll area's own hint is used.
        return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The content's layout changed: the form around it must ask again.
        if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

// Where the rows that stay in view start: the last lines of the table, as long as each holds a
// button and nothing but buttons and captions (the bottom marker goes with them). -1 when the
// table does not end in buttons.
int firstFooterRow(const std::vector<ControlRow>& rows) {
    // Walks the table backwards one visual line at a time. A line runs from a row without SameLine
    // up to the row before the next such row.
    int first = -1;
    bool hasButtons = false;
    for (int end = static_cast<int>(rows.size()); end > 0;) {
        int start = end - 1;
        while (start > 0 && (rows[static_cast<std::size_t>(start)].flags & SameLine)) --start;
        bool buttons = false, markerOnly = true, others = false;
        for (int i = start; i < end; ++i) {
            const ControlKind kind = rows[static_cast<std::size_t>(i)].kind;
            buttons = buttons || kind == ControlKind::Button;
            markerOnly = markerOnly && kind == ControlKind::BottomMarker;
            others = others || (kind != ControlKind::Button && kind != ControlKind::Label &&
                                kind != ControlKind::BottomMarker);
        }
        // The walk stops at the first line that holds any other kind, or that holds captions but
        // no button; a line with nothing but the marker passes. Example: rows Edit, Button,
        // Button|SameLine form the lines {Edit} and {Button, Button}, so the result is 1.
        if (others || (!buttons && !markerOnly)) break;
        hasButtons = hasButtons || buttons;
        first = start;
        end = start;
    }
    // A tail of captions and markers with no button at all does not make a footer.
    return hasButtons ? first : -1;
}

// Lays a widget that may not have been shown yet out at its full size, so that positions inside it
// can be read.
void layOutHidden(QWidget* widget, QLayout* layout) {
    widget->ensurePolished();
    const QSize hint = widget->sizeHint();
    // The widget only ever grows here, so one already laid out larger keeps its size.
    if (widget->height() < hint.height())
        widget->resize(std::max(widget->width(), hint.width()), hint.height());
    // activate() applies the layout at once instead of waiting for the event loop's LayoutRequest.
    layout->activate();
}

// A registered callback, together with the name, file and line that the guard receives as its
// HandlerSite.
struct Handler {
    std::string name;
    std::string file;
    int line = 0;
    std::function<void()> body;
};

}  // namespace

void setHandlerGuard(HandlerGuard guard) {
    installedGuard() = std::move(guard);
}

void runGuarded(const HandlerSite& site, const std::function<void()>& body) {
    // Nothing may cross Qt's event loop: whatever the guard lets through is dropped here.
    try {
        // Without an installed guard the body runs directly; an exception from it is still
        // swallowed below.
        if (const HandlerGuard& guard = installedGuard()) {
            guard(site, body);
        } else {
            body();
        }
    } catch (...) {
    }
}

// Form's private state: the built controls in table order, lookup by id, radio groups, handler
// maps, and the layouts that rows are currently added to.
struct Form::Impl {
    struct Control {
        int id = 0;
        ControlKind kind = ControlKind::Label;
        unsigned flags = 0;
        QWidget* widget = nullptr;  // the control itself
        QWidget* frame = nullptr;   // what stands in the layout and is shown or hidden
        int group = -1;             // radio group index
        // The row's requested width; setColumns treats zero or less as leave to the columns when
        // it sets the list's minimum width.
        int width = 0;
        // Kept apart from isVisible, which stays false for every control until the window is
        // shown.
        bool shown = true;
        // Whether the error colour is applied; setErrorMark skips any call that would not change
        // it.
        bool marked = false;
        // Set only for the single-line edit kinds; setLimit and limit consult it before trying
        // MultiLineEdit.
        LineEditFilter* lineFilter = nullptr;
        QWidget* page = nullptr;          // tab bars: the shared page
        QVBoxLayout* pageSlot = nullptr;  // tab bars: where the page stands
    };
    struct MessageHandler {
        std::string name;
        std::string file;
        int line = 0;
        std::function<LRESULT(WPARAM, LPARAM)> body;
    };

    Form* form = nullptr;
    QScrollArea* scroll = nullptr;
    QWidget* content = nullptr;
    QVBoxLayout* contentRows = nullptr;
    MarkedListFace* listFace = nullptr;
    // The finishing buttons, below the scrolling part and always in view.
    QWidget* footer = nullptr;
    QVBoxLayout* footerRows = nullptr;
    // Where rows go while the table is built: the content, then the footer.
    QWidget* host = nullptr;
    QVBoxLayout* rows = nullptr;
    QHBoxLayout* line = nullptr;
    bool lineFilled = false;  // a control of the line takes its whole width
    std::vector<Control> controls;
    // Maps an id to its index in controls. Rows with id 0 are never entered, so find(0) always
    // fails.
    std::map<int, std::size_t> byId;
    // Each radio group as the controls indices of its buttons, in table order; Control::group
    // indexes into this.
    std::vector<std::vector<std::size_t>> groups;
    // One handler per id and event; registering again for the same id replaces the earlier
    // handler.
    std::map<int, Handler> clicked, selChange, focusIn, focusOut, tabChange;
    std::map<unsigned, MessageHandler> messages;
    KeyHook keyHook;
    Handler keyHookSite;
    // Id of the button that Enter presses; 0 means none, since find(0) finds nothing.
    int defaultButton = 0;
    // Set around setFocusTo, so that the program's own focus moves fire no focus handlers.
    bool programFocus = false;
    // Set by the destructor. Once it is true, fire, onMessage, handleKey and eventFilter run no
    // handlers.
    bool dying = false;

    Control* find(int id) {
        auto it = byId.find(id);
        // A pointer into controls. controls grows only in add, so pointers stay valid once build
        // has finished.
        return it == byId.end() ? nullptr : &controls[it->second];
    }
    const Control* find(int id) const { return const_cast<Impl*>(this)->find(id); }
    template <class T>
    T* as(int id) const {
        const Control* c = find(id);
        return c ? qobject_cast<T*>(c->widget) : nullptr;
    }
    int indexOf(const QObject* object) const {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const QWidget* w = controls[i].widget;
            // A child widget inside a control, such as a combo box's own line edit, maps to that
            // control; the first match in table order wins.
            if (object == w ||
                (object->isWidgetType() && w->isAncestorOf(static_cast<const QWidget*>(object))))
                return static_cast<int>(i);
        }
        return -1;
    }

    void fire(const std::map<int, Handler>& handlers, int id) {
        if (dying) return;
        auto it = handlers.find(id);
        if (it == handlers.end()) return;
        const Handler& h = it->second;
        // The site borrows the stored name and file strings for the length of the call.
        runGuarded(HandlerSite{h.name.c_str(), h.file.c_str(), h.line}, h.body);
    }

    // Building ------------------------------------------------------------------------------------
    void add(const ControlRow& row);
    QWidget* make(const ControlRow& row, Control& control);
    enum class Fill { Natural, Line };
    void place(const ControlRow& row, QWidget* frame, int stretch, Fill fill = Fill::Natural);
    void finishLine() {
        // A line that no control fills gets trailing stretch, so its controls stay left-aligned at
        // their natural widths.
        if (line && !lineFilled) line->addStretch(1);
        line = nullptr;
        lineFilled = false;
    }
    void connectSignals(std::size_t index);

    // Radios ----------------------------------------------------------------------------------------
    void checkOnly(int group, int member) {
        // member is a position within the group; a position outside it, such as -1, unchecks every
        // button.
        const auto& ids = groups[static_cast<std::size_t>(group)];
        for (std::size_t i = 0; i < ids.size(); ++i)
            qobject_cast<QAbstractButton*>(controls[ids[i]].widget)
                ->setChecked(static_cast<int>(i) == member);
    }
    int memberOf(std::size_t index) const {
        const auto& ids = groups[static_cast<std::size_t>(controls[index].group)];
        // The button's position within its group, counted the same way as checkOnly and radioValue
        // count.
        return static_cast<int>(std::find(ids.begin(), ids.end(), index) - ids.begin());
    }
    // A hidden or disabled control, including one disabled through its frame, is skipped by Tab,
    // the arrows and Enter.
    bool reachable(const Control& c) const { return c.shown && c.widget->isEnabled(); }
    void moveInGroup(std::size_t index, bool backwards);

    // Keys and focus ------------------------------------------------------------------------------
    struct Stop {
        std::size_t index;  // table position (a radio group's first button)
        QWidget* target;
    };
    std::vector<Stop> tabStops() const;
    bool handleKey(std::size_t index, QKeyEvent& event);
    void giveFocus(QWidget* target, Qt::FocusReason reason) {
        target->setFocus(reason);
        // A control that has the focus already takes no focus event.
        FormInput::reveal(target);
    }
    // The default button, when Enter can press it now.
    QAbstractButton* pressableDefault() const {
        const Control* c = find(defaultButton);
        return c && reachable(*c) ? qobject_cast<QAbstractButton*>(c->widget) : nullptr;
    }

    static void showFrame(Control& c) {
        c.frame->setVisible(c.shown);
        // A layout whose widget is not shown yet does not notice by itself.
        if (QLayout* layout = c.frame->parentWidget()->layout()) layout->invalidate();
    }

    // Error colour ----------------------------------------------------------------------------------
    // Only colours change, never a size: the fields' inside (edits, multi-line edits, lists) in the base
    // colour, any other control's background, a drop-down list's face as MarkedListFace draws it.
    void applyMark(Control& c) {
        if (auto* list = qobject_cast<QComboBox*>(c.widget)) {
            // One shared MarkedListFace paints every marked list; removing the filter brings back
            // normal painting.
            if (c.marked)
                list->installEventFilter(listFace);
            else
                list->removeEventFilter(listFace);
            // update() schedules a repaint, so the change shows without waiting for other events.
            list->update();
            return;
        }
        // QAbstractScrollArea covers the multi-line edit and the report list, whose inside is
        // drawn in the Base role.
        const bool field = qobject_cast<QLineEdit*>(c.widget) || qobject_cast<QAbstractScrollArea*>(c.widget);
        // Each call starts again from restingPalette, so unmarking restores exactly the unmarked
        // colours.
        QPalette palette = restingPalette(c);
        if (c.marked) palette.setColor(field ? QPalette::Base : c.widget->backgroundRole(), kErrorColour);
        // A label or button paints its background role only with autofill on, so autofill is on
        // while the control is marked and off again afterwards.
        if (!field) c.widget->setAutoFillBackground(c.marked);
        c.widget->setPalette(palette);
    }
    // The window's colours; a borderless field's inside is the window's background.
    static QPalette restingPalette(const Control& c) {
        QPalette palette;
        if (c.flags & NoBorder) palette.setBrush(QPalette::Base, Qt::transparent);
        return palette;
    }
};

void Form::Impl::add(const ControlRow& row) {
    Control control;
    control.id = row.id;
    control.kind = row.kind;
    control.flags = row.flags;
    control.width = row.width;
    QWidget* frame = make(row, control);
    control.frame = frame;

    QWidget* w = control.widget;
    if (row.flags & Bold) {
        QFont bold = w->font();
        bold.setBold(true);
        w->setFont(bold);
    }
    if (takesFocus(row.kind)) {
        // A NoTabStop control can still take focus by a click; tabStops leaves it out.
        w->setFocusPolicy((row.flags & NoTabStop) ? Qt::ClickFocus : Qt::StrongFocus);
        // Every focusable control's key, focus, wheel and press events pass through
        // Form::eventFilter.
        w->installEventFilter(form);
    }
    // Disabling the frame disables whatever it holds, such as a group heading's label or a tab bar
    // together with its page.
    if (row.flags & Disabled) frame->setEnabled(false);
    // Shown or hidden explicitly, so that layouts and isShown() follow the table even before the
    // form itself is shown.
    control.shown = !(row.flags & Hidden);
    showFrame(control);

    if (row.kind == ControlKind::Radio) {
        // A radio starts a new group when it is flagged GroupStart or when the row before it is
        // not a radio. Example: the rows Radio, Radio, CheckBox, Radio make the groups {0, 1} and
        // {3}.
        const bool continues = !controls.empty() && controls.back().kind == ControlKind::Radio;
        if ((row.flags & GroupStart) || !continues) groups.emplace_back();
        control.group = static_cast<int>(groups.size()) - 1;
        groups.back().push_back(controls.size());
    }
    // A later row with the same id replaces the earlier one in byId, which then stays reachable
    // only by its table position.
    if (row.id != 0) byId[row.id] = controls.size();
    controls.push_back(control);
    // The signal lambdas capture the index, which stays valid because controls only ever grows.
    connectSignals(controls.size() - 1);
}

QWidget* Form::Impl::make(const ControlRow& row, Control& c) {
    const QString caption = QString::fromUtf8(row.caption);
    // A views class stands in for the kind's own widget where the row names one.
    auto made = [&]<class T>(T*) -> T* {
        // When the row supplies a factory, its widget must be a T or a subclass of T, as
        // qobject_cast checks.
        T* widget = row.make ? qobject_cast<T*>(row.make(host)) : new T(host);
        Q_ASSERT(widget);
        return widget;
    };
    switch (row.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(caption, host);
            // Plain text, so a caption holding markup characters is shown exactly as written.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(((row.flags & RightAlign) ? Qt::AlignRight : Qt::AlignLeft) |
                                Qt::AlignVCenter);
            if (row.width > 0) label->setMinimumWidth(row.width);
            c.widget = label;
            place(row, label, 0);
            return label;
        }
        case ControlKind::ProgressBar: {
            auto* bar = new QProgressBar(host);
            bar->setTextVisible(false);
            if (row.width > 0) bar->setMinimumWidth(row.width);
            c.widget = bar;
            place(row, bar, 1);
            return bar;
        }
        case ControlKind::GroupBox: {
            // A heading line with a rule to its right: the group's controls follow below it.
            auto* heading = new QWidget(host);
            auto* layout = new QHBoxLayout(heading);
            // Space above the heading except when it is the table's very first control, so that
            // groups stand apart.
            layout->setContentsMargins(0, controls.empty() ? 0 : kSpacing, 0, 0);
            auto* label = new QLabel(caption, heading);
            label->setTextFormat(Qt::PlainText);
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            auto* rule = new QFrame(heading);
            rule->setFrameShape(QFrame::HLine);
            rule->setFrameShadow(QFrame::Sunken);
            layout->addWidget(label);
            layout->addWidget(rule, 1);
            if (row.width > 0) heading->setMinimumWidth(row.width);
            // The label serves as the control's widget, so text and setCaption reach the heading's
            // text while showFrame shows or hides the whole line.
            c.widget = label;
            place(row, heading, 1);
            return heading;
        }
        case ControlKind::Edit:
        case ControlKind::DigitsEdit:
        case ControlKind::PathEdit:
        case ControlKind::PasswordEdit: {
            // A digits edit filters what is typed itself and takes a paste whole or not at all.
            QLineEdit* edit = row.kind == ControlKind::DigitsEdit
                                  ? made(static_cast<NumberLineEdit*>(nullptr))
                                  : made(static_cast<QLineEdit*>(nullptr));
            // Edit and DigitsEdit are filtered as a single line; path and password edits use the
            // Whole field rules.
            const auto field = row.kind == ControlKind::Edit || row.kind == ControlKind::DigitsEdit
                                   ? TextInputRules::Field::SingleLine
                                   : TextInputRules::Field::Whole;
            c.lineFilter = new LineEditFilter(edit, field);
            c.lineFilter->setLimit(row.limit);
            if (row.kind == ControlKind::DigitsEdit)
                edit->setInputMethodHints(edit->inputMethodHints() | Qt::ImhDigitsOnly);
            if (row.kind == ControlKind::PasswordEdit) {
                edit->setEchoMode(QLineEdit::Password);
                edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
            }
            if (row.flags & RightAlign) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            edit->setReadOnly(row.flags & ReadOnly);
            edit->setFrame(!(row.flags & NoBorder));
            // The resting palette makes a borderless edit's inside transparent from the start, the
            // same colours that applyMark restores.
            edit->setPalette(restingPalette(c));
            // An explicit row width wins over the width derived from the byte limit.
            edit->setFixedWidth(row.width > 0 ? row.width : editWidth(edit, row.limit));
            c.widget = edit;
            place(row, edit, 0);
            return edit;
        }
        case ControlKind::MultiLineEdit: {
            auto* edit = new MultiLineEdit(host);
            edit->setLimit(row.limit);
            edit->setReadOnly(row.flags & ReadOnly);
            if (row.flags & NoBorder) edit->setFrameShape(QFrame::NoFrame);
            edit->setPalette(restingPalette(c));
            edit->setFixedWidth(row.width > 0 ? row.width : kMultiLineWidth);
            // Four text lines plus padding; example: a line spacing of 17 gives 68 + 12 = 80
            // pixels.
            edit->setFixedHeight(edit->fontMetrics().lineSpacing() * kMultiLineRows + 2 * kSpacing);
            c.widget = edit;
            place(row, edit, 0);
            return edit;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(caption, host);
            // What Enter presses is the form's own rule (FormInput), never Qt's.
            button->setAutoDefault(false);
            button->setDefault(false);
            // The row width is only a minimum; a button is never narrower than 80.
            button->setMinimumWidth(std::max(row.width, kMinButtonWidth));
            c.widget = button;
            place(row, button, 0);
            return button;
        }
        case ControlKind::Radio:
        case ControlKind::CheckBox: {
            QAbstractButton* button = row.kind == ControlKind::Radio
                                          ? static_cast<QAbstractButton*>(new QRadioButton(caption, host))
                                          : new QCheckBox(caption, host);
            // The form keeps radio groups exclusive itself, so that a group may have none checked.
            button->setAutoExclusive(false);
            if (row.width > 0) button->setMinimumWidth(row.width);
            c.widget = button;
            place(row, button, 0);
            return button;
        }
        case ControlKind::DropDownList: {
            auto* list = made(static_cast<QComboBox*>(nullptr));
            // The list grows to fit its longest entry, but never below the row's width or 120.
            list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            list->setMinimumWidth(std::max(row.width, kMinListWidth));
            c.widget = list;
            place(row, list, 0);
            return list;
        }
        case ControlKind::TabBar: {
            // The bar and below it the one page all tabs share.
            auto* holder = new QWidget(host);
            c.pageSlot = new QVBoxLayout(holder);
            c.pageSlot->setContentsMargins(0, 0, 0, 0);
            c.pageSlot->setSpacing(0);
            auto* bar = new QTabBar(holder);
            bar->setExpanding(false);
            bar->setDrawBase(true);
            c.pageSlot->addWidget(bar);
            if (row.width > 0) holder->setMinimumWidth(row.width);
            holder->show();
            c.widget = bar;
            // Stretch 1 lets the bar and its page take any spare width on the line.
            place(row, holder, 1);
            return bar;
        }
        case ControlKind::ReportList: {
            auto* list = new QTreeWidget(host);
            list->setRootIsDecorated(false);
            list->setItemsExpandable(false);
            list->setUniformRowHeights(true);
            list->setSelectionBehavior(QAbstractItemView::SelectRows);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setEditTriggers(QAbstractItemView::NoEditTriggers);
            list->header()->setStretchLastSection(false);
            list->header()->setSectionsMovable(false);
            list->setColumnCount(0);
            // The delegate is owned by the list through its parent.
            list->setItemDelegate(new WholeTextTooltip(list));
            // Room for the header and eight rows plus padding; example: a line spacing of 17 gives
            // 17 × 9 + 24 = 177 pixels.
            list->setFixedHeight(list->fontMetrics().lineSpacing() * (kReportRows + 1) + 4 * kSpacing);
            if (row.width > 0) list->setMinimumWidth(row.width);
            c.widget = list;
            // Fill::Line stops finishLine from adding stretch, so the list spreads across the
            // whole line.
            place(row, list, 1, Fill::Line);
            return list;
        }
        case ControlKind::BottomMarker: {
            auto* marker = new QWidget(host);
            // The marker has no size; contentBottom reads its position to find where the content
            // ends.
            marker->setFixedSize(0, 0);
            marker->setAttribute(Qt::WA_TransparentForMouseEvents);
            c.widget = marker;
            place(row, marker, 0);
            return marker;
        }
    }
    return nullptr;
}

void Form::Impl::place(const ControlRow& row, QWidget* frame, int stretch, Fill fill) {
    // A new line opens for the first control, for every row without SameLine, and after finishLine
    // has cleared line. rows owns the new layout once it is added.
    if (!line || !(row.flags & SameLine)) {
        finishLine();
        line = new QHBoxLayout;
        line->setSpacing(kSpacing);
        rows->addLayout(line);
    }
    line->addWidget(frame, stretch);
    if (fill == Fill::Line) lineFilled = true;
}

void Form::Impl::connectSignals(std::size_t index) {
    const Control& c = controls[index];
    const int id = c.id;
    switch (c.kind) {
        case ControlKind::Button:
        case ControlKind::CheckBox:
            // clicked is emitted for a user's click and for click(), never for setChecked, so
            // setChecked and setRadioValue run no handler.
            QObject::connect(qobject_cast<QAbstractButton*>(c.widget), &QAbstractButton::clicked, form,
                             [this, id] { fire(clicked, id); });
            break;
        case ControlKind::Radio:
            // A click (or Space) always leaves the clicked radio checked and its group mates not.
            QObject::connect(qobject_cast<QAbstractButton*>(c.widget), &QAbstractButton::clicked, form,
                             [this, index, id] {
                                 checkOnly(controls[index].group, memberOf(index));
                                 fire(clicked, id);
                             });
            break;
        case ControlKind::DropDownList:
            // activated is emitted only for the user's choice, so setCurrentIndex and setText run
            // no handler.
            QObject::connect(qobject_cast<QComboBox*>(c.widget), &QComboBox::activated, form,
                             [this, id] { fire(selChange, id); });
            break;
        case ControlKind::TabBar:
            // The program changes the tab under a signal blocker: any change seen here is the user's.
            QObject::connect(qobject_cast<QTabBar*>(c.widget), &QTabBar::currentChanged, form,
                             [this, id] { fire(tabChange, id); });
            break;
        default:
            break;
    }
}

void Form::Impl::moveInGroup(std::size_t index, bool backwards) {
    const auto& ids = groups[static_cast<std::size_t>(controls[index].group)];
    const int count = static_cast<int>(ids.size());
    const int from = memberOf(index);
    for (int step = 1; step < count; ++step) {
        // The index wraps both ways. Example: in a group of 3 from member 0, one step backwards
        // gives ((0 − 1) % 3 + 3) % 3 = 2.
        const int member = ((from + (backwards ? -step : step)) % count + count) % count;
        const Control& target = controls[ids[static_cast<std::size_t>(member)]];
        // Hidden or disabled members are skipped; when no other member can be reached, the focus
        // stays where it is.
        if (!reachable(target)) continue;
        auto* button = qobject_cast<QAbstractButton*>(target.widget);
        giveFocus(button, backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        // click() rather than setChecked, so that checkOnly runs and the clicked handler fires
        // just as for a user's click.
        if (!button->isChecked()) button->click();
        return;
    }
}

std::vector<Form::Impl::Stop> Form::Impl::tabStops() const {
    std::vector<Stop> stops;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        if (!takesFocus(c.kind)) continue;
        if (c.kind != ControlKind::Radio) {
            if (reachable(c) && !(c.flags & NoTabStop)) stops.push_back({i, c.widget});
            continue;
        }
        // A radio group is one stop, met at its first button: the checked button, else the first
        // one that can take the focus.
        const auto& ids = groups[static_cast<std::size_t>(c.group)];
        // Members after the first add nothing; NoTabStop on the first button removes the whole
        // group from the tab order.
        if (ids.front() != i || (c.flags & NoTabStop)) continue;
        QWidget* target = nullptr;
        for (std::size_t member : ids) {
            const Control& m = controls[member];
            if (!reachable(m)) continue;
            if (qobject_cast<QAbstractButton*>(m.widget)->isChecked()) {
                target = m.widget;
                break;
            }
            // Remembers the first reachable member, but keeps looking for a checked one.
            if (!target) target = m.widget;
        }
        if (target) stops.push_back({i, target});
    }
    return stops;
}

bool Form::Impl::handleKey(std::size_t index, QKeyEvent& event) {
    const Control& c = controls[index];
    const int key = event.key();
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape: {
            if (keyHook) {
                bool consumed = true;  // a hook that fails takes the key with it
                const int id = c.id;
                runGuarded(HandlerSite{keyHookSite.name.c_str(), keyHookSite.file.c_str(), keyHookSite.line},
                           [&] { consumed = keyHook(key, event.modifiers(), id); });
                // Once dying is set, the form's own handling of the key is skipped as well.
                if (consumed || dying) return true;
            }
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                // Shift+Tab may arrive either as Backtab or as Tab with Shift held; both move
                // backwards.
                form->focusNext(key == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier));
                return true;
            }
            // Whether Escape counts as consumed is whatever onEscapeKey returns.
            if (key == Qt::Key_Escape) return form->onEscapeKey();
            // Return and Enter follow FormInput's rule, which is handed the default button only
            // when it can be pressed right now.
            return FormInput::enter(c.kind, c.flags, c.widget, pressableDefault());
        }
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_Down:
        case Qt::Key_Right:
            // Arrow keys on any other control go on to the widget itself, for example to move the
            // cursor in an edit.
            if (c.kind != ControlKind::Radio) return false;
            moveInGroup(index, key == Qt::Key_Up || key == Qt::Key_Left);
            return true;
        default:
            return false;
    }
}

// Form ------------------------------------------------------------------------------------------------

Form::Form(QWidget* parent) : QWidget(parent), d(std::make_unique<Impl>()) {
    d->form = this;
    // One face object, owned by the form, serves every marked drop-down list.
    d->listFace = new MarkedListFace(this);
    setFont(japaneseFont());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    d->scroll = new ContentScroll(this);
    d->scroll->setWidgetResizable(true);
    d->scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(d->scroll);
    // The content has no parent until setWidget, after which the scroll area owns it.
    d->content = new QWidget;
    d->contentRows = new QVBoxLayout(d->content);
    d->contentRows->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    d->contentRows->setSpacing(kSpacing);
    d->scroll->setWidget(d->content);
    d->content->show();
    d->footer = new QWidget(this);
    // The footer has a fixed height and never stretches; spare room goes to the trailing stretch
    // below it.
    d->footer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    d->footerRows = new QVBoxLayout(d->footer);
    d->footerRows->setContentsMargins(kMargin, 0, kMargin, kMargin);
    d->footerRows->setSpacing(kSpacing);
    // Hidden until build finds a footer, so a form without one adds no footer rows or margins.
    d->footer->hide();
    outer->addWidget(d->footer);
    // Room to spare goes below the buttons, which follow the content.
    outer->addStretch(1);
    // Rows go into the content first; build switches to the footer at firstFooterRow.
    d->host = d->content;
    d->rows = d->contentRows;
}

Form::~Form() {
    // Handlers belong to the screen class, which is gone by now: nothing may run them any more.
    d->dying = true;
    // The children are deleted only later, by QWidget's destructor; removing the filter keeps
    // their events from reaching a half-destroyed form.
    for (const auto& c : d->controls) c.widget->removeEventFilter(this);
}

void Form::build(const std::vector<ControlRow>& rows) {
    // The index where the footer starts, or -1. Example: a table ending Edit, OK, Cancel|SameLine
    // gives the index of the OK row.
    const int footerFrom = firstFooterRow(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<int>(i) == footerFrom) {
            d->finishLine();
            // The content's bottom margin shrinks to the spacing, since the footer supplies the
            // margin below the buttons.
            d->contentRows->setContentsMargins(kMargin, kMargin, kMargin, kSpacing);
            d->footer->show();
            d->host = d->footer;
            d->rows = d->footerRows;
        }
        d->add(rows[i]);
    }
    d->finishLine();
    // A window fitted to the bottom marker leaves its own room below it.
    if (!rows.empty() && rows.back().kind == ControlKind::BottomMarker) {
        const QMargins margins = d->rows->contentsMargins();
        // Whichever layout holds the last line, the content's or the footer's, loses its bottom
        // margin.
        d->rows->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);
    }
    // The trailing stretch keeps the content rows packed at the top when the scroll area is taller
    // than they are.
    d->contentRows->addStretch(1);
}

QWidget* Form::control(int id) const {
    const Impl::Control* c = d->find(id);
    return c ? c->widget : nullptr;
}

int Form::idOf(const QWidget* widget) const {
    if (!widget) return 0;
    const int index = d->indexOf(widget);
    return index < 0 ? 0 : d->controls[static_cast<std::size_t>(index)].id;
}

std::string Form::text(int id) const {
    const Impl::Control* c = d->find(id);
    if (!c) return {};
    if (auto* edit = qobject_cast<QLineEdit*>(c->widget)) return toCp932(edit->text());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(c->widget))
        return toCp932(edit->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    if (auto* label = qobject_cast<QLabel*>(c->widget)) return toCp932(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(c->widget)) return toCp932(button->text());
    if (auto* list = qobject_cast<QComboBox*>(c->widget)) return toCp932(list->currentText());
    if (auto* bar = qobject_cast<QTabBar*>(c->widget)) return toCp932(bar->tabText(bar->currentIndex()));
    return {};
}

std::optional<std::string> Form::pathText(int id) const {
    auto* edit = d->as<QLineEdit>(id);
    if (!edit) return std::nullopt;
    const QString text = edit->text();
    // The QString's UTF-16 buffer is viewed in place; textPathOfUtf16 refuses control characters
    // and any character without an exact CP932 form.
    return textPathOfUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                               static_cast<std::size_t>(text.size())));
}

bool Form::passwordText(int id, std::string& utf8) const {
    utf8.clear();
    auto* edit = d->as<QLineEdit>(id);
    if (!edit) return false;
    // The edit's own text, shared rather than copied, is converted straight into `utf8`.
    const QString text = edit->text();
    const std::u16string_view typed(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    // The library takes the password up to its first NUL; other control characters come only with
    // a paste, a line break or a tab picked up with the password, and are refused rather than
    // tried as part of it.
    const bool control = std::any_of(typed.begin(), typed.end(),
                                     [](char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); });
    // The UTF-8 is produced only from text that isWellFormed accepts; on any refusal utf8 stays
    // cleared.
    if (control || !Cp932::isWellFormed(typed)) return false;
    utf8 = Cp932::toUtf8(typed);
    return true;
}

void Form::setText(int id, const std::string& cp932) {
    Impl::Control* c = d->find(id);
    if (!c) return;
    QString text = toQt(cp932);
    if (auto* edit = qobject_cast<QLineEdit*>(c->widget)) {
        edit->setText(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(c->widget)) {
        edit->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else if (auto* list = qobject_cast<QComboBox*>(c->widget)) {
        // A drop-down list without an edit field shows one of its entries: the one with this text.
        const QSignalBlocker blocker(list);
        // For a text not in the list, findText returns -1, which leaves no entry selected; the
        // blocker keeps currentIndexChanged quiet.
        list->setCurrentIndex(list->findText(text, Qt::MatchExactly));
    } else {
        // Labels and buttons take the text as their caption, passed on as UTF-8; other kinds, such
        // as tab bars, are left as they were.
        setCaption(id, text.toUtf8().constData());
    }
}

void Form::setCaption(int id, const char* utf8) {
    Impl::Control* c = d->find(id);
    if (!c) return;
    const QString text = QString::fromUtf8(utf8);
    if (auto* label = qobject_cast<QLabel*>(c->widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(c->widget)) {
        button->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(c->widget)) {
        edit->setText(text);
    }
}

bool Form::isChecked(int id) const {
    auto* button = d->as<QAbstractButton>(id);
    return button && button->isChecked();
}

void Form::setChecked(int id, bool checked) {
    Impl::Control* c = d->find(id);
    if (!c) return;
    auto* button = qobject_cast<QAbstractButton*>(c->widget);
    if (!button) return;
    if (c->kind == ControlKind::Radio && checked) {
        // Checking a radio unchecks its group mates; unchecking one, in the branch below, can
        // leave the group with none checked.
        d->checkOnly(c->group, d->memberOf(d->byId[id]));
    } else {
        button->setChecked(checked);
    }
}

// firstId may name any button of the group, not only the first; the result is the checked member's
// position within the group.
int Form::radioValue(int firstId) const {
    const Impl::Control* c = d->find(firstId);
    if (!c || c->group < 0) return NoSelection;
    const auto& ids = d->groups[static_cast<std::size_t>(c->group)];
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (qobject_cast<QAbstractButton*>(d->controls[ids[i]].widget)->isChecked())
            return static_cast<int>(i);
    }
    return NoSelection;
}

void Form::setRadioValue(int firstId, int value) {
    const Impl::Control* c = d->find(firstId);
    // A value outside 0..size−1 unchecks every button in the group.
    if (c && c->group >= 0) d->checkOnly(c->group, value);
}

std::vector<int> Form::radioGroup(int firstId) const {
    const Impl::Control* c = d->find(firstId);
    std::vector<int> ids;
    if (!c || c->group < 0) return ids;
    for (std::size_t index : d->groups[static_cast<std::size_t>(c->group)])
        ids.push_back(d->controls[index].id);
    return ids;
}

void Form::clearList(int id) {
    if (auto* list = d->as<QComboBox>(id)) {
        const QSignalBlocker blocker(list);
        list->clear();
    }
}

int Form::insertItem(int id, int index, const std::string& cp932, std::intptr_t data) {
    auto* list = d->as<QComboBox>(id);
    if (!list) return -1;
    // A negative or past-the-end index appends. Example: with 3 entries, an index of 7 or -1
    // inserts at 3, and 3 is returned.
    const int at = index < 0 || index > list->count() ? list->count() : index;
    // The data is stored as a 64-bit integer, which itemData reads back.
    list->insertItem(at, toQt(cp932), QVariant::fromValue<qlonglong>(data));
    return at;
}

int Form::itemCount(int id) const {
    auto* list = d->as<QComboBox>(id);
    return list ? list->count() : 0;
}

std::string Form::itemText(int id, int index) const {
    auto* list = d->as<QComboBox>(id);
    return list ? toCp932(list->itemText(index)) : std::string();
}

std::intptr_t Form::itemData(int id, int index) const {
    auto* list = d->as<QComboBox>(id);
    return list ? static_cast<std::intptr_t>(list->itemData(index).toLongLong()) : 0;
}

void Form::setItemData(int id, int index, std::intptr_t data) {
    if (auto* list = d->as<QComboBox>(id)) list->setItemData(index, QVariant::fromValue<qlonglong>(data));
}

int Form::currentIndex(int id) const {
    auto* list = d->as<QComboBox>(id);
    return list ? list->currentIndex() : NoSelection;
}

void Form::setCurrentIndex(int id, int index) {
    if (auto* list = d->as<QComboBox>(id)) list->setCurrentIndex(index);
}

void Form::addTab(int id, const char* utf8) {
    if (auto* bar = d->as<QTabBar>(id)) {
        // Adding the first tab makes it current; the blocker keeps that change from firing the
        // tab-change handler.
        const QSignalBlocker blocker(bar);
        bar->addTab(QString::fromUtf8(utf8));
        // A bar not shown yet leaves its new size unannounced.
        bar->updateGeometry();
    }
}

int Form::currentTab(int id) const {
    auto* bar = d->as<QTabBar>(id);
    return bar ? bar->currentIndex() : NoSelection;
}

void Form::setCurrentTab(int id, int index) {
    if (auto* bar = d->as<QTabBar>(id)) {
        const QSignalBlocker blocker(bar);
        bar->setCurrentIndex(index);
    }
}

void Form::setTabPage(int id, QWidget* page) {
    Impl::Control* c = d->find(id);
    if (!c || !c->pageSlot) return;
    if (c->page) {
        // The old page is taken out of the slot and hidden, but stays a child of the holder; it is
        // not deleted.
        c->pageSlot->removeWidget(c->page);
        c->page->hide();
    }
    c->page = page;
    if (!page) return;
    // The page is never squeezed below its whole content: the form round it scrolls instead.
    page->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Reparented into the tab bar's holder, so that the page is drawn directly below the bar.
    page->setParent(c->pageSlot->parentWidget());
    c->pageSlot->addWidget(page, 1);
    page->show();
}

void Form::setColumns(int id, const std::vector<ReportColumn>& columns) {
    Impl::Control* c = d->find(id);
    auto* list = c ? qobject_cast<QTreeWidget*>(c->widget) : nullptr;
    if (!list) return;
    QStringList captions;
    for (const ReportColumn& column : columns) captions << QString::fromUtf8(column.caption);
    list->setColumnCount(static_cast<int>(columns.size()));
    list->setHeaderLabels(captions);
    // The columns keep their widths but the last, which takes what the list has left.
    int total = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int column = static_cast<int>(i);
        const bool last = i + 1 == columns.size();
        list->header()->setSectionResizeMode(column, last ? QHeaderView::Stretch : QHeaderView::Fixed);
        list->setColumnWidth(column, columns[i].width);
        total += columns[i].width;
    }
    // With no row width, the columns' total sets the minimum width. Example: columns of 100 and
    // 150, a frame of 1 and a scroll bar of 16 give 250 + 2 + 16 = 268.
    if (c->width <= 0)
        list->setMinimumWidth(total + 2 * list->frameWidth() +
                              list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void Form::clearRows(int id) {
    if (auto* list = d->as<QTreeWidget>(id)) list->clear();
}

void Form::addRow(int id, const std::vector<std::string>& cp932Cells) {
    auto* list = d->as<QTreeWidget>(id);
    if (!list) return;
    QStringList cells;
    for (const std::string& cell : cp932Cells) cells << toQt(cell);
    // The list takes ownership of the new item.
    list->addTopLevelItem(new QTreeWidgetItem(cells));
}

int Form::rowCount(int id) const {
    auto* list = d->as<QTreeWidget>(id);
    return list ? list->topLevelItemCount() : 0;
}

std::string Form::cell(int id, int row, int column) const {
    auto* list = d->as<QTreeWidget>(id);
    QTreeWidgetItem* item = list ? list->topLevelItem(row) : nullptr;
    return item ? toCp932(item->text(column)) : std::string();
}

void Form::setProgress(int id, int position, int maximum) {
    if (auto* bar = d->as<QProgressBar>(id)) {
        // The range always starts at 0; a maximum of 0 as well makes the bar show as busy rather
        // than filled.
        bar->setRange(0, maximum);
        bar->setValue(position);
    }
}

int Form::progressPosition(int id) const {
    auto* bar = d->as<QProgressBar>(id);
    return bar ? bar->value() : 0;
}

int Form::progressMaximum(int id) const {
    auto* bar = d->as<QProgressBar>(id);
    return bar ? bar->maximum() : 0;
}

void Form::setEnabled(int id, bool enabled) {
    // The frame rather than the widget, so that a heading's rule or a tab bar's page follows the
    // control.
    if (Impl::Control* c = d->find(id)) c->frame->setEnabled(enabled);
}

bool Form::isEnabled(int id) const {
    // The control's own state: a disabled main window (a box is up) must not change the answer.
    const Impl::Control* c = d->find(id);
    return c && c->widget->isEnabledTo(d->form);
}

void Form::setShown(int id, bool shown) {
    Impl::Control* c = d->find(id);
    if (!c) return;
    c->shown = shown;
    Impl::showFrame(*c);
}

bool Form::isShown(int id) const {
    const Impl::Control* c = d->find(id);
    return c && c->shown;
}

void Form::setLimit(int id, int bytes) {
    Impl::Control* c = d->find(id);
    if (!c) return;
    // Edits keep their limit in the filter and multi-line edits in themselves; every other kind
    // ignores the call.
    if (c->lineFilter) c->lineFilter->setLimit(bytes);
    if (auto* edit = qobject_cast<MultiLineEdit*>(c->widget)) edit->setLimit(bytes);
}

int Form::limit(int id) const {
    const Impl::Control* c = d->find(id);
    if (!c) return 0;
    if (c->lineFilter) return c->lineFilter->limit();
    if (auto* edit = qobject_cast<MultiLineEdit*>(c->widget)) return edit->limit();
    return 0;
}

void Form::setReadOnly(int id, bool readOnly) {
    Impl::Control* c = d->find(id);
    if (!c) return;
    if (auto* edit = qobject_cast<QLineEdit*>(c->widget)) edit->setReadOnly(readOnly);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(c->widget)) edit->setReadOnly(readOnly);
}

void Form::setFocusTo(int id) {
    const Impl::Control* c = d->find(id);
    if (!c) return;
    // The program's own move: focus-in handlers run for the user's moves only.
    d->programFocus = true;
    d->giveFocus(c->widget, Qt::OtherFocusReason);
    // Cleared straight after, since setFocus delivers the focus events at once while the window is
    // active.
    d->programFocus = false;
}

int Form::focusedId() const {
    QWidget* focused = QApplication::focusWidget();
    // When the application's focus lies outside this form, for instance in another active window,
    // the window's last focus widget is used instead.
    if (!focused || !isAncestorOf(focused)) focused = window()->focusWidget();
    return focused && isAncestorOf(focused) ? idOf(focused) : 0;
}

void Form::scrollToTop() {
    d->scroll->verticalScrollBar()->setValue(0);
    d->scroll->horizontalScrollBar()->setValue(0);
}

void Form::setErrorMark(int id, bool marked) {
    Impl::Control* c = d->find(id);
    if (!c || c->marked == marked) return;
    c->marked = marked;
    d->applyMark(*c);
}

bool Form::hasErrorMark(int id) const {
    const Impl::Control* c = d->find(id);
    return c && c->marked;
}

void Form::clearErrorMarks() {
    for (auto& c : d->controls) {
        if (!c.marked) continue;
        c.marked = false;
        d->applyMark(c);
    }
}

namespace {

Handler handlerOf(const char* name, std::function<void()> body, const char* file, int line) {
    // A null name or file becomes an empty string, so a HandlerSite never holds a null pointer.
    return Handler{name ? name : "", file ? file : "", line, std::move(body)};
}

}  // namespace

void Form::onClicked(int id, const char* name, std::function<void()> handler, const char* file, int line) {
    d->clicked[id] = handlerOf(name, std::move(handler), file, line);
}

void Form::onSelChange(int id, const char* name, std::function<void()> handler, const char* file, int line) {
    d->selChange[id] = handlerOf(name, std::move(handler), file, line);
}

void Form::onFocusIn(int id, const char* name, std::function<void()> handler, const char* file, int line) {
    d->focusIn[id] = handlerOf(name, std::move(handler), file, line);
}

void Form::onFocusOut(int id, const char* name, std::function<void()> handler, const char* file, int line) {
    d->focusOut[id] = handlerOf(name, std::move(handler), file, line);
}

void Form::onTabChange(int id, const char* name, std::function<void()> handler, const char* file, int line) {
    d->tabChange[id] = handlerOf(name, std::move(handler), file, line);
}

void Form::onMessageNo(unsigned msg, const char* name, std::function<LRESULT(WPARAM, LPARAM)> handler,
                       const char* file, int line) {
    d->messages[msg] = Impl::MessageHandler{name ? name : "", file ? file : "", line, std::move(handler)};
}

void Form::setKeyHook(KeyHook hook, const char* name, const char* file, int line) {
    d->keyHook = std::move(hook);
    // The key hook's site carries no body of its own; handleKey runs the hook together with this
    // site.
    d->keyHookSite = handlerOf(name, nullptr, file, line);
}

void Form::focusNext(bool backwards) {
    const std::vector<Impl::Stop> stops = d->tabStops();
    if (stops.empty()) return;
    // When nothing in the form has focus, or no stop lies beyond it, the default applies: the
    // first stop going forwards and the last going backwards, which wraps round the end.
    const Impl::Stop* next = backwards ? &stops.back() : &stops.front();
    QWidget* focused = window()->focusWidget();
    const int current = focused ? d->indexOf(focused) : -1;
    if (current >= 0) {
        // From the focused control (a radio counts as its whole group) to the next stop in table
        // order, round the end.
        std::size_t low = static_cast<std::size_t>(current);
        std::size_t high = low;
        // A focused radio spans its group from the first button to the last, so Tab leaves the
        // group instead of landing on a group mate.
        if (const auto& c = d->controls[low]; c.group >= 0) {
            low = d->groups[static_cast<std::size_t>(c.group)].front();
            high = d->groups[static_cast<std::size_t>(c.group)].back();
        }
        if (backwards) {
            auto it =
                std::find_if(stops.rbegin(), stops.rend(), [&](const auto& s) { return s.index < low; });
            if (it != stops.rend()) next = &*it;
        } else {
            // Example: with stops at 0, 2 and 5 and the focus on 2, forwards gives 5 and backwards
            // gives 0; from 5 no stop lies further on, so forwards wraps to 0.
            auto it = std::find_if(stops.begin(), stops.end(), [&](const auto& s) { return s.index > high; });
            if (it != stops.end()) next = &*it;
        }
    }
    d->giveFocus(next->target, backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

void Form::setDefaultButton(int id) {
    // The old button loses its default look; setDefault only changes the drawing, since handleKey
    // decides what Enter does.
    if (auto* old = d->as<QPushButton>(d->defaultButton)) old->setDefault(false);
    d->defaultButton = id;
    // Drawn as the default, so that the user sees what Enter presses.
    if (auto* button = d->as<QPushButton>(id)) button->setDefault(true);
}

void Form::focusFirst() {
    const std::vector<Impl::Stop> stops = d->tabStops();
    if (!stops.empty()) d->giveFocus(stops.front().target, Qt::TabFocusReason);
}

int Form::spacing() {
    return kSpacing;
}

int Form::contentBottom(int markerId) const {
    // Lay the content out now, even when the form has not been shown yet, as if nothing scrolled.
    layOutHidden(d->content, d->contentRows);
    const Impl::Control* c = d->find(markerId);
    // Without such a marker, the whole form's hint height stands in.
    if (!c || c->kind != ControlKind::BottomMarker) return sizeHint().height();
    // For a marker in the content, the result is its bottom edge in the content's coordinates.
    if (!d->footer->isAncestorOf(c->widget)) return c->widget->mapTo(d->content, QPoint(0, c->widget->height())).y();
    layOutHidden(d->footer, d->footerRows);
    // For a marker in the footer, the result is the content's full hint height plus the marker's
    // bottom in footer coordinates; example: 300 + 40 = 340.
    return d->content->sizeHint().height() + c->widget->mapTo(d->footer, QPoint(0, c->widget->height())).y();
}

int Form::widthFor(int height) const {
    int width = sizeHint().width();
    // Content that scrolls gives up the scroll bar's width.
    if (sizeHint().height() > height) width += style()->pixelMetric(QStyle::PM_ScrollBarExtent) + kSpacing;
    return width;
}

LRESULT Form::onMessage(unsigned msg, WPARAM wParam, LPARAM lParam) {
    auto it = d->messages.find(msg);
    // An unregistered message, or any message once destruction has begun, returns 0.
    if (d->dying || it == d->messages.end()) return 0;
    const Impl::MessageHandler& h = it->second;
    LRESULT result = 0;
    runGuarded(HandlerSite{h.name.c_str(), h.file.c_str(), h.line}, [&] { result = h.body(wParam, lParam); });
    return result;
}

QSize Form::sizeHint() const {
    QSize size = d->content->sizeHint();
    // isHidden rather than isVisible, so that the footer already counts before the form is first
    // shown.
    if (!d->footer->isHidden()) {
        const QSize footer = d->footer->sizeHint();
        // The footer sits below the content: the width is the larger of the two and the heights
        // add up.
        size = QSize(std::max(size.width(), footer.width()), size.height() + footer.height());
    }
    return size;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (d->dying) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut &&
        type != QEvent::Wheel && type != QEvent::MouseButtonPress)
        return false;
    const int index = d->indexOf(watched);
    if (index < 0) return false;
    const auto& c = d->controls[static_cast<std::size_t>(index)];
    // Wheel events go to FormInput, whose result decides whether the control still receives them.
    if (type == QEvent::Wheel) return FormInput::wheel(c.widget, *static_cast<QWheelEvent*>(event));
    if (type == QEvent::MouseButtonPress) {
        FormInput::pressed(c.widget);
        // A press still reaches the control after FormInput has been told of it.
        return false;
    }
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        if (type == QEvent::FocusIn)
            FormInput::focusTaken(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason());
        // Handlers fire only for the control's own widget, never for a child such as a combo box's
        // edit, and never during setFocusTo.
        if (!d->programFocus && watched == c.widget)
            d->fire(type == QEvent::FocusIn ? d->focusIn : d->focusOut, c.id);
        return false;
    }
    // A disabled control's keys are left to Qt's own handling.
    if (!c.widget->isEnabled()) return false;
    return d->handleKey(static_cast<std::size_t>(index), *static_cast<QKeyEvent*>(event));
}

}  // namespace platform
