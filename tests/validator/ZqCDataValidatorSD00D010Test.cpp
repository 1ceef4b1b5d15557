/*
 * Tests the validator for the signing settings. Item 410 picks the medium: "1" for a certificate
 * file, "0" for an IC card. Items 411 to 414 are the certificate service, the certificate file,
 * its password and the save folder. The fixture writes a dummy certificate file, whose content no
 * test examines. The tests cover each rule's message, the error trace record a rule failure
 * leaves, the message box shown for an unknown medium, and that the password appears in no error
 * or trace.
 */
#include <gtest/gtest.h>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorSD00D010.h"
#include "support/TestEnvironment.h"
#include "utility/ErrorTrace.h"

namespace {

using namespace validator_test;

class ZqCDataValidatorSD00D010Test : public ValidatorTest {
protected:
    ZqCDataValidatorSD00D010 validator;
    testing_support::TempFolder folder;
    std::string certificate;
    // Only its presence is tested, and its text is searched for in every error and trace.
    const std::string password = "s3cret-Pass";

    void SetUp() override {
        ValidatorTest::SetUp();
        certificate = (folder.path() / "signer.p12").string();
        testing_support::WriteFile(certificate, "x");
    }
    DataKeyMap certificateFile() const {
        // File-medium screen: the service item is empty, and the certificate and save folder both
        // exist.
        return {{410, "1"}, {411, ""}, {412, certificate}, {413, password}, {414, folder.path().string()}};
    }
    DataKeyMap icCard() const {
        // IC-card screen: the certificate and password items are empty and not required for this
        // medium.
        return {{410, "0"}, {411, "認証局サービス"_mb}, {412, ""}, {413, ""}, {414, folder.path().string()}};
    }
    std::optional<ErrorInfo> run(DataKeyMap items) {
        ErrorInfo error;
        if (validator.verify(items, error)) return std::nullopt;
        return error;
    }
};

TEST_F(ZqCDataValidatorSD00D010Test, EachRuleReportsItsItem) {
    const std::string missingFolder = (folder.path() / "none").string();
    std::string longMissing = folder.path().string();
    while (longMissing.size() < 300) longMissing += "/" + std::string(50, 'x');
    struct Case {
        DataKeyMap items;
        Expected expected;
    };
    // A blank save folder expects 9, even when written only with the escaped bytes, and a missing
    // one 36. An empty service on the IC-card screen gives 11. An absent certificate gives 9, a
    // missing file 32 and a folder 33. An empty password gives 30 with no parameters.
    const Case cases[] = {
        {with(certificateFile(), {{414, ""}}), {414, "", 9, {"保存先フォルダの選択"_mb}}},
        {with(certificateFile(), {{414, "\x81\x40\x81\x40"}}), {414, "", 9, {"保存先フォルダの選択"_mb}}},
        {with(certificateFile(), {{414, missingFolder}}), {414, missingFolder, 36, {}}},
        {with(certificateFile(), {{414, longMissing}}), {414, longMissing, 36, {}}},
        {with(icCard(), {{411, ""}}), {411, "", 11, {"認証局サービス名"_mb}}},
        {with(certificateFile(), {{412, std::nullopt}}), {412, "", 9, {"電子証明書ファイルの選択"_mb}}},
        {with(certificateFile(), {{412, certificate + "x"}}), {412, certificate + "x", 32, {}}},
        {with(certificateFile(), {{412, folder.path().string()}}), {412, folder.path().string(), 33, {}}},
        {with(certificateFile(), {{413, ""}}), {413, "", 30, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.key);
        auto error = run(c.items);
        ASSERT_TRUE(error);
        expectError(*error, c.expected);
    }
}

TEST_F(ZqCDataValidatorSD00D010Test, ValidScreens) {
    EXPECT_FALSE(run(certificateFile()));
    // A password of one space passes, so the password test does not trim.
    EXPECT_FALSE(run(with(certificateFile(), {{413, " "}})));
    // An existing file passes as the save folder; items of the other medium are not looked at.
    EXPECT_FALSE(run(with(certificateFile(), {{414, certificate}, {411, std::nullopt}})));
    // One space passes as the service name, and the certificate path is ignored for the IC-card
    // medium.
    EXPECT_FALSE(run(with(icCard(), {{411, " "}, {412, "no such file"}})));
}

TEST_F(ZqCDataValidatorSD00D010Test, MissingServiceLeavesOnePendingTraceRecord) {
    auto error = run(with(icCard(), {{411, ""}}));
    ASSERT_TRUE(error);
    // The trace holds both the failure text and the name of the method that recorded it.
    std::string trace = PeekErrorTrace();
    EXPECT_NE(trace.find("VERFY NG:認証局サービス名が設定されていない"_mb), std::string::npos);
    EXPECT_NE(trace.find("ZqCDataValidatorSD00D010::verifyICCard"), std::string::npos);
    // A rule failure records a trace but shows no message box.
    EXPECT_TRUE(platform::MessageBoxScript::shown().empty());
}

TEST_F(ZqCDataValidatorSD00D010Test, UnknownMediumIsASystemError) {
    // "-1", "", "00" and an absent item all count as unknown; "00" is not read as "0".
    for (std::optional<std::string> medium : {std::optional<std::string>("-1"), std::optional<std::string>(""),
                                              std::optional<std::string>("00"), std::optional<std::string>()}) {
        // Both resets happen on each pass, so the trace state and the count of shown boxes belong
        // to this medium alone.
        ResetErrorTraceState();
        platform::MessageBoxScript::start();
        auto error = run(with(certificateFile(), {{410, medium}}));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->itemKey, 0);
        EXPECT_EQ(error->msgNo, 1);
        EXPECT_EQ(error->value, "");
        auto shown = platform::MessageBoxScript::shown();
        ASSERT_EQ(shown.size(), 1u);
        // The box shows the same text the error returns, and that text names the validator with
        // the "-A" suffix.
        EXPECT_EQ(shown[0].text, error->text);
        EXPECT_NE(error->text.find("ZqCDataValidatorSD00D010-A"), std::string::npos);
    }
}

// The password is tested for presence only and never copied into a record or the trace.
TEST_F(ZqCDataValidatorSD00D010Test, PasswordNeverLeavesTheItems) {
    // Covers three failure routes: a missing certificate, an unknown medium and a blank save
    // folder. Each one still has the password item filled.
    for (DataKeyMap items : {with(certificateFile(), {{412, ""}}), with(certificateFile(), {{410, "7"}}),
                             with(certificateFile(), {{414, ""}})}) {
        auto error = run(items);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->value.find(password), std::string::npos);
        EXPECT_EQ(error->text.find(password), std::string::npos);
        EXPECT_EQ(PeekErrorTrace().find(password), std::string::npos);
    }
}

}  // namespace
