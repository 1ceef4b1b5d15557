/*
 * Implements the general processing controller. It keeps the current record index and reads the
 * run's certificate type and input method from the common data. Record and contractor edits go to
 * the data model, and m_CurrentIndex moves only when the model accepts them. Committing a record
 * turns it into CSV lines, looks up the form code and format version for its certificate type, and
 * hands them to the commit conversion. Settings go through the registry helper, and a preview
 * checks an XML file against its schema before opening it with its stylesheet.
 */
#include "controller/ZqCRezodeCtrl.h"

#include <map>
#include <stdexcept>

#include "controller/ZqCProgressCallback.h"
#include "controller/ZqCRezodeCtrlKGC.h"
#include "controller/ZqCRezodeCtrlTables.h"
#include "converter/ZqICsvConvXML.h"
#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCICCard.h"
#include "utility/ZqCIEDisp.h"
#include "utility/ZqCMsgDic.h"
#include "utility/ZqCRegistryKey.h"
#include "utility/ZqCUtil.h"
#include "utility/ZqCXMLSigner.h"
#include "utility/ZqCXMLValidator.h"
#include "utility/ZqCXSLIniReader.h"

namespace {

// Screen kinds whose validator is given the stored record at m_CurrentIndex before it checks the
// edited items.
constexpr int kScreenLifeInsurance = 2;
constexpr int kScreenLifePremium = 3;

// Items whose values the per-contractor list keeps once per contractor.
const std::vector<DATA_KEY> kYearEndBalanceContractorKeys = {701, 702, 738, 739, 740, 741,
                                                             742, 743, 744, 745, 746};

}  // namespace

// Kinds above REZODE_KIND_MUTUAL_AID give nullptr. The object comes from new, so the caller owns
// it and must delete it.
ZqCRezodeCtrl* ZqCRezodeCtrlFactory::create(unsigned kind) {
    if (kind > REZODE_KIND_MUTUAL_AID) return nullptr;
    if (kind == REZODE_KIND_SALARY_SLIP) return new ZqCRezodeCtrlKGC(static_cast<int>(kind));
    return new ZqCRezodeCtrl(static_cast<int>(kind));
}

// The data model starts reset and with no progress observers, so a fresh controller has no record
// and no listener.
ZqCRezodeCtrl::ZqCRezodeCtrl(int kind) : m_Kind(kind) {
    m_Module.Reset();
    clearProgressObserver();
}

// Teardown order: the worker is stopped and joined first. Then this controller is detached from
// the shared progress callback, which is released. Only after that do the observers, the converter
// and the validators go.
ZqCRezodeCtrl::~ZqCRezodeCtrl() {
    // A run still going when the program ends is cancelled and rolled back, never cut off.
    if (m_Worker.joinable()) setProgressStatus(PROGRESS_STATUS_CANCEL);
    joinWorker();
    ZqCProgressCallback::setOwner(nullptr);
    ZqCProgressCallback::release();
    clearProgressObserver();
    m_Converter.reset();
    m_ValidatorFactory.clear();
}

// ---- the run's kind and lookups

int ZqCRezodeCtrl::getCertType() {
    // Item 1 of the common data chooses the type. A missing item gives CERTTYPE_NONE, while a
    // value CertTypeTable does not know makes at() throw std::out_of_range to the caller.
    DataKeyMap common;
    m_Module.GetCommonData(common);
    auto item = common.find(1);
    if (item == common.end()) return CERTTYPE_NONE;
    return CertTypeTable().at(item->second);
}

int ZqCRezodeCtrl::getInputMethod() {
    DataKeyMap common;
    m_Module.GetCommonData(common);
    auto item = common.find(2);
    // A missing item 2 and a value InputMethodTable does not know both give input method 2.
    if (item == common.end()) return 2;
    auto method = InputMethodTable().find(item->second);
    return method == InputMethodTable().end() ? 2 : method->second;
}

void ZqCRezodeCtrl::resetAll() {
    clearRezodeData();
    m_CurrentIndex = 0;
    clearProgressObserver();
}

bool ZqCRezodeCtrl::verifyDeductionData(int screenKind, DataKeyMap& items, ErrorInfo& error) {
    try {
        ZqCDataValidator* validator = m_ValidatorFactory.getValidator(screenKind);
        if (screenKind == kScreenLifeInsurance || screenKind == kScreenLifePremium) {
            DataKeyMap stored;
            // Reads the record at m_CurrentIndex, so the caller must have made that record current
            // through get, insert or update before verifying.
            m_Module.GetDeductionCert(static_cast<unsigned>(m_CurrentIndex), stored);
            validator->setStoredData(stored);
        }
        return validator->verify(items, error);
    } catch (const std::logic_error& e) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace(e.what(), 0);
        ShowSystemError();
    } catch (...) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("例外発生"_mb, 0);
        ShowSystemError();
    }
    return false;
}

