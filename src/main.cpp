// The entry point: the application object runs the start-up, the event loop and the exit.
#include <QApplication>
#include <cstdio>

#include "views/shell/ZqCDeductionApp.h"

namespace {

// Any platform named in QT_QPA_PLATFORM counts as a display, so an offscreen platform lets the
// program start without X11 or Wayland.
bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    // This is checked before QApplication is built, so a missing display ends with a message and
    // exit code 1.
    if (!hasDisplay()) {
        std::fputs(
            "qxzRezud: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
            "Start it on a desktop session, or under Xvfb (xvfb-run build/bin/qxzRezud).\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    // The program name is dropped, so ZqCDeductionApp gets only the user's arguments.
    arguments.removeFirst();
    ZqCDeductionApp app(arguments);
    // The event loop is passed in as a callable, and what Run returns becomes the exit code.
    return app.Run([] { return QApplication::exec(); });
}
