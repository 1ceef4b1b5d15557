// The processing controller's use of the converter components: CSV-file conversion with its end
// handlers, the converter error list, the commit conversion, and the progress protocol.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "controller/ZqCProgressCallback.h"
#include "controller/ZqCRezodeCtrl.h"
#include "controller/ZqCRezodeCtrlTables.h"
#include "converter/CACCsvConvXML.h"
#include "converter/CDCCsvConvXML.h"
#include "platform/ComError.h"
#include "platform/Cp932.h"
#include "utility/ConverterErrorTable.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCMsgDic.h"
#include "utility/ZqCUtil.h"

namespace {

// Passed as the software-name argument in every conversion call of this file.
constexpr char16_t kSoftwareName[] = u"viravover";
// Upper bound on the entries getBatchConvertionXMLError hands out; the model's own list is not
// shortened.
constexpr std::size_t kMaxListedErrors = 20;
// Message number for a converter system error. SetBatchConvertionXMLError then shows a system
// error and formats this message with the error code.
constexpr int kSystemErrorMessage = 64;

// Built anew on each call from the module directory plus "property/", in UTF-16 for the converter.
std::u16string propertyFolder() {
    std::string folder;
    ZqCUtil::GetModuleDirectory(folder);
    return platform::Cp932::toUtf16(folder + "property/");
}

// Throws std::runtime_error when the text has no CP932 form. The stop handlers catch it as
// std::exception and report failure.
std::string toText(const std::u16string& text) {
    auto cp932 = platform::Cp932::fromUtf16(text);
    if (!cp932) throw std::runtime_error("SYSTEMERROR:変換結果をCP932にできません。"_mb);
    return *cp932;
}

// The converter component reports failures as result codes; a failing one becomes a COM error.
void check(HRESULT hr) {
    // FAILED covers every negative HRESULT, so success codes such as S_FALSE pass.
    if (FAILED(hr)) throw platform::ComError(static_cast<std::uint32_t>(hr));
}

// Wraps a CSV field in quotes and doubles the inner ones: a"b becomes "a""b".
std::string quoted(const std::string& field) {
    std::string out = "\"";
    for (char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

// ---- progress protocol

void ZqCRezodeCtrl::clearProgressObserver() {
    std::lock_guard lock(m_ObserverMutex);
    m_Observers.clear();
}

void ZqCRezodeCtrl::addProgressObserver(std::shared_ptr<ZqCProgressObserver> observer) {
    std::lock_guard lock(m_ObserverMutex);
    m_Observers.push_back(std::move(observer));
}

void ZqCRezodeCtrl::notifyObservers(int type, int total, int current) {
    std::vector<std::shared_ptr<ZqCProgressObserver>> observers;
    {
        std::lock_guard lock(m_ObserverMutex);
        observers = m_Observers;
    }
    // Observers are called with the mutex released, so an observer may itself add or clear
    // observers without deadlock.
    for (const auto& observer : observers) observer->notify(type, total, current);
}

void ZqCRezodeCtrl::cancel() {
    // The converter is asked to cancel first; the status word then carries the cancel to a save
    // run.
    if (m_Converter) check(m_Converter->Cancel());
    setProgressStatus(PROGRESS_STATUS_CANCEL);
}

void ZqCRezodeCtrl::getLastError(ErrorInfo& out) {
    out = m_LastError;
}

// A failing lock, std::system_error, shows a system error and reports PROGRESS_STATUS_UNKNOWN
// instead of throwing.
int ZqCRezodeCtrl::getProgressStatus() {
    try {
        std::lock_guard lock(m_StatusMutex);
        return m_ProgressStatus;
    } catch (const std::system_error& e) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace(e.what(), 0);
        ShowSystemError();
        return PROGRESS_STATUS_UNKNOWN;
    }
}

void ZqCRezodeCtrl::setProgressStatus(int status) {
    try {
        std::lock_guard lock(m_StatusMutex);
        m_ProgressStatus = status;
    } catch (const std::system_error& e) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace(e.what(), 0);
        ShowSystemError();
    }
}

void ZqCRezodeCtrl::setLastError(const ErrorInfo& error) {
    // The error is stored before the notice, so a dialog answering it through getLastError finds
    // it.
    m_LastError = error;
    notifyObservers(PROGRESS_NOTIFY_SIGN_ERROR, 0, 0);
}

// ---- the components

ICDCCsvConvXML* ZqCRezodeCtrl::getCSVConverterInstance() {
    // Made once. A converter made earlier, of either class, is returned as it is.
    if (!m_Converter) m_Converter = std::make_unique<CDCCsvConvXML>();
    return m_Converter.get();
}

ICACCsvConvXML* ZqCRezodeCtrl::getCSVConverterInstance2() {
    if (!m_Converter) m_Converter = std::make_unique<CACCsvConvXML>();
    // A converter already made by getCSVConverterInstance is not a CAC one, so the cast fails and
    // this throws.
    auto* converter = dynamic_cast<ICACCsvConvXML*>(m_Converter.get());
    if (!converter) {
        PushErrorTrace("SYSTEMERROR: pCSVConverter.CreateInstance2()失敗"_mb,
                       static_cast<int>(platform::E_FAIL));
        throw std::runtime_error("SYSTEMERROR: pCSVConverter.CreateInstance2()失敗"_mb);
    }
    return converter;
}

// ---- CSV-file conversion

bool ZqCRezodeCtrl::convertCSVFileToSignedXML() {
    // Kinds 1 and 2 go through the CAC converter, and every other kind through the general one.
    if (isCACKind(m_Kind)) return convertCSVFileToSignedXML2();
    return startFileConversion([this](const FileArguments& a, std::shared_ptr<IBindStatusCallback> callback) {
        return getCSVConverterInstance()->ConvertCSVFile(a.csvPath, a.formCode, a.formatVersion,
                                                         propertyFolder(), kSoftwareName, u"", u"",
                                                         std::move(callback));
    });
}

bool ZqCRezodeCtrl::convertCSVFileToSignedXML2() {
    // The CAC forms pass a fixed format version of 1.0 and ignore a.formatVersion. Year-end
    // balance uses the second file entry point.
    return startFileConversion([this](const FileArguments& a, std::shared_ptr<IBindStatusCallback> callback) {
        ICACCsvConvXML* converter = getCSVConverterInstance2();
        if (m_Kind == REZODE_KIND_YEAR_END_BALANCE)
            return converter->ConvertCSVFile2(a.csvPath, a.formCode, u"1.0", propertyFolder(), kSoftwareName,
                                              u"", u"", std::move(callback));
        return converter->ConvertCSVFile(a.csvPath, a.formCode, u"1.0", propertyFolder(), kSoftwareName, u"",
                                         u"", std::move(callback));
    });
}

// Reads the CSV path from common item 8, and the form code and version from the certificate type
// in item 1. It then starts the conversion with a renewed progress callback bound to this
// controller. true means only that the converter accepted the job; the results arrive later
// through the OnStop handlers.
bool ZqCRezodeCtrl::startFileConversion(const FileConversion& convert) {
    bool started = false;
    try {
        // The component is made first, so that a run without its items still has one to cancel.
        if (isCACKind(m_Kind)) {
            getCSVConverterInstance2();
        } else {
            getCSVConverterInstance();
        }
        DataKeyMap common;
        m_Module.GetCommonData(common);
        // A missing item or an unknown type throws std::out_of_range, which is reported below as a
        // failure to get the input data.
        int certType = CertTypeTable().at(common.at(1));
        FileArguments arguments{platform::Cp932::toUtf16(common.at(8)),
                                platform::Cp932::toUtf16(FormCodeTable().at(certType)),
                                platform::Cp932::toUtf16(FormatVersionTable().at(certType))};
        check(convert(arguments, ZqCProgressCallback::renew(this)));
        started = true;
    } catch (const std::out_of_range&) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("SYSTEMERROR:署名用入力データの取得に失敗しました。"_mb, 0);
    } catch (const std::system_error& e) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace(e.what(), 0);
    } catch (...) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("SYSTEMERROR:署名用入力データ変換処理が失敗しました。"_mb, 0);
    }
    // A conversion that never began sends no stop notice: end it here so the dialog can close.
    if (!started) notifyObservers(PROGRESS_NOTIFY_FAILED, 0, 0);
    return started;
}

