/*
 * Checks that only one holder of the instance name can exist at a time, and that while it is held
 * a file with INSTANCE_NAME sits in the runtime folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/Folders.h"
#include "utility/ZqCInstanceMutex.h"

TEST(ZqCInstanceMutex, SecondInstanceIsRefusedAndANewOneStartsAfterTheFirstEnds) {
    auto running = std::make_unique<ZqCInstanceMutex>();
    running->SetName();
    ASSERT_TRUE(running->Create());
    EXPECT_TRUE(
        std::filesystem::exists(platform::Folders::runtimeFolder() / ZqCInstanceMutex::INSTANCE_NAME));

    ZqCInstanceMutex second;
    second.SetName();
    EXPECT_FALSE(second.Create());

    // Destroying the first holder must release the name, or the third Create fails.
    running.reset();
    ZqCInstanceMutex next;
    next.SetName();
    EXPECT_TRUE(next.Create());
}
