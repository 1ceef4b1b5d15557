/*
 * Tests the display-form check, which takes one item, key 9, holding the path of a report file.
 * The item passes through a fixed series of tests: blank, missing, a folder, then content that is
 * not a listed form. SetUp points the executable folder at a temporary folder and writes
 * ReportCatalog.csv there, and TearDown undoes the override. run wraps verify and also checks that
 * verify leaves the map as it was. The last test checks that the factory returns this validator
 * for kind 1.
 */
#include <gtest/gtest.h>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorFactory.h"
#include "validator/ZqCDataValidatorSD00A010DispForm.h"
#include "platform/Folders.h"
#include "support/TestEnvironment.h"

namespace {

using namespace validator_test;
using testing_support::WriteFile;

// The catalogue is read from the executable's folder, which each test points at a folder of its own.
class ZqCDataValidatorSD00A010DispFormTest : public ValidatorTest {
protected:
    // Built once per test, so no state carries over from one test to the next.
    ZqCDataValidatorSD00A010DispForm validator;
    // Its path becomes the executable folder, so the catalogue the validator reads is the one
    // SetUp writes here.
    testing_support::TempFolder program;
    // Holds the report files each test writes, kept apart from the catalogue folder.
    testing_support::TempFolder files;

    void SetUp() override {
        ValidatorTest::SetUp();
        platform::Folders::overrideExecutableFolder(program.path());
        // Only FORM001 at version 1.1 is listed after the '#' line, so a file passes only when its
        // root element and VR attribute match that row.
        WriteFile(program.path() / "ReportCatalog.csv", "# forms\nFORM001,1.1,a.xsl,a.xsd\n");
    }
    void TearDown() override {
        // Undoes the SetUp override, so no later test reads this fixture's temporary folder.
        platform::Folders::overrideExecutableFolder({});
        ValidatorTest::TearDown();
    }
    // Writes the bytes as given, with no encoding step, and returns the full path for use as item
    // 9.
    std::string file(const char* name, const std::string& bytes) const {
        auto path = files.path() / name;
        WriteFile(path, bytes);
        return path.string();
    }
    std::optional<ErrorInfo> run(const std::string& path) {
        // Key 9 is the only item, which is enough for this validator.
        DataKeyMap items{{9, path}};
        ErrorInfo error;
        bool valid = validator.verify(items, error);
        // Checked on every call, passing or failing, so verify must not trim or rewrite the path
        // it was given.
        EXPECT_EQ(items, (DataKeyMap{{9, path}})) << "the map is never changed";
        if (valid) return std::nullopt;
        return error;
    }
};

// A blank path, whether empty or spaces followed by the escaped bytes, expects message 9 with the
// label and an empty value. A missing path expects 32 and a folder 33. Text that is not XML, a
// root with no VR, VR 1.0 against the listed 1.1, and the unlisted FORM999 each expect 35. Every
// other case echoes the path as the value.
TEST_F(ZqCDataValidatorSD00A010DispFormTest, EachStepReportsOnThePathItem) {
    const std::string label = "電子的控除証明書等ファイルの選択"_mb;
    const std::string folder = files.path().string();
    const std::string missing = (files.path() / "none.xml").string();
    const std::string text = file("note.txt", "not xml at all");
    const std::string noVr = file("novr.xml", "<FORM001 xmlns=\"urn:x\"/>");
    const std::string otherVr = file("otherversion.xml", "<FORM001 VR=\"1.0\"/>");
    const std::string unlisted = file("unlisted.xml", "<FORM999 VR=\"1.1\"/>");
    struct Case {
        std::string path;
        Expected expected;
    };
    const Case cases[] = {
        {"", {9, "", 9, {label}}},
        {"  \x81\x40", {9, "", 9, {label}}},
        {missing, {9, missing, 32, {}}},
        {folder, {9, folder, 33, {}}},
        {text, {9, text, 35, {}}},
        {noVr, {9, noVr, 35, {}}},
        {otherVr, {9, otherVr, 35, {}}},
        {unlisted, {9, unlisted, 35, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Each case gets a fresh map, so cases do not affect one another.
        auto error = run(c.path);
        ASSERT_TRUE(error.has_value());
        expectError(*error, c.expected);
    }
}

TEST_F(ZqCDataValidatorSD00A010DispFormTest, ListedFormPasses) {
    // The XML declaration and the extra id attribute do not stop FORM001 at VR 1.1 from matching
    // the catalogue row.
    EXPECT_FALSE(run(file("ok.xml", "<?xml version=\"1.0\"?>\n<FORM001 VR=\"1.1\" id=\"x\"/>")).has_value());
}

TEST_F(ZqCDataValidatorSD00A010DispFormTest, MissingCatalogueAsksForTheLatestVersion) {
    // With the catalogue gone, a file that would otherwise pass now yields message 3 on item 9,
    // with the path echoed.
    std::filesystem::remove(program.path() / "ReportCatalog.csv");
    const std::string path = file("ok.xml", "<FORM001 VR=\"1.1\"/>");
    auto error = run(path);
    ASSERT_TRUE(error.has_value());
    expectError(*error, {9, path, 3, {}});
}

TEST_F(ZqCDataValidatorSD00A010DispFormTest, FactoryHandsOutTheDisplayCheckAsKindOne) {
    ZqCDataValidatorFactory factory;
    // Only the dynamic type is checked; the returned pointer is not used further.
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00A010DispForm*>(factory.getValidator(1)), nullptr);
}

}  // namespace
