#pragma once
// The processing controller: the one object through which the screens and dialogs reach the data
// of the run, validation, conversion into XML, signing and saving. It owns the data model, the
// validators, the converter component of its kind and the signing worker of a save run; it tells
// the progress dialog what a long job does through its observers. Texts are CP932.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "validator/ZqCDataValidatorFactory.h"
#include "controller/ZqCProgressObserver.h"
#include "converter/IBindStatusCallback.h"
#include "module/ZqCRezodeModule.h"
#include "utility/DataKeyMap.h"
#include "utility/ErrorInfo.h"

class ICDCCsvConvXML;
class ICACCsvConvXML;
class ZqCResultCSVWriter;

// The kind of run chosen in the start dialog.
enum RezodeCtrlKind {
    REZODE_KIND_DEDUCTION = 0,
    REZODE_KIND_SPECIFIED_ACCOUNT = 1,
    REZODE_KIND_YEAR_END_BALANCE = 2,
    REZODE_KIND_SALARY_SLIP = 3,
    REZODE_KIND_NATIONAL_PENSION = 4,
    REZODE_KIND_MUTUAL_AID = 5,
};

// The status word a save run and a cancel request share.
inline constexpr int PROGRESS_STATUS_SIGNING = 0;
inline constexpr int PROGRESS_STATUS_IDLE = 2;
inline constexpr int PROGRESS_STATUS_CANCEL = 5;
inline constexpr int PROGRESS_STATUS_UNKNOWN = 7;

struct ContractorListEntry {
    std::string contractorName;
    int recordCount = 0;
};

// One delivery file of a save run.
struct SignItem {
    // The unsigned certificate XML as the data model holds it; the signer is handed it in UTF-8,
    // parses it once and takes the root element's id from it.
    std::string xml;
    std::string resultCol1;  // certificate number, or "-"
    std::string resultCol2;  // contractor name
    std::string fileName;
    std::string filePath;
};

class ZqCRezodeCtrl {
  public:
    explicit ZqCRezodeCtrl(int kind);
    virtual ~ZqCRezodeCtrl();
    ZqCRezodeCtrl(const ZqCRezodeCtrl&) = delete;
    ZqCRezodeCtrl& operator=(const ZqCRezodeCtrl&) = delete;

    virtual bool verifyDeductionData(int screenKind, DataKeyMap& items, ErrorInfo& error);
    virtual bool commit(int index);
    virtual int getFormVersion();
    virtual void getCertificateID(int certType, const DataKeyMap& record, std::string& out);
    virtual void getContractorName(int certType, const DataKeyMap& record, std::string& out);

    int getCertType();
    int getInputMethod();
    static bool isCACKind(int kind) {
        return kind == REZODE_KIND_SPECIFIED_ACCOUNT || kind == REZODE_KIND_YEAR_END_BALANCE;
    }
    int getCurrentIndex() const { return m_CurrentIndex; }
    int getKind() const { return m_Kind; }
    void resetAll();

    // Certificates and contractors.
    bool insertDeduclListData(int index);
    bool getDeduclListData(int index, DataKeyMap& out);
    bool updateDeduclListData(int index, const DataKeyMap& items);
    bool deleteDeduclListData(unsigned index);
    bool deleteDeduclListDataForDonationKKS1Page();
    void getCommonData(DataKeyMap& out);
    void setCommonData(const DataKeyMap& items);
    void clearRezodeData();
    bool getContractorList(unsigned start, std::vector<ContractorListEntry>& out);
    bool getContractorListData(int index, ContractorListEntry& out);
    int getContractorCount();
    bool addContractor();
    bool selectContractor(unsigned index);
    bool deleteContractor(unsigned index);
    int getSelectedContractorIndex();
    int getContractorDeduclCount(int contractor);
    bool getContractorDeduclListData(int contractor, int index, DataKeyMap& out);
    bool getDeduclList(const std::vector<DATA_KEY>& keys, unsigned start, std::vector<DataKeyMap>& out);
    // The certificates of the flat list, or of the selected contractor.
    int getDeduclListCount();
    void backupRezodeData();
    void restoreRezodeData();
    void discardBackupRezodeData();
    bool isSpAc2Form(const DataKeyMap& items);
    int getBatchConvertionXMLErrorCount();
    bool saveCSVFileError(std::string path);

    // Remembered settings.
    static void getEntryFileDialogPath(std::string& out);
    static void setEntryFileDialogPath(const std::string& path);
    static void getEntryCSPName(std::string& out);
    static void setEntryCSPName(const std::string& name);
    static void getCSPNameList(std::vector<std::string>& out);

    // Preview of a delivery file.
    static bool openXMLFileInIE(const std::string& xmlPath, ErrorInfo& error);

    // Progress protocol.
    void clearProgressObserver();
    void addProgressObserver(std::shared_ptr<ZqCProgressObserver> observer);
    void notifyObservers(int type, int total, int current);
    void cancel();
    void getLastError(ErrorInfo& out);
    int getProgressStatus();
    void setProgressStatus(int status);
    void setLastError(const ErrorInfo& error);

