/*
 * Runs one page of a tabbed screen whose fields can show any column of a record: each item's data
 * key moves by the stride per column, so the same controls load and gather the column in m_Column.
 * Focus handlers note that the user has been inside the page and set the item's input mode. The
 * key hook hands Shift+Tab off the first field to the tab bar and posts Tab off the last field to
 * the owner set by SetOwner. EnterPage and ShowTabPage share m_StartAtFirst to decide where the
 * focus lands when the page is entered again.
 */
#include "views/framework/ZqCTabPage.h"

#include <QApplication>
#include <QLayout>
#include <string>

#include "platform/Messages.h"
#include "utility/ZqCUtil.h"

ZqCTabPage::ZqCTabPage(int templateId, const char* className,
                       const std::vector<platform::ControlRow>& controls, std::vector<PageItem> items,
                       int first, int last, int columns, int stride)
    : m_TemplateId(templateId),
      m_ClassName(className),
      m_Items(std::move(items)),
      m_First(first),
      m_Last(last),
      m_Columns(columns),
      m_Stride(stride) {
    build(controls);
    const std::string focusName = std::string(className) + "::OnSetFocusField";
    for (const PageItem& item : m_Items) {
        // An item with control 0 has no widget to watch.
        if (item.control == 0) continue;
        const int mode = item.imeMode;
        onFocusIn(
            item.control, focusName.c_str(),
            [this, mode] {
                m_StartAtFirst = false;
                if (mode != kNoImeMode) ZqCUtil::SetImeMode(mode);
            },
            className);
    }
    setKeyHook([this](int qtKey, Qt::KeyboardModifiers modifiers,
                      int controlId) { return OnKey(qtKey, modifiers, controlId); },
               (std::string(className) + "::PreTranslateMessage").c_str(), className);
}

void ZqCTabPage::SetOwner(platform::MessageTarget* owner, QWidget* tabBar, unsigned message) {
    m_pOwner = owner;
    m_TabBar = tabBar;
    m_NotifyMessage = message;
}

DATA_KEY ZqCTabPage::KeyOf(const PageItem& item, int column) const {
    // Key 100 with stride 20 gives 100, 120 and 140 for columns 0, 1 and 2.
    return item.key + m_Stride * column;
}

void ZqCTabPage::SetItems(const DataKeyMap& record) {
    for (const PageItem& item : m_Items) {
        if (!ItemInUse(item)) continue;
        const DATA_KEY key = KeyOf(item, m_Column);
        // A key of 0 reads as absent, so the control gets an empty value.
        const auto it = key == 0 ? record.end() : record.find(key);
        const std::string value = it == record.end() ? std::string() : it->second;
        // Text fields are set here; every other kind is left to LoadItem with the whole record,
        // and ItemsLoaded runs once all items are set.
        if (item.kind == TEXT)
            setText(item.control, value);
        else
            LoadItem(item, value, record);
    }
    ItemsLoaded(record);
}

DataKeyMap ZqCTabPage::GetItems() const {
    DataKeyMap items;
    for (const PageItem& item : m_Items) {
        if (!ItemInUse(item)) continue;
        if (item.kind != TEXT)
            GatherItem(item, items);
        else if (const DATA_KEY key = KeyOf(item, m_Column); key != 0)
            items[key] = text(item.control);
    }
    return items;
}

std::pair<bool, int> ZqCTabPage::FindItem(DATA_KEY key) const {
    // Key 0 is never found; otherwise every column is tried for each item in table order, so the
    // first matching item decides the column returned.
    if (key == 0) return {false, 0};
    for (const PageItem& item : m_Items)
        for (int column = 0; column < m_Columns; ++column)
            if (ItemInUse(item) && KeyOf(item, column) == key) return {true, column};
    return {false, 0};
}

void ZqCTabPage::FocusItem(DATA_KEY key) {
    // The old mark goes first, so at most one control of the page is marked; only the current
    // column is searched.
    ClearErrorControl();
    if (key == 0) return;
    for (const PageItem& item : m_Items) {
        if (!ItemInUse(item) || KeyOf(item, m_Column) != key) continue;
        m_ErrorControl = MarkedControl(item);
        if (m_ErrorControl == 0) return;
        // A disabled field cannot take the focus, but it is still marked.
        setErrorMark(m_ErrorControl, true);
        setFocusTo(m_ErrorControl);
        return;
    }
}

void ZqCTabPage::ClearErrorControl() {
    if (m_ErrorControl) setErrorMark(m_ErrorControl, false);
    m_ErrorControl = 0;
}

void ZqCTabPage::ShowTabPage(bool shown) {
    if (!shown) {
        // A hidden page starts again at its first field when it is next entered.
        m_StartAtFirst = true;
        QWidget* focused = QApplication::focusWidget();
        if (focused && isAncestorOf(focused)) {
            // Handed to the tab bar, not to whatever Qt would pick next on the screen.
            if (m_TabBar)
                m_TabBar->setFocus(Qt::OtherFocusReason);
            else
                focused->clearFocus();
        }
    }
    if (shown) FitToFields();
    setVisible(shown);
}

void ZqCTabPage::FitToFields() {
    // The layouts are invalidated so that sizeHint is computed afresh before it becomes the
    // minimum size.
    for (QLayout* layout : findChildren<QLayout*>()) layout->invalidate();
    setMinimumSize(sizeHint());
}

void ZqCTabPage::EnterPage() {
    QWidget* last = focusWidget();
    const int lastId = last ? idOf(last) : 0;
    // focusWidget gives the child that last had the focus; it is used again only when the page was
    // not just hidden and the control is still shown and enabled.
    if (!m_StartAtFirst && lastId && isShown(lastId) && isEnabled(lastId)) {
        setFocusTo(lastId);
        return;
    }
    m_StartAtFirst = false;
    const int first = FirstField();
    if (isShown(first) && isEnabled(first))
        setFocusTo(first);
    else
        focusFirst();
}

void ZqCTabPage::ShowOnly(platform::Form& screen, int tabBar, const std::vector<ZqCTabPage*>& pages,
                          int selected) {
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
        if (i != selected) pages[static_cast<std::size_t>(i)]->ShowTabPage(false);
    // Every other page is hidden first; a selected index outside the list leaves all pages hidden
    // and none shown.
    if (selected < 0 || selected >= static_cast<int>(pages.size())) return;
    ZqCTabPage* page = pages[static_cast<std::size_t>(selected)];
    screen.setTabPage(tabBar, page);
    page->ShowTabPage(true);
}

bool ZqCTabPage::OnKey(int qtKey, Qt::KeyboardModifiers modifiers, int controlId) {
    if (qtKey == Qt::Key_Backtab || (qtKey == Qt::Key_Tab && (modifiers & Qt::ShiftModifier))) {
        // Off any other field, or without a tab bar, Shift+Tab is left to the form.
        if (controlId != FirstField() || !m_TabBar) return false;
        m_TabBar->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    if (qtKey == Qt::Key_Tab) {
        if (controlId != LastField()) return false;
        // The key is consumed and the owner gets m_NotifyMessage with the page's template id and
        // TabOutParam.
        platform::postMessage(m_pOwner, m_NotifyMessage, static_cast<platform::WPARAM>(m_TemplateId),
                              TabOutParam());
        return true;
    }
    // Enter and Esc belong to no dialog here.
    return qtKey == Qt::Key_Escape;
}