bool ZqCRezodeCtrl::commit(int index) {
    // Set first because storeResult upserts the converted XML of input method 0 into the record at
    // m_CurrentIndex.
    m_CurrentIndex = index;
    try {
        std::vector<std::string> lines;
        m_Module.MakeCSVData(index, lines);
        DataKeyMap common;
        m_Module.GetCommonData(common);
        // at() throws std::out_of_range, a logic_error, when item 1 is missing or unknown. The
        // catch below turns that into false without a system-error dialog.
        int certType = CertTypeTable().at(common.at(1));
        std::u16string formCode = platform::Cp932::toUtf16(FormCodeTable().at(certType));
        std::vector<std::u16string> wideLines;
        // A nonzero result from the wide conversion stops the commit before the converter is
        // reached.
        if (ZqCUtil::ConvertVariantBSTRArray(lines, wideLines) != 0) {
            SetErrorKind(ERRKIND_FAILURE, 0);
            PushErrorTrace("SYSTEMERROR: ZqCUtil::ConvertVariantBSTRArray()失敗"_mb, 0);
            ShowSystemError();
            return false;
        }
        std::u16string version = platform::Cp932::toUtf16(FormatVersionTable().at(certType));
        // The conversion waits for the converter's stop notice, so commit returns only after
        // conversion has ended.
        if (!convertCSVDataToXML(formCode, version, wideLines)) {
            SetErrorKind(ERRKIND_FAILURE, 0);
            PushErrorTrace("SYSTEMERROR: ZqCRezodeCtrl::convertCSVDataToXML()失敗"_mb, 0);
            ShowSystemError();
            return false;
        }
        return true;
    } catch (const std::logic_error& e) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace(e.what(), 0);
    } catch (...) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("例外発生"_mb, 0);
    }
    return false;
}

int ZqCRezodeCtrl::getFormVersion() {
    // The general controller reports version 0. The method is virtual, so another kind may answer
    // differently.
    return 0;
}

void ZqCRezodeCtrl::getCertificateID(int certType, const DataKeyMap& record, std::string& out) {
    // Unknown types leave out unchanged, and a record lacking the chosen item makes at() throw.
    // For CERTTYPE_EQ_INSURANCE, items 118 and 119 are joined: "A12" and "3" give "A12-3".
    switch (certType) {
        case CERTTYPE_LIFE_INSURANCE:
            out = record.at(50);
            break;
        case CERTTYPE_EQ_INSURANCE:
            out = record.at(118) + "-" + record.at(119);
            break;
        case CERTTYPE_DONATION:
            out = record.at(141);
            break;
        case CERTTYPE_NATIONAL_PENSION:
            out = record.at(875);
            break;
        case CERTTYPE_MUTUAL_AID:
            out = record.at(1094);
            break;
        default:
            break;
    }
}

void ZqCRezodeCtrl::getContractorName(int certType, const DataKeyMap& record, std::string& out) {
    // Maps each certificate type to the record item that holds the contractor name. A type absent
    // here, such as CERTTYPE_NONE or CERTTYPE_DONATION_KKS, leaves out untouched.
    static const std::map<int, DATA_KEY> kNameItems = {
        {CERTTYPE_LIFE_INSURANCE, 57},    {CERTTYPE_EQ_INSURANCE, 120}, {CERTTYPE_DONATION, 142},
        {CERTTYPE_NATIONAL_PENSION, 876}, {CERTTYPE_MUTUAL_AID, 1092},  {CERTTYPE_SPECIFIED_ACCOUNT, 421},
        {CERTTYPE_YEAR_END_BALANCE, 702},
    };
    auto key = kNameItems.find(certType);
    if (key != kNameItems.end()) out = record.at(key->second);
}

// ---- certificates and contractors

bool ZqCRezodeCtrl::insertDeduclListData(int index) {
    // The new record starts empty. It becomes current only if the model accepted the index, and
    // get and update below follow the same rule.
    if (!m_Module.InsertDeductionCert(static_cast<unsigned>(index), DataKeyMap())) return false;
    m_CurrentIndex = index;
    return true;
}