void ZqCRezodeCtrl::storeResult(const std::u16string& resultLine, const std::u16string& xml, bool toRecord) {
    if (toRecord) {
        // toRecord upserts into the record at m_CurrentIndex; otherwise the result is appended to
        // the batch results.
        m_Module.UpsertXML(m_CurrentIndex, toText(xml), toText(resultLine));
    } else {
        m_Module.AddBatchConvertResult(toText(xml), toText(resultLine));
    }
}

// The national-pension converter still names its files after the old document name; only a name
// that begins with it is renamed, and the line is rebuilt with its quotes doubled.
std::u16string ZqCRezodeCtrl::renamePensionResultLine(const std::u16string& resultLine) {
    static const std::string oldName = "国民年金保険料等控除証明書"_mb;
    static const std::string newName = "社会保険料（国民年金保険料等）控除証明書"_mb;
    std::vector<std::string> fields;
    ZqCUtil::SplitCSVLine(toText(resultLine), fields);
    // Lines without exactly four fields, or whose fourth field does not start with the old name,
    // come back unchanged. For example, a fourth field of the old name plus "_01.xml" becomes the
    // new name plus "_01.xml", and every field is requoted.
    if (fields.size() != 4 || fields[3].compare(0, oldName.size(), oldName) != 0) return resultLine;
    fields[3].replace(0, oldName.size(), newName);
    std::string line = quoted(fields[0]);
    for (std::size_t i = 1; i < fields.size(); ++i) line += "," + quoted(fields[i]);
    return platform::Cp932::toUtf16(line);
}

