/*
 * Tests that InstanceLock grants a named lock to one holder at a time and frees it on release.
 * They also check that the lock file and its runtime folder get owner-only modes, that a symbolic
 * link already at the lock's path is refused with its target untouched, and that names other than
 * one file-name component are rejected.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Folders.h"
#include "platform/InstanceLock.h"
#include "support/TestEnvironment.h"

using platform::InstanceLock;

namespace {

// Uses lstat, so a link reports its own mode and not its target's. Masking with 07777 drops the
// file-type bits, so the result compares directly with 0700 or 0600. If lstat fails, a failure is
// recorded and the zeroed struct gives 0.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

}  // namespace

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstReleases) {
    InstanceLock first;
    InstanceLock second;
    ASSERT_TRUE(first.acquire("LockA"));
    EXPECT_FALSE(second.acquire("LockA"));
    EXPECT_FALSE(first.acquire("LockA"));  // already held by this object
    EXPECT_TRUE(second.acquire("LockB"));  // another name is another lock
    second.release();
    first.release();
    EXPECT_FALSE(first.held());
    EXPECT_TRUE(second.acquire("LockA"));
}

TEST(InstanceLock, LockFileIsPrivateInAPrivateFolder) {
    std::filesystem::path folder = platform::Folders::runtimeFolder();
    // Removing the folder first makes acquire create it, so the mode checked is the one acquire
    // sets, not one left by an earlier test.
    std::filesystem::remove_all(folder);
    InstanceLock lock;
    ASSERT_TRUE(lock.acquire("LockPrivate"));
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(folder / "LockPrivate"), 0600u);
}

TEST(InstanceLock, RefusesALinkPlantedUnderItsName) {
    testing_support::TempFolder elsewhere;
    std::filesystem::path target = elsewhere.path() / "target";
    testing_support::WriteFile(target, "keep");
    ASSERT_TRUE(platform::ensurePrivateFolder(platform::Folders::runtimeFolder()));
    // Test 34 shows the lock file lives at runtimeFolder()/name, so the link sits exactly where
    // acquire would open its file.
    std::filesystem::create_symlink(target, platform::Folders::runtimeFolder() / "LockLinked");

    InstanceLock lock;
    EXPECT_FALSE(lock.acquire("LockLinked"));
    EXPECT_EQ(testing_support::ReadFile(target), "keep");
}

TEST(InstanceLock, NameMustBeOneFileNameComponent) {
    // Each of these names is empty, names the runtime folder itself or its parent, or reaches
    // outside it or into a subfolder.
    for (const char* name : {"", ".", "..", "../escape", "a/b"}) {
        InstanceLock lock;
        EXPECT_FALSE(lock.acquire(name)) << name;
    }
}
