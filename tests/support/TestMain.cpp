// Every test executable runs with a real (offscreen) application object, so that message boxes,
// dialogs and cross-thread calls behave as in the program, and with every per-user folder in a
// private temporary tree.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
    testing_support::SetUpTestProcessEnvironment();
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(testing_support::TestRoot(), ec);
    return result;
}
