#include "PensionMutualTestSupport.h"

#include <QProcess>

#include "ConverterTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "support/TestEnvironment.h"

namespace pension_mutual_test {

void PensionMutualTest::SetUp() {
    // The shared input-screen fixture starts in the insurance mode; these kinds have modes of their own.
    shell_test::SignAndSaveTest::SetUp();
    m_app = std::make_unique<ZqCDeductionApp>();
    ASSERT_TRUE(startApp(*m_app, m_Mode));
    platform::ModalRunnerScript::stop();
    boxesShown();
}

DataKeyMap PensionMutualTest::stored(int index) {
    DataKeyMap record;
    EXPECT_TRUE(ctrl().getDeduclListData(index, record));
    return record;
}

void PensionMutualTest::expectXmllintValid(const std::vector<fs::path>& files,
                                           const std::string& schemaFile) {
    for (const fs::path& file : files) {
        QProcess xmllint;
        xmllint.start("xmllint",
                      {"--noout", "--nonet", "--schema",
                       QString::fromStdString((converter_test::propertyFolder() / schemaFile).string()),
                       QString::fromStdString(file.string())});
        ASSERT_TRUE(xmllint.waitForFinished(60000)) << file;
        EXPECT_EQ(xmllint.exitCode(), 0) << file << xmllint.readAllStandardError().toStdString();
    }
}

std::string PensionMutualTest::fileText8(const fs::path& file) {
    return testing_support::ReadFile(file);
}

}  // namespace pension_mutual_test
