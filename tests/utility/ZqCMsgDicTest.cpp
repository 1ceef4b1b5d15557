/*
 * Tests the message catalogue through ZqCMsgDic. Every number from 1 to 224 has exactly one entry
 * with a style, and the texts come back as CP932 bytes. %N placeholders are filled from the first
 * parameter on. Unknown numbers and surplus parameters leave a record in the shared error-trace
 * state. The fixture resets that state before and after each test, and cases that check it reset
 * it again, so no entry leaks from one case into another's PeekErrorTrace or MakeErrorCode.
 */
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"
#include "utility/ErrorTraceTesting.h"
#include "utility/MessageTable.h"
#include "utility/ZqCMsgDic.h"

namespace {

class ZqCMsgDicTest : public testing::Test {
protected:
    void SetUp() override { ResetErrorTraceState(); }
    void TearDown() override { ResetErrorTraceState(); }
};

TEST_F(ZqCMsgDicTest, CatalogueHoldsEveryNumberWithItsStyle) {
    const auto& table = MessageTable();
    // The size and the style tallies below must agree, 204 + 10 + 7 + 3 = 224, so adding a message
    // means updating both counts.
    ASSERT_EQ(table.size(), 224u);
    std::map<unsigned, int> styles;
    for (int number = 1; number <= 224; ++number) {
        ASSERT_EQ(table.count(number), 1u) << number;
        styles[table.at(number).style]++;
        std::string text;
        EXPECT_TRUE(ZqCMsgDic::GetMsgString(number, text)) << number;
        EXPECT_LE(text.size(), 1023u);
    }
    EXPECT_EQ(styles[0x10], 204);
    EXPECT_EQ(styles[0x20], 10);
    EXPECT_EQ(styles[0x30], 7);
    EXPECT_EQ(styles[0x40], 3);
}

TEST_F(ZqCMsgDicTest, TextsAndStylesOfSampleMessages) {
    struct Case {
        int number;
        unsigned style;
        const char* text;
    };
    const Case cases[] = {
        {5, 0x10, "Sorvantaは複数起動できません。\n現在起動中のSorvantaを終了させてから、再度起動してください。"},
        {6, 0x40, "Sorvantaの構成に問題がある可能性がありますので、Sorvantaの事前準備セットアップを再度実行してください。"},
        {8, 0x30, "ブラウザで表示できませんでした。"},
        {42, 0x20, "編集中のデータは破棄されます。よろしいですか？"},
        {60, 0x10, "「⑰差引金額」から計算した源泉徴収税額（所得税）が「源泉徴収税の⑱納付税額」（※）の入力内容と異なっています。"
                   "各欄の金額を確認してください。\n\n　（※）上場株式の入力がある場合にはその金額を含みます。"},
        {185, 0x30, "当カラムに設定されている\"0\"は、XML形式データ（交付用ファイル）に出力されません。"},
        {224, 0x10, "証明年分と同じ年分を設定してください。"},
    };
    for (const auto& c : cases) {
        std::string text;
        ASSERT_TRUE(ZqCMsgDic::GetMsgString(c.number, text)) << c.number;
        // Expected texts are written here in UTF-8 and converted, so the comparison is byte for
        // byte against the CP932 the catalogue returns.
        EXPECT_EQ(text, platform::Cp932::fromUtf8(c.text).value()) << c.number;
        EXPECT_EQ(ZqCMsgDic::GetMsgStyle(c.number), c.style) << c.number;
    }
    std::string first, sixtyFour;
    ZqCMsgDic::GetMsgString(1, first);
    ZqCMsgDic::GetMsgString(64, sixtyFour);
    // Messages 1 and 64 share one text, which opens with a %1 slot before the unexpected-error
    // sentence.
    EXPECT_EQ(first, sixtyFour);
    EXPECT_NE(first.find("https://www.pelmo.example/toiawase/qa/yokuaru09/envCheck.htm"), std::string::npos);
    // rfind with position 0 can only match at the very start, so this checks a prefix.
    EXPECT_EQ(first.rfind("＜%1＞\n想定しないエラーが発生しました。"_mb, 0), 0u);
}

TEST_F(ZqCMsgDicTest, PlaceholdersAreFilledFromOne) {
    struct Case {
        int number;
        std::vector<std::string> params;
        std::string text;
        bool traced;
    };
    // A slot with no parameter stays as written, a surplus parameter is dropped with a trace, and
    // a parameter that itself reads %1 is not expanded again.
    const Case cases[] = {
        {9, {"氏名"_mb}, "氏名が入力されていません。"_mb, false},
        {18, {"氏名"_mb, "30"}, "氏名は30字以内で入力してください。"_mb, false},
        {18, {"氏名"_mb}, "氏名は%2字以内で入力してください。"_mb, false},
        {9, {"氏名"_mb, "x"}, "氏名が入力されていません。"_mb, true},
        {9, {"%1"}, "%1が入力されていません。"_mb, false},
        {18, {}, "%1は%2字以内で入力してください。"_mb, false},
    };
    for (const auto& c : cases) {
        ResetErrorTraceState();
        std::string text;
        ASSERT_TRUE(ZqCMsgDic::GetFormatMsgString(c.number, c.params, text));
        EXPECT_EQ(text, c.text);
        std::string trace = PeekErrorTrace();
        EXPECT_EQ(!trace.empty(), c.traced) << platform::Cp932::toUtf8(trace);
        if (c.traced) {
            EXPECT_NE(trace.find("メッセージ書式子が見つかりません。メッセージ書式子を置き換えしません。"_mb), std::string::npos);
            std::string code;
            // MakeErrorCode builds its code from the recorded trace; for a surplus parameter the
            // code ends in -00002.
            MakeErrorCode(code);
            EXPECT_TRUE(code.ends_with("-00002")) << code;
        }
    }
}

TEST_F(ZqCMsgDicTest, UnknownNumberLeavesOutputAndRecordAlone) {
    // Both edges of the range. Number 0 gives a code ending -20000; 225, one past the last, gives
    // a code ending in its own number, -00225.
    for (int number : {0, 225}) {
        ResetErrorTraceState();
        std::string text = "kept";
        EXPECT_FALSE(ZqCMsgDic::GetMsgString(number, text));
        EXPECT_EQ(text, "kept");
        EXPECT_NE(PeekErrorTrace().find("エラー種別：不明"_mb), std::string::npos);
        std::string code;
        MakeErrorCode(code);
        EXPECT_TRUE(code.ends_with(number == 0 ? "-20000" : "-00225")) << code;
    }
    // With an unknown number SetErrorInfo returns false and must leave every field of the record
    // as it was.
    ErrorInfo error{411, "v", 31, "t", 3};
    EXPECT_FALSE(ZqCMsgDic::SetErrorInfo(1, "x", 225, {}, error));
    EXPECT_EQ(error.itemKey, 411);
    EXPECT_EQ(error.rowIndex, 3);
}

TEST_F(ZqCMsgDicTest, SetErrorInfoReplacesTheWholeRecord) {
    ErrorInfo error{411, "old", 31, "old", 5};
    // On success the whole record is overwritten, including rowIndex, which goes back to 0
    // although no argument sets it.
    ASSERT_TRUE(ZqCMsgDic::SetErrorInfo(412, "値"_mb, 11, {"認証局サービス名"_mb}, error));
    EXPECT_EQ(error.itemKey, 412);
    EXPECT_EQ(error.value, "値"_mb);
    EXPECT_EQ(error.msgNo, 11);
    EXPECT_EQ(error.text, "認証局サービス名が選択されていません。"_mb);
    EXPECT_EQ(error.rowIndex, 0);
}

}  // namespace
