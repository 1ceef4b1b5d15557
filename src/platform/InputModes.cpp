#include "platform/InputModes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

const char* const kScopeProperty = "qxzInputScope";

// The hints this layer owns; others (a password field's, for instance) are left as they are.
constexpr Qt::InputMethodHints kManagedHints = Qt::ImhPreferLatin | Qt::ImhNoPredictiveText;

// "Input method off" is direct Latin typing; every other scope is typed through the input method.
Qt::InputMethodHints hintsOf(int scope) {
    return scope == IS_ONECHAR ? kManagedHints : Qt::InputMethodHints();
}

}  // namespace

void InputModes::setInputScope(int scope) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) return;
    focused->setProperty(kScopeProperty, scope);
    focused->setInputMethodHints((focused->inputMethodHints() & ~kManagedHints) | hintsOf(scope));
    QGuiApplication::inputMethod()->update(Qt::ImHints);
}

std::optional<int> InputModes::inputScope(const QWidget* widget) {
    QVariant scope = widget ? widget->property(kScopeProperty) : QVariant();
    if (!scope.isValid()) return std::nullopt;
    return scope.toInt();
}

}  // namespace platform