void ZqCRezodeCtrl::stopNormalEnd(ICDCCsvConvXML& converter, bool renamePensionFiles) {
    // Input method 0 stores each result into the current record, and method 1 into the batch
    // results, with pension file names renamed. Any other method reads only the first result and
    // stores nothing.
    int method = getInputMethod();
    std::u16string line, xml;
    check(converter.GetFirstResult(line, xml));
    if (method == 1 || method == 0) {
        // The converter marks the end of its results with an empty XML.
        while (!xml.empty()) {
            storeResult(renamePensionFiles && method == 1 ? renamePensionResultLine(line) : line, xml,
                        method == 0);
            check(converter.GetNextResult(line, xml));
        }
    }
}

void ZqCRezodeCtrl::OnStopNormalEnd() {
    // Observers hear DONE unless storing a result threw, in which case they hear FAILED. Either
    // way, exactly one notice is sent.
    int outcome = PROGRESS_NOTIFY_DONE;
    try {
        if (isCACKind(m_Kind)) {
            stopNormalEnd(*getCSVConverterInstance2(), false);
        } else {
            stopNormalEnd(*getCSVConverterInstance(), m_Kind == REZODE_KIND_NATIONAL_PENSION);
        }
    } catch (const std::exception& e) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace(e.what(), 0);
        outcome = PROGRESS_NOTIFY_FAILED;
    } catch (...) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("例外発生"_mb, 0);
        outcome = PROGRESS_NOTIFY_FAILED;
    }
    notifyObservers(outcome, 0, 0);
}