    // CSV-file conversion and its end handlers (run on the thread of the stop notice).
    bool convertCSVFileToSignedXML();
    void OnStopNormalEnd();
    void OnStopWarnedEnd();
    void OnStopAbnormalEnd();
    // A national-pension result line whose file name carries the converter's old document name,
    // with the name of today's document in its place; any other line as it is.
    static std::u16string renamePensionResultLine(const std::u16string& resultLine);

    // The converter error list.
    void SetBatchConvertionXMLError(const std::u16string& errorText);
    static std::string makeRecordLabel(const std::string& part);
    static std::string makeColumnLabel(const std::string& part);
    void getBatchConvertionXMLError(std::vector<CSVFileError>& out);

    // The save run.
    bool outputSignedXMLFile(const DataKeyMap& signParams, ErrorInfo& error);

    // While one lives, a save run does not commit: it may finish signing and writing under its
    // temporary names, then waits for the last hold to go. A cancel requested meanwhile still takes
    // everything back, so the user's answer to the cancel question decides, not the run's speed.
    class CommitHold {
      public:
        explicit CommitHold(ZqCRezodeCtrl& ctrl);
        ~CommitHold();
        CommitHold(const CommitHold&) = delete;
        CommitHold& operator=(const CommitHold&) = delete;

      private:
        ZqCRezodeCtrl& m_Ctrl;
    };

    // A delivery file name that may be written into the chosen folder: one file-name component.
    static bool isSafeFileName(const std::string& fileName);

  protected:
    bool convertCSVDataToXML(const std::u16string& formCode, const std::u16string& formatVersion,
                             const std::vector<std::u16string>& lines);
    bool convertCSVDataToXML2(const std::u16string& formCode, const std::vector<std::u16string>& lines);

    ZqCRezodeModule m_Module;
    ZqCDataValidatorFactory m_ValidatorFactory;
    int m_CurrentIndex = 0;

  private:
    struct FileArguments {
        std::u16string csvPath;
        std::u16string formCode;
        std::u16string formatVersion;
    };
    using FileConversion = std::function<HRESULT(const FileArguments&, std::shared_ptr<IBindStatusCallback>)>;
    using CommitConversion = std::function<HRESULT(std::shared_ptr<IBindStatusCallback>)>;
    bool startFileConversion(const FileConversion& convert);
    bool runCommitConversion(ICDCCsvConvXML& converter, const CommitConversion& convert);
    bool convertCSVFileToSignedXML2();
    ICDCCsvConvXML* getCSVConverterInstance();
    ICACCsvConvXML* getCSVConverterInstance2();
    void stopNormalEnd(ICDCCsvConvXML& converter, bool renamePensionFiles);
    void stopAbnormalEnd(ICDCCsvConvXML& converter);
    void storeResult(const std::u16string& resultLine, const std::u16string& xml, bool toRecord);

    bool outputSignedXMLToInputData(int medium, const DataKeyMap& signParams, const std::string& folder);
    // Takes the XML out of `results`, the data model's converted results read by the caller.
    bool outputSignedXMLToBatchConvertionCSV(int medium, const DataKeyMap& signParams,
                                             const std::string& folder,
                                             std::vector<BatchConvertResult>& results);
    bool startWorker(int medium, const DataKeyMap& signParams, std::vector<SignItem> items,
                     std::unique_ptr<ZqCResultCSVWriter> writer);
    void signThread(int medium, DataKeyMap signParams, std::vector<SignItem> items,
                    std::unique_ptr<ZqCResultCSVWriter> writer);
    void joinWorker();
    // Waits until no CommitHold is left; false when a cancel was requested by then.
    bool waitForCommit();

    // Shared with the dialog that registers one: a thread walking its copy of the list keeps each
    // observer alive, and the observer's weak handle drops notices to a dialog that is gone.
    std::vector<std::shared_ptr<ZqCProgressObserver>> m_Observers;
    std::mutex m_ObserverMutex;  // the list is copied under it, so a worker never sees it change
    std::mutex m_StatusMutex;
    int m_ProgressStatus = PROGRESS_STATUS_IDLE;
    std::unique_ptr<ICDCCsvConvXML> m_Converter;
    ErrorInfo m_LastError;
    int m_Kind;

    std::thread m_Worker;
    std::mutex m_WorkerMutex;
    std::condition_variable m_WorkerEnded;
    bool m_WorkerDone = true;
    int m_CommitHolds = 0;  // under m_WorkerMutex
    std::condition_variable m_CommitReleased;
};

// Makes the controller of a run kind: 3 the salary-slip controller, 0-2, 4 and 5 the general one,
// anything else none.
class ZqCRezodeCtrlFactory {
  public:
    static ZqCRezodeCtrl* create(unsigned kind);
};
