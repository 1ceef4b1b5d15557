/*
 * Each certificate or contractor call is checked against the count of the list chosen by the
 * output type and then forwarded to that list. SetCommonData is where the output type, and so the
 * list, is chosen; a new list starts empty, so certificates and contractor keys belong after it.
 * The certificate type is read from the common items on every use; it picks the CSV encoder and,
 * per contractor, the item that holds the name. Conversion results and CSV errors are kept apart
 * from the list.
 */
#include "module/ZqCRezodeModule.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>

#include "module/TraceText.h"
#include "module/ZqCCSVConverter.h"
#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"

namespace {

// Item 1, the document code of the main screen.
const std::map<std::string, int> kDocumentCodeTable = {
    {"0", CERTTYPE_LIFE_INSURANCE},      {"1", CERTTYPE_EQ_INSURANCE},       {"2", CERTTYPE_DONATION},
    {"3", CERTTYPE_DONATION_KKS},        {"005", CERTTYPE_NATIONAL_PENSION}, {"006", CERTTYPE_MUTUAL_AID},
    {"385", CERTTYPE_SPECIFIED_ACCOUNT}, {"001", CERTTYPE_YEAR_END_BALANCE}, {"KGC", CERTTYPE_SALARY_SLIP},
};

// Item 3, the output type of the main screen.
const std::map<std::string, int> OutputTypeTable = {
    {"0", OUTPUTTYPE_PER_CERTIFICATE},
    {"1", OUTPUTTYPE_PER_CONTRACTOR},
};

// The item that holds the contractor's name on a certificate of each type.
const std::map<int, DATA_KEY> ContractorNameItemTable = {
    {CERTTYPE_LIFE_INSURANCE, 57},    {CERTTYPE_EQ_INSURANCE, 120},      {CERTTYPE_DONATION, 142},
    {CERTTYPE_DONATION_KKS, 151},     {CERTTYPE_SPECIFIED_ACCOUNT, 421}, {CERTTYPE_SPECIFIED_ACCOUNT2, 421},
    {CERTTYPE_YEAR_END_BALANCE, 702},
};

// This is the page length of GetDeductionCertList, whose own count argument is ignored.
const unsigned kPageSize = 10;
// This caps only what GetCSVFileErrorList hands out; the error file always receives every error.
const std::size_t kCSVFileErrorListLimit = 20;

// A single write may take fewer bytes than asked, so the loop resumes where it stopped until all
// bytes are out. An interrupted call is retried, and any other error returns false with errno
// still set for the caller.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// A new file beside `target`, so that the finished file can take its place in one rename.
int createSiblingTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        // For the target "out/errors.csv", one attempt opens "out/.errors.csv.<random>.tmp"; the
        // leading dot and the suffix keep it apart from the target.
        temporary = folder / ("." + target.filename().string() + "." + std::to_string(random()) + ".tmp");
        // O_EXCL never opens a file that already exists and O_NOFOLLOW refuses a symbolic link at
        // the name, so the temporary is always a new file; the 0666 mode is reduced by the umask.
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a name clash earns another try; success or any other error returns at once, with
        // errno from open.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

ZqCRezodeModule::ZqCRezodeModule() {
    Reset();
}

void ZqCRezodeModule::Reset() {
    // The old list is dropped before the new one is made, so its certificates and backup are not
    // carried over.
    m_DataList.reset();
    m_CommonData.clear();
    m_OutputType = OUTPUTTYPE_NOT_CHOSEN;
    m_DataList = ZqIModuleDataList::Create(m_OutputType);
}

void ZqCRezodeModule::ClearBatchData() {
    m_BatchConvertResults.clear();
    m_CSVFileErrors.clear();
}

void ZqCRezodeModule::SetCommonData(const DataKeyMap& items) {
    auto outputType = items.find(3);
    if (outputType != items.end()) {
        // An item 3 outside the table leaves the output type and the list untouched, yet the text
        // is still stored below; with "5", the list keeps its certificates.
        auto found = OutputTypeTable.find(outputType->second);
        if (found != OutputTypeTable.end()) {
            m_OutputType = found->second;
            m_DataList.reset();
            m_DataList = ZqIModuleDataList::Create(m_OutputType);
        }
    }
    for (const auto& [key, text] : items) m_CommonData[key] = text;
}

void ZqCRezodeModule::GetCommonData(DataKeyMap& out) const {
    if (&out != &m_CommonData) out = m_CommonData;
}

int ZqCRezodeModule::getCertType() {
    int type = CERTTYPE_NONE;
    try {
        // at() throws std::out_of_range when item 1 is missing or its code is not in the table,
        // and the type then stays CERTTYPE_NONE.
        type = kDocumentCodeTable.at(m_CommonData.at(1));
        // isSpAc2Form may also throw, but the type is already CERTTYPE_SPECIFIED_ACCOUNT by then,
        // so item 1 "385" without item 19 yields that type plus a trace.
        if (type == CERTTYPE_SPECIFIED_ACCOUNT && isSpAc2Form(m_CommonData))
            type = CERTTYPE_SPECIFIED_ACCOUNT2;
    } catch (const std::out_of_range&) {
        PushErrorTrace("作成する電子的控除証明書などの種類を取得に失敗しました。"_mb, 0);
    }
    return type;
}

bool ZqCRezodeModule::isSpAc2Form(const DataKeyMap& items) {
    if (items.at(1) != "385") return false;
    if (items.at(19) != "令和"_mb) return false;
    // atoi gives 0 for text that does not start with a number, so a non-numeric item 21 counts as
    // the first form; "3" gives true and "1" gives false.
    return std::atoi(items.at(21).c_str()) >= 2;
}

bool ZqCRezodeModule::InsertDeductionCert(unsigned index, const DataKeyMap& items) {
    int count = GetDeductionCertCount();
    // The count is the position after the last certificate, so index == count passes and appends.
    if (index > static_cast<unsigned>(count)) {
        PushErrorTrace(FormatTraceText(
                           "データ入力の指定位置が控除証明書リストの範囲を超えました。リスト数:%d, 位置%d"_mb,
                           count, static_cast<int>(index)),
                       0);
        return false;
    }
    return m_DataList->AddDeduction(static_cast<int>(index), items);
}

bool ZqCRezodeModule::GetDeductionCert(unsigned index, DataKeyMap& out) {
    int count = GetDeductionCertCount();
    if (index >= static_cast<unsigned>(count)) {
        PushErrorTrace(
            FormatTraceText(
                "控除証明書データ1件取得が失敗しました。登録控除証明書リストの範囲外を指定 : listCnt= %d, index=%d"_mb,
                count, static_cast<int>(index)),
            0);
        return false;
    }
    return m_DataList->GetDeduction(static_cast<int>(index), out);
}

bool ZqCRezodeModule::UpdateDeductionCert(unsigned index, const DataKeyMap& items) {
    int count = GetDeductionCertCount();
    if (index >= static_cast<unsigned>(count)) {
        PushErrorTrace(
            FormatTraceText(
                "控除証明書更新に失敗しました。指定位置が控除証明書リストの範囲を超えました。リスト数:%d, 位置%d"_mb,
                count, static_cast<int>(index)),
            0);
        return false;
    }
    if (m_OutputType == OUTPUTTYPE_PER_CONTRACTOR) {
        // A changed name on a certificate renames its contractor and every certificate of it.
        try {
            int contractor = m_DataList->GetSelectedContractorIndex();
            std::string name;
            // Without a contractor at the selected index, GetContractor fails and the rename is
            // skipped, but the update at the end still runs.
            if (m_DataList->GetContractor(contractor, name)) {
                // Types with no entry, and CERTTYPE_NONE, make at() throw; the catch below traces
                // it, and the certificate is still updated.
                DATA_KEY key = ContractorNameItemTable.at(getCertType());
                auto newName = items.find(key);
                // Only a name that is present and differs triggers a rename: with contractor "A"
                // and a life-insurance update giving item 57 "B", the contractor and every one of
                // its certificates get "B".
                if (newName != items.end() && newName->second != name) {
                    m_DataList->UpdateContractorName(contractor, newName->second);
                    // The map holds the name item alone, so the merge in UpdateDeduction leaves
                    // every other item of those certificates as it was.
                    DataKeyMap renamed = {{key, newName->second}};
                    for (int i = 0; i < m_DataList->GetDeductionListCount(); ++i)
                        m_DataList->UpdateDeduction(i, renamed);
                }
            }
        } catch (const std::out_of_range&) {
            PushErrorTrace("契約者名設定に失敗しました。"_mb, 0);
        }
    }
    return m_DataList->UpdateDeduction(static_cast<int>(index), items);
}

bool ZqCRezodeModule::DeleteDeductionCert(unsigned index) {
    int count = GetDeductionCertCount();
    if (index >= static_cast<unsigned>(count)) {
        PushErrorTrace(
            FormatTraceText(
                "控除証明書削除に失敗しました。指定位置が控除証明書リストの範囲を超えました。リスト数:%d, 位置%d"_mb,
                count, static_cast<int>(index)),
            0);
        return false;
    }
    return m_DataList->DeleteDeduction(static_cast<int>(index));
}

int ZqCRezodeModule::GetDeductionCertCount() {
    return m_DataList->GetDeductionListCount();
}

bool ZqCRezodeModule::GetDeductionCertList(const std::vector<DATA_KEY>& keys, unsigned start, unsigned,
                                           std::vector<DataKeyMap>& out) {
    int count = GetDeductionCertCount();
    if (start >= static_cast<unsigned>(count)) {
        PushErrorTrace(FormatTraceText("控除証明書データ項目指定範囲取得が失敗しました。登録控除証明書リスト"
                                       "の範囲外を指定 : listCnt= %d, "
                                       "start=%d, count=%d"_mb,
                                       count, static_cast<int>(start), static_cast<int>(kPageSize)),
                       0);
        return false;
    }
    out.clear();
    // The end is worked out in 64 bits, so a start near the top of the range cannot wrap.
    const unsigned long long end = static_cast<unsigned long long>(start) + kPageSize;
    // The loop stops at the page end or at the list end: start 15 with 23 certificates gives rows
    // 15 to 22, which is eight rows.
    for (unsigned long long i = start;
         i < end && i < static_cast<unsigned long long>(GetDeductionCertCount()); ++i) {
        DataKeyMap certificate;
        m_DataList->GetDeduction(static_cast<int>(i), certificate);
        DataKeyMap row;
        for (DATA_KEY key : keys) {
            auto found = certificate.find(key);
            // One missing key on any certificate empties the rows already gathered, so the caller
            // gets a whole page or nothing.
            if (found == certificate.end()) {
                PushErrorTrace(
                    FormatTraceText(
                        "指定された取得項目が格納されている控除証明書リストに見つかりません。: データKeyNo.%d"_mb,
                        key),
                    0);
                out.clear();
                return false;
            }
            row.insert(*found);
        }
        out.push_back(std::move(row));
    }
    return true;
}

bool ZqCRezodeModule::GetContractorDeductionCert(int contractor, int index, DataKeyMap& out) {
    return m_DataList->GetDeduction(contractor, index, out);
}

int ZqCRezodeModule::GetContractorDeductionCertCount(int contractor) {
    auto outputType = m_CommonData.find(3);
    // The test is on the stored item 3 text, not on m_OutputType; for "0" the contractor argument
    // is ignored and the whole flat list is counted.
    if (outputType != m_CommonData.end() && outputType->second == "0")
        return m_DataList->GetDeductionListCount();
    return m_DataList->GetDeductionListCount(contractor);
}

bool ZqCRezodeModule::UpsertXML(int index, const std::optional<std::string>& xml,
                                const std::optional<std::string>& resultLine) {
    return m_DataList->UpsertXML(index, xml, resultLine);
}

bool ZqCRezodeModule::AddContractor() {
    return m_DataList->AddContractor();
}

int ZqCRezodeModule::GetContractorCount() {
    return m_DataList->GetContractorCount();
}

int ZqCRezodeModule::GetCurrentContractorIndex() {
    return m_DataList->GetSelectedContractorIndex();
}

void ZqCRezodeModule::SetContractorDataKeys(const std::vector<DATA_KEY>& keys) {
    // The keys go to the current list object; a list that SetCommonData makes afterwards is a
    // different object.
    m_DataList->SetContractorDataKeys(keys);
}

bool ZqCRezodeModule::GetContractor(unsigned index, std::string& name) {
    int count = GetContractorCount();
    // For the flat list the count is 1 while it holds a certificate, so index 0 passes here and
    // the flat list then answers false.
    if (index >= static_cast<unsigned>(count)) {
        PushErrorTrace(
            FormatTraceText(
                "契約者名取得に失敗しました。指定位置が契約者リストの範囲を超えました。リスト数:%d, 位置%d"_mb,
                count, static_cast<int>(index)),
            0);
        return false;
    }
    return m_DataList->GetContractor(static_cast<int>(index), name);
}

bool ZqCRezodeModule::DeleteContractor(unsigned index) {
    int count = GetContractorCount();
    if (index >= static_cast<unsigned>(count)) {
        PushErrorTrace(
            FormatTraceText(
                "契約者削除に失敗しました。指定位置が契約者リストの範囲を超えました。リスト数:%d, 位置%d"_mb,
                count, static_cast<int>(index)),
            0);
        return false;
    }
    return m_DataList->DeleteContractor(index);
}

bool ZqCRezodeModule::SelectCurrentContractor(unsigned index) {
    int count = GetContractorCount();
    if (index >= static_cast<unsigned>(count)) {
        PushErrorTrace(
            FormatTraceText(
                "契約者選択に失敗しました。指定位置が契約者リストの範囲を超えました。リスト数:%d, 位置%d"_mb,
                count, static_cast<int>(index)),
            0);
        return false;
    }
    return m_DataList->SelectContractor(static_cast<int>(index));
}

void ZqCRezodeModule::Backup() {
    m_DataList->Backup();
}

void ZqCRezodeModule::Restore() {
    m_DataList->Restore();
}

void ZqCRezodeModule::DiscardBackup() {
    m_DataList->DiscardBackup();
}

void ZqCRezodeModule::MakeCSVData(int index, std::vector<std::string>& lines) {
    // The encoder is picked from the type on every call, so CERTTYPE_NONE is passed to Create when
    // item 1 is unresolved.
    std::unique_ptr<ZqCCSVConverter> converter = ZqCCSVConverter::Create(getCertType());
    std::vector<DataKeyMap> records;
    if (m_OutputType == OUTPUTTYPE_PER_CERTIFICATE) {
        DataKeyMap certificate;
        m_DataList->GetDeduction(index, certificate);
        records.push_back(std::move(certificate));
    } else if (m_OutputType == OUTPUTTYPE_PER_CONTRACTOR) {
        // Per contractor, `index` serves only as the grouping code; the certificates come from the
        // selected contractor whatever `index` is.
        converter->setGroupingCode(static_cast<unsigned long>(index));
        for (int i = 0; i < m_DataList->GetDeductionListCount(); ++i) {
            DataKeyMap certificate;
            m_DataList->GetDeduction(i, certificate);
            records.push_back(std::move(certificate));
        }
    } else {
        throw std::logic_error("想定外のOUTPUTTYPEが指定されました。"_mb);
    }
    converter->convertCSVData(m_CommonData, records, lines);
}

void ZqCRezodeModule::GetAllXMLData(std::vector<std::optional<std::string>>& out) {
    int count = 0;
    if (m_OutputType == OUTPUTTYPE_PER_CERTIFICATE) {
        count = GetDeductionCertCount();
    } else if (m_OutputType == OUTPUTTYPE_PER_CONTRACTOR) {
        count = GetContractorCount();
    } else {
        PushErrorTrace("想定外のOUTPUTTYPEが指定された。"_mb, m_OutputType);
        throw std::logic_error("想定外のOUTPUTTYPEが指定されました。"_mb);
    }
    for (int i = 0; i < count; ++i) {
        std::optional<std::string> xml;
        // A failed read still adds a null, so `out` gains exactly one slot per index and position
        // i stays item i.
        if (!m_DataList->GetXML(i, xml)) xml.reset();
        out.push_back(std::move(xml));
    }
}

void ZqCRezodeModule::AddBatchConvertResult(const std::optional<std::string>& xml,
                                            const std::optional<std::string>& resultLine) {
    m_BatchConvertResults.push_back(BatchConvertResult{xml, resultLine});
}

void ZqCRezodeModule::GetBatchConvertResult(std::vector<BatchConvertResult>& out) const {
    if (&out != &m_BatchConvertResults) out = m_BatchConvertResults;
}

void ZqCRezodeModule::AddCSVFileError(const CSVFileError& error) {
    m_CSVFileErrors.push_back(error);
}

void ZqCRezodeModule::GetCSVFileErrorList(std::vector<CSVFileError>& out) const {
    out.clear();
    // With 35 errors, only the first 20 are returned here, while GetCSVFileErrorCount still
    // reports 35.
    for (std::size_t i = 0; i < m_CSVFileErrors.size() && i < kCSVFileErrorListLimit; ++i)
        out.push_back(m_CSVFileErrors[i]);
}

bool ZqCRezodeModule::saveCSVFileError(const std::string& path) {
    // One line per error, numbered from 1, CRLF after every line. A field is quoted only where a
    // comma, quote or line end in it would otherwise split the line.
    std::string content;
    for (std::size_t i = 0; i < m_CSVFileErrors.size(); ++i) {
        const CSVFileError& error = m_CSVFileErrors[i];
        content += std::to_string(i + 1) + "," + ZqCCSVConverter::escapeCSVField(error.recordLabel) + "," +
                   ZqCCSVConverter::escapeCSVField(error.columnLabel) + "," +
                   ZqCCSVConverter::escapeCSVField(error.message) + "\r\n";
    }

    const std::filesystem::path target(platform::Cp932::toUtf8(path));
    struct stat existing {};
    // A stat failure of any kind counts as no existing file, and the file is then made with the
    // temporary's own mode.
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // A read-only file stays as it is, as a file the system refuses to open for writing would.
    if (exists && (!S_ISREG(existing.st_mode) || (existing.st_mode & S_IWUSR) == 0 ||
                   ::access(target.c_str(), W_OK) != 0)) {
        PushErrorTrace("ファイルの作成が失敗しました。"_mb, S_ISDIR(existing.st_mode) ? EISDIR : EACCES);
        return false;
    }

    // The lines go to a temporary beside the file, which then takes the file's place in one step:
    // a failure leaves neither a half-written file nor a damaged old one.
    std::filesystem::path temporary;
    int fd = createSiblingTemporary(target, temporary);
    if (fd < 0) {
        PushErrorTrace("ファイルの作成が失敗しました。"_mb, errno);
        return false;
    }
    // The permission bits of the file being replaced are copied to the temporary, so the new file
    // keeps them after the rename.
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        PushErrorTrace("ファイルの作成が失敗しました。"_mb, error);
        return false;
    }
    // fsync puts the bytes on disk before the file takes the target's name.
    if (!writeAll(fd, content) || ::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        PushErrorTrace("ファイルへの出力が失敗しました。"_mb, error);
        return false;
    }
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        PushErrorTrace("ファイルへの出力が失敗しました。"_mb, error);
        return false;
    }
    // The temporary sits in the target's folder, so this rename replaces the target in one step;
    // on failure the temporary is removed and the target is left untouched.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        PushErrorTrace("ファイルの作成が失敗しました。"_mb, error);
        return false;
    }
    return true;
}