void ZqCRezodeCtrl::OnStopWarnedEnd() {
    int outcome = PROGRESS_NOTIFY_FAILED;
    try {
        // Only the specified-account kind treats a warning as partial success. Its warnings join
        // the error list, its results go to the batch, and observers hear WARNED.
        if (m_Kind == REZODE_KIND_SPECIFIED_ACCOUNT) {
            ICACCsvConvXML& converter = *getCSVConverterInstance2();
            std::u16string text;
            check(converter.GetErrorText(text));
            if (!text.empty()) SetBatchConvertionXMLError(text);
            std::u16string line, xml;
            for (check(converter.GetFirstResult(line, xml)); !xml.empty();
                 check(converter.GetNextResult(line, xml)))
                storeResult(line, xml, false);
            outcome = PROGRESS_NOTIFY_WARNED;
        } else {
            SetErrorKind(ERRKIND_FAILURE, 0);
            PushErrorTrace("変換エラー:特定口座年間取引報告書以外で警告が発生しました。"_mb, 0);
            // Other kinds record one listed error. "0-0-HCD6000E" splits into record 0, column 0
            // and that code, and both labels come out as "-".
            SetBatchConvertionXMLError(u"0-0-HCD6000E");
        }
    } catch (const std::exception& e) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace(e.what(), 0);
        outcome = PROGRESS_NOTIFY_FAILED;
    } catch (...) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("例外発生"_mb, 0);
        outcome = PROGRESS_NOTIFY_FAILED;
    }
    notifyObservers(outcome, 0, 0);
}

void ZqCRezodeCtrl::stopAbnormalEnd(ICDCCsvConvXML& converter) {
    // An empty error text adds nothing. Input method 1 also lists the errors for the user, and
    // every method traces them.
    int method = getInputMethod();
    std::u16string text;
    check(converter.GetErrorText(text));
    if (text.empty()) return;
    if (method == 1) SetBatchConvertionXMLError(text);
    PushErrorTrace("変換エラー"_mb, 0);
    PushErrorTrace(toText(text), 0);
}

void ZqCRezodeCtrl::OnStopAbnormalEnd() {
    try {
        if (isCACKind(m_Kind)) {
            stopAbnormalEnd(*getCSVConverterInstance2());
        } else {
            stopAbnormalEnd(*getCSVConverterInstance());
        }
    } catch (const std::exception& e) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace(e.what(), 0);
    } catch (...) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("例外発生"_mb, 0);
    }
    // An abnormal stop always ends as FAILED for observers, even when reading its error text
    // failed.
    notifyObservers(PROGRESS_NOTIFY_FAILED, 0, 0);
}

// ---- the converter error list

namespace {

// For example, "12" fills the format with 12, while "", "0", "-3" or "x" give "-".
std::string makeLabel(const std::string& part, const std::string& format) {
    // atoi's reading: blanks, a sign, digits; no digits is 0.
    long value = std::strtol(part.c_str(), nullptr, 10);
    if (part.empty() || value <= 0) return "-";
    char buffer[64];
    // A 64-byte buffer holds the label; snprintf truncates anything longer.
    std::snprintf(buffer, sizeof buffer, format.c_str(), static_cast<int>(value));
    return buffer;
}

}  // namespace

std::string ZqCRezodeCtrl::makeRecordLabel(const std::string& part) {
    return makeLabel(part, "%dレコード目"_mb);
}

std::string ZqCRezodeCtrl::makeColumnLabel(const std::string& part) {
    return makeLabel(part, "%dカラム目"_mb);
}