bool ZqCRezodeCtrl::getDeduclListData(int index, DataKeyMap& out) {
    if (!m_Module.GetDeductionCert(static_cast<unsigned>(index), out)) return false;
    m_CurrentIndex = index;
    return true;
}

bool ZqCRezodeCtrl::updateDeduclListData(int index, const DataKeyMap& items) {
    if (!m_Module.UpdateDeductionCert(static_cast<unsigned>(index), items)) return false;
    m_CurrentIndex = index;
    return true;
}

bool ZqCRezodeCtrl::deleteDeduclListData(unsigned index) {
    // For the donation form, deleting the first of two or more pages shifts the page contents
    // instead of removing page 0. Items of page 0 outside the detail table stay.
    if (getCertType() == CERTTYPE_DONATION_KKS && index == 0 && m_Module.GetDeductionCertCount() >= 2)
        return deleteDeduclListDataForDonationKKS1Page();
    if (!m_Module.DeleteDeductionCert(index)) return false;
    unsigned left = static_cast<unsigned>(m_Module.GetDeductionCertCount());
    // With the list now empty, left - 1 wraps and the index stays.
    m_CurrentIndex = static_cast<int>(index <= left - 1 ? index : left - 1);
    return true;
}

bool ZqCRezodeCtrl::deleteDeduclListDataForDonationKKS1Page() {
    // Records the failure with the caller's source location, shows the system error and returns
    // false, so each step below reports where it stopped.
    auto fail = [](const char* utf8Message, std::source_location site = std::source_location::current()) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace(std::string(utf8Message), 0, site);
        ShowSystemError();
        return false;
    };
    DataKeyMap first, second;
    if (!m_Module.GetDeductionCert(0, first)) return fail("SYSTEMERROR: 1ページ目データ取得失敗"_mb.c_str());
    if (!m_Module.GetDeductionCert(1, second)) return fail("SYSTEMERROR: 2ページ目データ取得失敗"_mb.c_str());

    // Rows 1-10 of the second page move to the first page, rows 11-20 move up to rows 1-10.
    bool secondPageEmpty = true;
    // Indexed [row][column]; the loops read rows 0-19 and columns 0-11.
    const auto& rows = DonationKKSDetailKeyTable();
    for (int column = 0; column < 12; ++column) {
        for (int k = 0; k < 10; ++k) {
            DATA_KEY p = rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(column)];
            DATA_KEY q = rows[static_cast<std::size_t>(k + 10)][static_cast<std::size_t>(column)];
            // operator[] adds an empty value for any key a page lacks, so both maps end up holding
            // every detail key.
            first[p] = second[p];
            second[p] = second[q];
            second[q].clear();
            // Column 11 is a flag whose "0" is no entry.
            if (column < 11 ? !second[p].empty() : second[p] == "1") secondPageEmpty = false;
        }
    }
    // Page 0 is written before page 1 is touched, so a failure here leaves both pages as the model
    // held them.
    if (!m_Module.UpdateDeductionCert(0, first))
        return fail("SYSTEMERROR: 1ページ目データ格納失敗"_mb.c_str());
    // Page 1 is removed only when none of its moved-up rows carries a value or a set flag.
    if (secondPageEmpty) {
        if (!m_Module.DeleteDeductionCert(1)) return fail("SYSTEMERROR: 2ページ目データ削除失敗"_mb.c_str());
    } else if (!m_Module.UpdateDeductionCert(1, second)) {
        return fail("SYSTEMERROR: 2ページ目データ格納失敗"_mb.c_str());
    }
    return true;
}

void ZqCRezodeCtrl::getCommonData(DataKeyMap& out) {
    m_Module.GetCommonData(out);
}

void ZqCRezodeCtrl::setCommonData(const DataKeyMap& items) {
    m_Module.SetCommonData(items);
    // Contractor keys are set after SetCommonData because getCertType reads the certificate type
    // from the common data just stored.
    if (m_Kind == REZODE_KIND_YEAR_END_BALANCE) {
        m_Module.SetContractorDataKeys(kYearEndBalanceContractorKeys);
    } else if (m_Kind == REZODE_KIND_DEDUCTION && getCertType() == CERTTYPE_DONATION_KKS) {
        m_Module.SetContractorDataKeys(DonationKKSContractorKeys());
    }
}

void ZqCRezodeCtrl::clearRezodeData() {
    m_Module.Reset();
    m_Module.ClearBatchData();
}

