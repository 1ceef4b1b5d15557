#include "ScreenCaptions.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <algorithm>
#include <vector>

#include "platform/Form.h"

namespace screen_captions {
namespace {

using Line = std::vector<QWidget*>;

// The lines of the form top to bottom, each its widgets left to right; nested forms (tab pages)
// are forms of their own and left out.
void collectLines(const QLayout* layout, const platform::Form& root, std::vector<Line>& lines) {
    if (!layout) return;
    if (qobject_cast<const QHBoxLayout*>(layout)) {
        Line line;
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget* w = layout->itemAt(i)->widget()) line.push_back(w);
        lines.push_back(line);
        return;
    }
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->layout()) {
            collectLines(item->layout(), root, lines);
        } else if (QWidget* w = item->widget()) {
            if (w != &root && qobject_cast<const platform::Form*>(w)) continue;
            if (auto* scroll = qobject_cast<QScrollArea*>(w); scroll && scroll->widget())
                collectLines(scroll->widget()->layout(), root, lines);
            else
                collectLines(w->layout(), root, lines);
        }
    }
}

// The caption a widget of a line shows: a label's (a group heading's) text; nothing for a field.
const QLabel* labelOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label;
    if (w->layout() && !qobject_cast<const platform::Form*>(w)) return w->findChild<QLabel*>();
    return nullptr;
}

bool isShownLabel(const QWidget* w) {
    return !w->isHidden() && labelOf(w) && !labelOf(w)->text().isEmpty();
}

bool isHeading(const Line& line) {
    for (QWidget* w : line) {
        if (w->isHidden()) continue;
        const QLabel* label = labelOf(w);
        return label && label->font().bold() && !label->text().isEmpty();
    }
    return false;
}

bool labelsOnly(const Line& line) {
    bool any = false;
    for (QWidget* w : line) {
        if (w->isHidden()) continue;
        if (!labelOf(w)) return false;
        any = any || !labelOf(w)->text().isEmpty();
    }
    return any;
}

// Brackets and dashes around a field ("(" before a date, "－" between two parts) name nothing.
bool isDecoration(const QWidget* w) {
    static const QRegularExpression marks(QStringLiteral("^[\\s\\x{3000}()（）\\-－～~]*$"));
    return marks.match(labelOf(w)->text()).hasMatch();
}

std::string textOf(const Line& line, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i)
        if (isShownLabel(line[i]) && !isDecoration(line[i])) out += labelOf(line[i])->text().toStdString();
    return out;
}

}  // namespace

void LayOut(platform::Form& form) {
    QWidget* window = form.window();
    window->setAttribute(Qt::WA_DontShowOnScreen);
    if (window == &form) form.resize(form.sizeHint());
    window->show();
    QApplication::processEvents();
}

std::string Compact(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    text.remove(QRegularExpression(QStringLiteral("[\\s\\x{3000}]")));
    // Brackets are the same whatever their width.
    text.replace(QLatin1Char('('), QChar(0xFF08)).replace(QLatin1Char(')'), QChar(0xFF09));
    return text.toStdString();
}

FieldCaption CaptionOf(const platform::Form& form, int id) {
    const QWidget* control = form.control(id);
    if (!control) return {};
    std::vector<Line> lines;
    collectLines(form.layout(), form, lines);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] != control && !line[i]->isAncestorOf(control)) continue;
            FieldCaption found;
            // A check box is named by its text; a radio group by the caption before it, else by the
            // text of its button.
            if (auto* box = qobject_cast<const QCheckBox*>(control))
                found.caption = box->text().toStdString();
            // The labels since the shown field before it on the line, less the first, which is that
            // field's unit ("年", "円").
            std::size_t from = i;
            while (from > 0 && (line[from - 1]->isHidden() || labelOf(line[from - 1]))) --from;
            bool unitOnly = false;
            if (found.caption.empty()) {
                std::size_t start = from;
                if (from > 0) {
                    while (start < i && !isShownLabel(line[start])) ++start;
                    if (start < i) ++start;
                }
                found.caption = textOf(line, start, i);
                unitOnly = found.caption.empty() && start > from;
            }
            if (found.caption.empty() && !unitOnly) {
                // A field with no caption before it is named by the label right after it ("年分（西暦）").
                std::size_t next = i + 1;
                while (next < line.size() && line[next]->isHidden()) ++next;
                if (next < line.size() && isShownLabel(line[next]))
                    found.caption = textOf(line, next, next + 1);
            }
            if (auto* radio = qobject_cast<const QRadioButton*>(control); radio && found.caption.empty())
                found.caption = radio->text().toStdString();
            if (found.caption.empty() && l > 0 && labelsOnly(lines[l - 1]) && !isHeading(lines[l - 1]))
                found.caption = textOf(lines[l - 1], 0, lines[l - 1].size());
            for (std::size_t h = l; h-- > 0;) {
                if (isHeading(lines[h])) {
                    found.heading = textOf(lines[h], 0, lines[h].size());
                    break;
                }
            }
            // In a table the line is named by the label that starts it and the field's column by the
            // label of the head line above it that stands over the field.
            for (QWidget* w : line) {
                if (w->isHidden()) continue;
                if (isShownLabel(w) && w != line[i]) found.row = labelOf(w)->text().toStdString();
                break;
            }
            // A field after another one and its unit is named by its line ("当初金額 _年_月_日 _円").
            if (found.caption.empty() && unitOnly) found.caption = found.row;
            for (std::size_t h = l; h-- > 0 && !isHeading(lines[h]);) {
                int labels = 0;
                for (QWidget* w : lines[h]) labels += isShownLabel(w) ? 1 : 0;
                if (!labelsOnly(lines[h]) || labels < 2) continue;
                // The head that shares the most of the field's width; a head line that stands over other
                // columns only leaves the field to the one above it.
                const int left = control->mapToGlobal(QPoint(0, 0)).x();
                int most = 0;
                for (QWidget* w : lines[h]) {
                    const int start = w->mapToGlobal(QPoint(0, 0)).x();
                    const int shared =
                        std::min(left + control->width(), start + w->width()) - std::max(left, start);
                    if (isShownLabel(w) && shared > most) {
                        most = shared;
                        found.column = labelOf(w)->text().toStdString();
                    }
                }
                if (most > 0) break;
            }
            found.caption = Compact(found.caption);
            found.heading = Compact(found.heading);
            found.row = Compact(found.row);
            found.column = Compact(found.column);
            return found;
        }
    }
    return {};
}

}  // namespace screen_captions