void ZqCRezodeCtrl::SetBatchConvertionXMLError(const std::u16string& errorText) {
    auto text = platform::Cp932::fromUtf16(errorText);
    std::vector<std::string> entries;
    // Text without a CP932 form is read as empty. Entries are comma-separated record-column-code
    // triples: "3-5-E1,junk" lists record 3, column 5 and code E1, and skips junk.
    ZqCUtil::SplitString(text.value_or(std::string()), ",", entries);
    for (const std::string& entry : entries) {
        std::vector<std::string> parts;
        ZqCUtil::SplitString(entry, "-", parts);
        if (parts.size() != 3) continue;
        CSVFileError error{makeRecordLabel(parts[0]), makeColumnLabel(parts[1]), parts[2], std::string()};
        // A code the table does not know leaves the message empty.
        std::optional<int> msgNo = ConverterErrorMessage(error.code);
        // The system-error code also raises the system error dialog, and the message is formatted
        // with the code from MakeErrorCode.
        if (msgNo == kSystemErrorMessage) {
            SetErrorKind(ERRKIND_FAILURE, 0);
            PushErrorTrace(
                "SYSTEMERROR:電子的控除証明書等CSV変換モジュールがシステムエラーHCD6000Eを返しました。"_mb,
                0);
            std::string code;
            MakeErrorCode(code);
            ShowSystemError();
            ZqCMsgDic::GetFormatMsgString(kSystemErrorMessage, {code}, error.message);
        } else if (msgNo) {
            ZqCMsgDic::GetMsgString(*msgNo, error.message);
        }
        m_Module.AddCSVFileError(error);
    }
}

void ZqCRezodeCtrl::getBatchConvertionXMLError(std::vector<CSVFileError>& out) {
    std::vector<CSVFileError> all;
    m_Module.GetCSVFileErrorList(all);
    // Only the first 20 errors are returned.
    if (all.size() > kMaxListedErrors) all.resize(kMaxListedErrors);
    out = std::move(all);
}

// ---- the commit conversion

bool ZqCRezodeCtrl::convertCSVDataToXML(const std::u16string& formCode, const std::u16string& formatVersion,
                                        const std::vector<std::u16string>& lines) {
    if (isCACKind(m_Kind)) return convertCSVDataToXML2(formCode, lines);
    ICDCCsvConvXML* converter = getCSVConverterInstance();
    // The lambda borrows lines and the codes by reference; runCommitConversion calls it before
    // this function returns.
    return runCommitConversion(*converter, [&](std::shared_ptr<IBindStatusCallback> callback) {
        return converter->ConvertCSVData(lines, formCode, formatVersion, propertyFolder(), kSoftwareName, u"",
                                         std::move(callback));
    });
}

bool ZqCRezodeCtrl::convertCSVDataToXML2(const std::u16string& formCode,
                                         const std::vector<std::u16string>& lines) {
    ICACCsvConvXML* converter = getCSVConverterInstance2();
    return runCommitConversion(*converter, [&](std::shared_ptr<IBindStatusCallback> callback) {
        // Year-end balance uses the second data entry point. Both CAC calls pass the fixed version
        // 1.0, and the version commit computed is not passed here.
        if (m_Kind == REZODE_KIND_YEAR_END_BALANCE)
            return converter->ConvertCSVData2(lines, formCode, u"1.0", propertyFolder(), kSoftwareName, u"",
                                              std::move(callback));
        return converter->ConvertCSVData(lines, formCode, u"1.0", propertyFolder(), kSoftwareName, u"",
                                         std::move(callback));
    });
}

// Starts the conversion, then blocks until the progress callback reports the stop, which makes the
// commit conversion synchronous. Success needs both a delivered stop notice and an empty error
// text; a nonempty text is traced and gives false. Only ComError is caught here, so other
// exceptions reach the caller.
bool ZqCRezodeCtrl::runCommitConversion(ICDCCsvConvXML& converter, const CommitConversion& convert) {
    try {
        check(convert(ZqCProgressCallback::renew(this)));
        if (!ZqCProgressCallback::waitForStop()) {
            PushErrorTrace("SYSTEMERROR:変換の終了通知が届きませんでした。"_mb, 0);
            return false;
        }
        std::u16string text;
        check(converter.GetErrorText(text));
        if (text.empty()) return true;
        PushErrorTrace(platform::Cp932::fromUtf16(text).value_or(std::string()), 0);
    } catch (const platform::ComError& e) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("例外発生"_mb, e.traceCode());
    }
    return false;
}