bool ZqCRezodeCtrl::getContractorList(unsigned start, std::vector<ContractorListEntry>& out) {
    unsigned count = static_cast<unsigned>(m_Module.GetContractorCount());
    // 4294967286 is UINT_MAX minus 9, so start + 10 in the loop below cannot wrap.
    if (start >= 4294967286u) return false;
    std::vector<ContractorListEntry> page;
    // Collects at most ten entries from start. With 23 contractors, start 20 gives entries 20-22,
    // while start 23 or more gives false. out is assigned only on success.
    for (unsigned i = start; i < start + 10; ++i) {
        if (i >= count) {
            if (page.empty()) return false;
            break;
        }
        ContractorListEntry entry;
        if (!getContractorListData(static_cast<int>(i), entry)) return false;
        page.push_back(entry);
    }
    out = std::move(page);
    return true;
}

bool ZqCRezodeCtrl::getContractorListData(int index, ContractorListEntry& out) {
    std::string name;
    if (!m_Module.GetContractor(static_cast<unsigned>(index), name)) {
        PushErrorTrace("契約者の情報取得に失敗しました。契約者リストの範囲外です。"_mb, index);
        return false;
    }
    out.contractorName = name;
    // The count follows the output-type rule of getContractorDeduclCount.
    out.recordCount = getContractorDeduclCount(index);
    return true;
}

int ZqCRezodeCtrl::getContractorCount() {
    return m_Module.GetContractorCount();
}

bool ZqCRezodeCtrl::addContractor() {
    return m_Module.AddContractor();
}

bool ZqCRezodeCtrl::selectContractor(unsigned index) {
    return m_Module.SelectCurrentContractor(index);
}

bool ZqCRezodeCtrl::deleteContractor(unsigned index) {
    return m_Module.DeleteContractor(index);
}

int ZqCRezodeCtrl::getSelectedContractorIndex() {
    return m_Module.GetCurrentContractorIndex();
}

int ZqCRezodeCtrl::getContractorDeduclCount(int contractor) {
    DataKeyMap common;
    m_Module.GetCommonData(common);
    auto outputType = common.find(3);
    // Common item 3 equal to "0" reports the whole certificate list for every contractor. Any
    // other value, or no item, reports that contractor's own count.
    if (outputType != common.end() && outputType->second == "0") return m_Module.GetDeductionCertCount();
    return m_Module.GetContractorDeductionCertCount(contractor);
}

bool ZqCRezodeCtrl::getContractorDeduclListData(int contractor, int index, DataKeyMap& out) {
    return m_Module.GetContractorDeductionCert(contractor, index, out);
}

bool ZqCRezodeCtrl::getDeduclList(const std::vector<DATA_KEY>& keys, unsigned start,
                                  std::vector<DataKeyMap>& out) {
    return m_Module.GetDeductionCertList(keys, start, 0, out);
}

int ZqCRezodeCtrl::getDeduclListCount() {
    return m_Module.GetDeductionCertCount();
}

void ZqCRezodeCtrl::backupRezodeData() {
    m_Module.Backup();
}

void ZqCRezodeCtrl::restoreRezodeData() {
    m_Module.Restore();
}

void ZqCRezodeCtrl::discardBackupRezodeData() {
    m_Module.DiscardBackup();
}

bool ZqCRezodeCtrl::isSpAc2Form(const DataKeyMap& items) {
    return ZqCRezodeModule::isSpAc2Form(items);
}

int ZqCRezodeCtrl::getBatchConvertionXMLErrorCount() {
    return m_Module.GetCSVFileErrorCount();
}

bool ZqCRezodeCtrl::saveCSVFileError(std::string path) {
    return m_Module.saveCSVFileError(path);
}

// ---- remembered settings

namespace {

// Reads a string value under the current user's settings key. It returns false with the registry
// helper's result when the read fails or the value is absent, and with RESULT_FAILED when the
// value has no CP932 form. out is written only on success.
bool readSetting(const char* name, std::string& out, int& result) {
    std::optional<std::u16string> value;
    result = ZqCRegistryKey::GetValueSZ(platform::SettingsRoot::CurrentUser, ZqCRegistryKey::SETTINGS_KEY,
                                        name, value);
    if (result != ZqCRegistryKey::RESULT_OK || !value) return false;
    auto text = platform::Cp932::fromUtf16(*value);
    if (!text) {
        result = ZqCRegistryKey::RESULT_FAILED;
        return false;
    }
    out = *text;
    return true;
}

}  // namespace

