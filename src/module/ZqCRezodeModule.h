#pragma once
// All working data of one run: the common items of the main screen, the certificates behind the list
// of the current output type, and the results and errors of a CSV-file conversion. It derives the
// certificate type of the run, range-checks every index it is given, encodes certificates into the
// converter's CSV lines and writes the CSV error file. Texts are CP932; an XML or result line that
// the converter did not give is null, which differs from an empty text.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "module/ZqIModuleDataList.h"
#include "utility/DataKeyMap.h"

// Which list the run uses.
enum OUTPUTTYPE {
    OUTPUTTYPE_PER_CERTIFICATE = 0,
    OUTPUTTYPE_PER_CONTRACTOR = 1,
    OUTPUTTYPE_NOT_CHOSEN = 2,
};

// The certificate type of a run; it selects the encoder.
enum CertType {
    CERTTYPE_LIFE_INSURANCE = 0,
    CERTTYPE_EQ_INSURANCE = 1,
    CERTTYPE_DONATION = 2,
    CERTTYPE_DONATION_KKS = 3,
    CERTTYPE_NATIONAL_PENSION = 4,
    CERTTYPE_MUTUAL_AID = 5,
    CERTTYPE_SPECIFIED_ACCOUNT = 6,
    CERTTYPE_SPECIFIED_ACCOUNT2 = 7,
    CERTTYPE_YEAR_END_BALANCE = 8,
    CERTTYPE_SALARY_SLIP = 9,
    CERTTYPE_NONE = 10,
};

// One delivery file of a CSV-file conversion.
struct BatchConvertResult {
    std::optional<std::string> xml;
    std::optional<std::string> resultLine;
};

// One error of a CSV-file conversion.
struct CSVFileError {
    std::string recordLabel;  // "%dレコード目" or "-"
    std::string columnLabel;  // "%dカラム目" or "-"
    std::string code;         // the converter's error code, never written to the error file
    std::string message;
};

class ZqCRezodeModule {
  public:
    ZqCRezodeModule();
    ZqCRezodeModule(const ZqCRezodeModule&) = delete;
    ZqCRezodeModule& operator=(const ZqCRezodeModule&) = delete;

    // Drops the list and the common items; the batch results and CSV errors stay.
    void Reset();
    void ClearBatchData();

    // Item 3 "0" or "1" makes a new empty list on every call, even for the same output type.
    void SetCommonData(const DataKeyMap& items);
    void GetCommonData(DataKeyMap& out) const;
    int GetOutputType() const { return m_OutputType; }
    int getCertType();
    // The second form of the trade report: item 1 "385", item 19 "令和", item 21 two or more.
    // Throws std::out_of_range when one of the three items is missing.
    static bool isSpAc2Form(const DataKeyMap& items);

    bool InsertDeductionCert(unsigned index, const DataKeyMap& items);
    bool GetDeductionCert(unsigned index, DataKeyMap& out);
    bool UpdateDeductionCert(unsigned index, const DataKeyMap& items);
    bool DeleteDeductionCert(unsigned index);
    int GetDeductionCertCount();
    // One page of ten certificates, each with the requested keys only.
    bool GetDeductionCertList(const std::vector<DATA_KEY>& keys, unsigned start, unsigned unused,
                              std::vector<DataKeyMap>& out);
    bool GetContractorDeductionCert(int contractor, int index, DataKeyMap& out);
    int GetContractorDeductionCertCount(int contractor);
    bool UpsertXML(int index, const std::optional<std::string>& xml,
                   const std::optional<std::string>& resultLine);

    bool AddContractor();
    int GetContractorCount();
    int GetCurrentContractorIndex();
    void SetContractorDataKeys(const std::vector<DATA_KEY>& keys);
    bool GetContractor(unsigned index, std::string& name);
    bool DeleteContractor(unsigned index);
    bool SelectCurrentContractor(unsigned index);

    void Backup();
    void Restore();
    void DiscardBackup();

    // Appends the CSV lines of certificate `index` (per certificate) or of every certificate of the
    // selected contractor with `index` as its grouping code (per contractor).
    void MakeCSVData(int index, std::vector<std::string>& lines);
    // Appends every XML that a save run signs; null where there is none.
    void GetAllXMLData(std::vector<std::optional<std::string>>& out);

    void AddBatchConvertResult(const std::optional<std::string>& xml,
                               const std::optional<std::string>& resultLine);
    void GetBatchConvertResult(std::vector<BatchConvertResult>& out) const;
    void AddCSVFileError(const CSVFileError& error);
    // At most the first 20.
    void GetCSVFileErrorList(std::vector<CSVFileError>& out) const;
    int GetCSVFileErrorCount() const { return static_cast<int>(m_CSVFileErrors.size()); }
    // `path` is CP932. A failure leaves no half-written file and an existing file as it was.
    bool saveCSVFileError(const std::string& path);

    // The list in use, for the controller's direct calls.
    ZqIModuleDataList* dataList() { return m_DataList.get(); }

  private:
    DataKeyMap m_CommonData;
    std::unique_ptr<ZqIModuleDataList> m_DataList;
    int m_OutputType = OUTPUTTYPE_NOT_CHOSEN;
    std::vector<BatchConvertResult> m_BatchConvertResults;
    std::vector<CSVFileError> m_CSVFileErrors;
};
