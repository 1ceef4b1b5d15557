// The slip's schemas and stylesheets are generated from its layout tables and committed; this
// keeps the committed files in step with the tables, and the form catalogue pointing at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "module/SlipFormFiles.h"
#include "module/ZqCXMLConverterKGC.h"
#include "support/TestEnvironment.h"

namespace {

std::filesystem::path SourceRoot() {
    return std::filesystem::path(QXZ_TEST_DATA_DIR).parent_path().parent_path();
}

// Only the exact value "1" turns regeneration on; an unset, empty or other value leaves the
// committed files unwritten.
bool Regenerating() {
    const char* flag = std::getenv("QXZ_REGENERATE_FORMS");
    return flag != nullptr && std::string_view(flag) == "1";
}

}  // namespace

TEST(SlipFormFiles, CommittedFilesAreCurrent) {
    for (const auto& file : slip_forms::MakeAllFiles()) {
        const auto path = SourceRoot() / file.relativePath;
        // Each file is written before it is read back, so in a regenerating run the comparison
        // passes and the rewritten files are left to commit.
        if (Regenerating()) {
            std::filesystem::create_directories(path.parent_path());
            testing_support::WriteFile(path, file.text);
        }
        EXPECT_EQ(testing_support::ReadFile(path), file.text)
            << path << " is not current; run test_module with QXZ_REGENERATE_FORMS=1 and commit the result";
    }
}

TEST(SlipFormFiles, CatalogueListsEveryEditionWithItsFiles) {
    const std::string catalogue = testing_support::ReadFile(SourceRoot() / "property/ReportCatalog.csv");
    for (const SlipFormEdition& edition : SlipFormEditions()) {
        const std::string folder = slip_forms::kFolder;
        const std::string schema = folder + "/" + slip_forms::SchemaFileName(edition);
        const std::string styleSheet = folder + "/" + edition.styleSheet;
        // The catalogue must hold the edition's line exactly: version 1.0, both paths prefixed
        // "./", and a trailing newline, so a final line without one does not match.
        const std::string line = std::string(edition.rootTag) + ",1.0,./" + styleSheet + ",./" + schema + "\n";
        EXPECT_NE(catalogue.find(line), std::string::npos) << line;
        EXPECT_TRUE(std::filesystem::is_regular_file(SourceRoot() / schema)) << schema;
        EXPECT_TRUE(std::filesystem::is_regular_file(SourceRoot() / styleSheet)) << styleSheet;
    }
}