void ZqCRezodeCtrl::getEntryFileDialogPath(std::string& out) {
    int result = 0;
    // The stored path wins. Otherwise the failure is traced and the user's Documents folder is
    // used, and if that is unavailable too, out keeps what the caller passed.
    if (readSetting("szCommonFile", out, result)) return;
    PushErrorTrace("ファイルパスのレジストリ取得に失敗。"_mb, result);
    auto documents = platform::textPath(platform::Folders::documentsFolder());
    if (!documents || documents->empty()) {
        PushErrorTrace("ユーザDocumentsディレクトリ取得に失敗。"_mb, 0);
        return;
    }
    out = *documents;
}

void ZqCRezodeCtrl::setEntryFileDialogPath(const std::string& path) {
    // A nonzero result is traced, not returned, so the caller cannot tell that saving failed.
    int result = ZqCRegistryKey::SetValueSZ("szCommonFile", path.c_str());
    if (result != 0) PushErrorTrace("ファイルパスのレジストリ登録に失敗。"_mb, result);
}

void ZqCRezodeCtrl::getEntryCSPName(std::string& out) {
    int result = 0;
    if (readSetting("szSelectedIC", out, result)) return;
    PushErrorTrace("署名付与CSP名のレジストリ取得に失敗。"_mb, result);
    // A missing or unreadable name yields an empty string.
    out.clear();
}

void ZqCRezodeCtrl::setEntryCSPName(const std::string& name) {
    int result = ZqCRegistryKey::SetValueSZ("szSelectedIC", name.c_str());
    if (result != 0) PushErrorTrace("署名付与CSP名のレジストリ登録に失敗。"_mb, result);
}

void ZqCRezodeCtrl::getCSPNameList(std::vector<std::string>& out) {
    // Appends the CA name of each entry the signer reports, without clearing out first.
    ZqCXMLSigner signer;
    std::vector<ICCardEntry> entries;
    signer.GetCSPList(entries);
    for (const auto& entry : entries) out.push_back(entry.caName);
}

// ---- preview

bool ZqCRezodeCtrl::openXMLFileInIE(const std::string& xmlPath, ErrorInfo& error) {
    constexpr int kItemFile = 9;
    // Fills error with item 9 and the given message number and returns false. Each check below
    // picks its own number.
    auto fail = [&](int msgNo) {
        ZqCMsgDic::SetErrorInfo(kItemFile, "", msgNo, {}, error);
        return false;
    };
    std::u16string widePath = platform::Cp932::toUtf16(xmlPath);
    ZqCXMLValidator validator;
    if (!validator.load(widePath)) {
        PushErrorTrace("XMLを解析できません。"_mb, 0);
        return fail(33);
    }
    std::string rootName, vr;
    if (!validator.getRootTagData(rootName, vr)) {
        PushErrorTrace("帳票表示用のXMLとして正しくありません。"_mb, 0);
        return fail(35);
    }
    // report[2] names the stylesheet and report[3] the schema, both joined to the module
    // directory.
    std::array<std::string, 4> report;
    if (!ZqCXSLIniReader::getInstance().getReportInfo(rootName, vr, report)) {
        PushErrorTrace("XMLに対応するXSLファイルが見つかりません。"_mb, 0);
        return fail(35);
    }
    std::string moduleDir;
    ZqCUtil::GetModuleDirectory(moduleDir);
    std::string schemaPath = ZqCXMLValidator::makeFilePath(moduleDir, report[3]);
    auto nativeSchema = platform::nativePath(schemaPath);
    std::error_code ec;
    // A path that cannot be made native counts as a missing schema.
    if (!nativeSchema || !std::filesystem::is_regular_file(*nativeSchema, ec)) {
        PushErrorTrace("XMLスキーマファイルが存在しません。"_mb, 0);
        return fail(3);
    }
    int valid = validator.xercesSAX2Validate(widePath, platform::Cp932::toUtf16(schemaPath));
    // Negative results count as validation failures, as does INVALID.
    if (valid < 0 || valid == ZqCXMLValidator::INVALID) {
        PushErrorTrace("XMLスキーマチェックで妥当ではないと判定されました。"_mb, 0);
        return fail(4);
    }
    std::string stylesheetPath = ZqCXMLValidator::makeFilePath(moduleDir, report[2]);
    // The file is opened with its stylesheet only after parsing, lookup and schema validation have
    // all succeeded.
    if (!ZqCIEDisp::openIE(widePath, platform::Cp932::toUtf16(stylesheetPath))) return fail(8);
    return true;
}
