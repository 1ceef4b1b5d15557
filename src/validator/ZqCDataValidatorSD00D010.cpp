/*
 * Validates the sign-and-save screen, checking the save folder first. Item 410 then chooses
 * between the IC card path, which needs a service name, and the certificate-file path, which needs
 * a valid file and a password. A missing or unknown medium is reported as a system error, not as a
 * user message.
 */
#include "validator/ZqCDataValidatorSD00D010.h"

#include "validator/FieldChecks.h"
#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"

namespace {

constexpr DATA_KEY kMedium = 410;
constexpr DATA_KEY kService = 411;
constexpr DATA_KEY kCertificateFile = 412;
// Item 413, the password, is only ever tested for presence: its text never enters an error
// record, the trace or the log.
constexpr DATA_KEY kPassword = 413;
constexpr DATA_KEY kSaveFolder = 414;

const std::map<std::string, int>& MediumKindTable() {
    static const std::map<std::string, int> table = {{"0", 0}, {"1", 1}};
    return table;
}

}  // namespace

bool ZqCDataValidatorSD00D010::verify(DataKeyMap& items, ErrorInfo& error) {
    if (isMissing(items, kSaveFolder)) return recordError(kSaveFolder, "", 9, {"保存先フォルダの選択"_mb}, error);
    const std::string& folder = textOf(items, kSaveFolder);
    bool exists = pathExists(folder);
    // Length is checked only for an existing folder; a folder that does not exist reports 36
    // whatever its length.
    if (exists && !isPathLengthValid(folder)) return recordError(kSaveFolder, folder, 16, {}, error);
    if (!exists) return recordError(kSaveFolder, folder, 36, {}, error);

    auto medium = MediumKindTable().find(textOf(items, kMedium));
    if (medium == MediumKindTable().end())
        return reportSystemError("ZqCDataValidatorSD00D010::verify",
                                 "SYSTEMERROR:電子署名・データ保存 電子証明書メディアの選択が設定されていません。"_mb, 0,
                                 error);
    return medium->second == 0 ? verifyICCard(items, error) : verifyCertificateFile(items, error);
}

bool ZqCDataValidatorSD00D010::verifyICCard(DataKeyMap& items, ErrorInfo& error) {
    if (hasValue(items, kService)) return true;
    // The error is recorded first and false returned below, since recordError's result is not used
    // here.
    recordError(kService, "", 11, {"認証局サービス名"_mb}, error);
    // Left pending: it reaches the log with the next error kind or at exit.
    PushErrorTrace("VERFY NG:認証局サービス名が設定されていない"_mb, 11);
    return false;
}

bool ZqCDataValidatorSD00D010::verifyCertificateFile(DataKeyMap& items, ErrorInfo& error) {
    return verifyFilePath(items, kCertificateFile, "電子証明書ファイルの選択"_mb, error) && verifySign(items, error);
}

bool ZqCDataValidatorSD00D010::verifySign(DataKeyMap& items, ErrorInfo& error) {
    try {
        if (hasValue(items, kPassword)) return true;
        return recordError(kPassword, "", 30, {}, error);
    } catch (...) {
        return reportSystemError("ZqCDataValidatorSD00D010::verifySign", "SYSTEM ERROR:verifySign()", 1, error);
    }
}
