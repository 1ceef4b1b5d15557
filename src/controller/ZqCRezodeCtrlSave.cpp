// The save run: the sign items of the run's delivery files, and the signing worker that writes
// and lists them one by one under temporary names while a pool signs ahead of it, gives them
// their names only when the whole run is done and no cancel question holds it, and takes
// everything back on a cancel or a failure.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "controller/ZqCProgressThrottle.h"
#include "controller/ZqCResultCSVWriter.h"
#include "controller/ZqCRezodeCtrl.h"
#include "controller/ZqCRezodeCtrlTables.h"
#include "controller/ZqCSigningPool.h"
#include "controller/ZqCStagedFile.h"
#include "controller/ZqCXMLFileNameMaker.h"
#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "platform/Windows.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCMsgDic.h"
#include "utility/ZqCUtil.h"
#include "utility/ZqCXMLSigner.h"

namespace {

constexpr DATA_KEY kItemMedium = 410;
constexpr DATA_KEY kItemCAService = 411;
constexpr DATA_KEY kItemCertificateFile = 412;
constexpr DATA_KEY kItemPassword = 413;
constexpr DATA_KEY kItemFolder = 414;

constexpr int kMessageSignFailed = 39;
constexpr int kMessageResultFileFailed = 7;

// The message of a delivery file that cannot be written names the run's kind of document.
int writeFailureMessage(int kind) {
    switch (kind) {
        case REZODE_KIND_SPECIFIED_ACCOUNT:
            return 54;
        case REZODE_KIND_YEAR_END_BALANCE:
            return 55;
        default:
            return 38;
    }
}

void wipe(std::string& secret) {
    volatile char* bytes = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i) bytes[i] = 0;
    secret.clear();
}

void fail(const std::string& message, std::source_location site = std::source_location::current()) {
    SetErrorKind(ERRKIND_FAILURE, 0);
    PushErrorTrace(message, 0, site);
}

// One signer per processor: the writer mostly waits for them.
unsigned signingThreads() {
    return std::max(1u, std::thread::hardware_concurrency());
}

// The delivery files of one run, each staged under a temporary name in the folder until the
// whole run commits. Until then the folder's own files are untouched, and a roll-back removes
// only the run's own temporaries.
class DeliveryFiles {
  public:
    // False when the file cannot be written; its temporary is gone again.
    bool write(const std::string& path, const std::vector<std::uint8_t>& bytes, std::size_t size) {
        auto target = platform::nativePath(path);
        if (!target) return false;
        struct stat old {};
        bool replacing = ::lstat(target->c_str(), &old) == 0;
        if (!replacing && errno != ENOENT) return false;
        // A read-only file is not replaced, and a link or folder is never written through.
        if (replacing && (!S_ISREG(old.st_mode) || !(old.st_mode & S_IWUSR))) return false;
        auto file = std::make_unique<ZqCStagedFile>();
        if (!file->create(target->parent_path())) return false;
        // A replaced file keeps its permissions.
        bool ok = (!replacing || file->keepMode(old.st_mode & 07777)) && file->write(bytes.data(), size);
        ok = file->close() && ok;
        if (!ok) {
            file->discard();
            return false;
        }
        m_folder = target->parent_path();
        m_files.push_back({std::move(file), *target});
        return true;
    }

    // Flushes everything the run wrote once, then renames each file over its target and the
    // result CSV to its name. False when a file could not take its name; the files before it
    // have theirs, the rest are still temporaries for the roll-back.
    bool commit(ZqCResultCSVWriter& writer) {
        writer.closeFile();
        if (m_files.empty()) {
            writer.commitFile();
            return true;
        }
        int folder = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0 || ::syncfs(folder) != 0) {
            PushErrorTrace("SYSTEMERROR: 保存先フォルダに書き出せませんでした。："_mb + traceable(m_folder),
                           errno);
            if (folder >= 0) ::close(folder);
            return false;
        }
        for (Staged& staged : m_files) {
            if (int error = staged.file->commitAs(staged.target, true); error != 0) {
                PushErrorTrace(
                    "SYSTEMERROR: ファイル名を付けられませんでした。："_mb + traceable(staged.target), error);
                ::close(folder);
                return false;
            }
        }
        writer.commitFile();
        // The new names themselves reach the disk with the folder.
        ::fsync(folder);
        ::close(folder);
        m_files.clear();
        return true;
    }

    void rollBack() {
        for (Staged& staged : m_files) staged.file->discard();
        m_files.clear();
    }

  private:
    struct Staged {
        std::unique_ptr<ZqCStagedFile> file;
        std::filesystem::path target;
    };

    static std::string traceable(const std::filesystem::path& path) {
        return platform::textPath(path).value_or(path.string());
    }

    std::filesystem::path m_folder;
    std::vector<Staged> m_files;
};

}  // namespace

bool ZqCRezodeCtrl::isSafeFileName(const std::string& fileName) {
    if (fileName.empty() || fileName == "." || fileName == "..") return false;
    for (std::size_t i = 0; i < fileName.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(fileName[i]);
        if (platform::Cp932::isLeadByte(c)) {
            ++i;
            continue;
        }
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
    }
    auto native = platform::nativePath(fileName);
    return native && native->native().size() <= NAME_MAX && native->filename() == *native;
}

bool ZqCRezodeCtrl::outputSignedXMLFile(const DataKeyMap& signParams, ErrorInfo&) {
    bool started = false;
    try {
        auto medium = signParams.find(kItemMedium);
        if (medium == signParams.end()) {
            fail("SYSTEMERROR: 電子証明書メディアの選択が指定されていません。"_mb);
        } else if (!SignMediumTable().contains(medium->second)) {
            fail("SYSTEMERROR: 電子証明書メディアの選択に不正な値が設定されています。 "_mb + medium->second);
        } else if (!signParams.contains(kItemFolder)) {
            fail("SYSTEMERROR: 保存先フォルダの選択に値が設定されていません。"_mb);
        } else {
            int mediumNumber = SignMediumTable().at(medium->second);
            std::string folder = signParams.at(kItemFolder);
            if (folder.empty() || folder.back() != '/') folder += '/';
            std::vector<BatchConvertResult> results;
            m_Module.GetBatchConvertResult(results);
            started = results.empty()
                          ? outputSignedXMLToInputData(mediumNumber, signParams, folder)
                          : outputSignedXMLToBatchConvertionCSV(mediumNumber, signParams, folder, results);
        }
    } catch (const std::out_of_range&) {
        fail("SYSTEMERROR:署名用入力データの取得に失敗しました。"_mb);
    } catch (const std::exception& e) {
        fail(e.what());
    }
    // A run that never began sends no end notice of its own: end it here so the dialog can close.
    if (!started) notifyObservers(PROGRESS_NOTIFY_FAILED, 0, 0);
    return started;
}

bool ZqCRezodeCtrl::outputSignedXMLToInputData(int medium, const DataKeyMap& signParams,
                                               const std::string& folder) {
    try {
        DataKeyMap common;
        m_Module.GetCommonData(common);
        if (!common.contains(1)) {
            fail("SYSTEMERROR: 保険料の種類に値が設定されていません。"_mb);
            return false;
        }
        int certType = CertTypeTable().at(common.at(1));
        ZqCXMLFileNameMakerInputData maker;
        maker.setFolder(folder);
        maker.setCertKind(certType);
        std::vector<std::optional<std::string>> xmls;
        m_Module.GetAllXMLData(xmls);
        bool perCertificate = m_Module.GetOutputType() == OUTPUTTYPE_PER_CERTIFICATE;
        std::vector<SignItem> items;
        for (std::size_t i = 0; i < xmls.size(); ++i) {
            SignItem item;
            int n = static_cast<int>(i) + 1;
            if (perCertificate) {
                DataKeyMap record;
                m_Module.GetDeductionCert(static_cast<unsigned>(i), record);
                try {
                    getCertificateID(certType, record, item.resultCol1);
                    getContractorName(certType, record, item.resultCol2);
                } catch (const std::out_of_range&) {
                    PushErrorTrace("SYSTEMERROR: 証券番号・領収書発行番号の値が設定されていません。"_mb, 0);
                    throw std::logic_error("証券番号・領収書発行番号が取得できない"_mb);
                }
                maker.makeFileName(n, item.resultCol1, item.fileName);
            } else {
                m_Module.GetContractor(static_cast<unsigned>(i), item.resultCol2);
                item.resultCol1 = "-";
                maker.makeFileName(n, item.resultCol2, item.fileName);
            }
            item.filePath = folder + item.fileName;
            item.xml = xmls[i].value_or(std::string());
            items.push_back(std::move(item));
        }
        auto writer = std::make_unique<ZqCResultCSVWriterInputData>();
        writer->setFolder(folder);
        return startWorker(medium, signParams, std::move(items), std::move(writer));
    } catch (const std::out_of_range&) {
        fail("SYSTEMERROR:署名用入力データの取得に失敗しました。"_mb);
    } catch (const std::exception& e) {
        fail(e.what());
    }
    return false;
}

bool ZqCRezodeCtrl::outputSignedXMLToBatchConvertionCSV(int medium, const DataKeyMap& signParams,
                                                        const std::string& folder,
                                                        std::vector<BatchConvertResult>& results) {
    try {
        std::vector<SignItem> items;
        std::vector<std::string> lines;
        items.reserve(results.size());
        lines.reserve(results.size());
        for (BatchConvertResult& result : results) {
            std::vector<std::string> fields;
            ZqCUtil::SplitCSVLine(result.resultLine.value_or(std::string()), fields);
            if (fields.size() != 4) throw std::logic_error("結果CSVデータが想定の４カラムではない。"_mb);
            SignItem item;
            item.resultCol1 = fields[1];
            item.resultCol2 = fields[2];
            item.fileName = fields[3];
            item.filePath = folder + fields[3];
            if (result.xml) item.xml = std::move(*result.xml);
            items.push_back(std::move(item));
            lines.push_back(result.resultLine.value_or(std::string()));
        }
        auto writer = std::make_unique<ZqCResultCSVWriterCSVFILE>();
        writer->setFolder(folder);
        writer->setResultLines(lines);
        return startWorker(medium, signParams, std::move(items), std::move(writer));
    } catch (const std::out_of_range&) {
        fail("SYSTEMERROR:署名用入力データの取得に失敗しました。"_mb);
    } catch (const std::exception& e) {
        fail(e.what());
    }
    return false;
}

bool ZqCRezodeCtrl::startWorker(int medium, const DataKeyMap& signParams, std::vector<SignItem> items,
                                std::unique_ptr<ZqCResultCSVWriter> writer) {
    // The names come from outside input on the CSV road: each must be one file of the chosen
    // folder, and no two items may write the same file.
    std::set<std::string> names;
    for (const SignItem& item : items) {
        if (!isSafeFileName(item.fileName)) {
            fail("SYSTEMERROR: 保存先フォルダ外または不正なファイル名です。："_mb + item.fileName);
            return false;
        }
        if (!names.insert(item.fileName).second) {
            fail("SYSTEMERROR: 同じファイル名が複数あります。："_mb + item.fileName);
            return false;
        }
    }
    joinWorker();
    {
        std::lock_guard lock(m_WorkerMutex);
        m_WorkerDone = false;
    }
    try {
        m_Worker = std::thread(&ZqCRezodeCtrl::signThread, this, medium, signParams, std::move(items),
                               std::move(writer));
    } catch (...) {
        std::lock_guard lock(m_WorkerMutex);
        m_WorkerDone = true;
        throw;
    }
    return true;
}

void ZqCRezodeCtrl::joinWorker() {
    if (!m_Worker.joinable()) return;
    std::unique_lock lock(m_WorkerMutex);
    while (!m_WorkerDone) {
        // The worker may be waiting for this thread to handle its notice.
        lock.unlock();
        platform::deliverSentMessages();
        lock.lock();
        m_WorkerEnded.wait_for(lock, std::chrono::milliseconds(10), [this] { return m_WorkerDone; });
    }
    lock.unlock();
    m_Worker.join();
}

ZqCRezodeCtrl::CommitHold::CommitHold(ZqCRezodeCtrl& ctrl) : m_Ctrl(ctrl) {
    std::lock_guard lock(m_Ctrl.m_WorkerMutex);
    ++m_Ctrl.m_CommitHolds;
}

ZqCRezodeCtrl::CommitHold::~CommitHold() {
    {
        std::lock_guard lock(m_Ctrl.m_WorkerMutex);
        --m_Ctrl.m_CommitHolds;
    }
    m_Ctrl.m_CommitReleased.notify_all();
}

bool ZqCRezodeCtrl::waitForCommit() {
    {
        std::unique_lock lock(m_WorkerMutex);
        m_CommitReleased.wait(lock, [this] { return m_CommitHolds == 0; });
    }
    return getProgressStatus() != PROGRESS_STATUS_CANCEL;
}

void ZqCRezodeCtrl::signThread(int medium, DataKeyMap signParams, std::vector<SignItem> items,
                               std::unique_ptr<ZqCResultCSVWriter> writer) {
    DeliveryFiles files;
    bool ended = false;  // an end notice has been handled
    bool done = false;
    auto endWithError = [&](int msgNo, const std::vector<std::string>& params) {
        ErrorInfo error;
        ZqCMsgDic::SetErrorInfo(0, "", msgNo, params, error);
        ended = true;
        setLastError(error);
    };
    try {
        ZqCXMLSigner signer;
        ErrorInfo error;
        bool opened;
        if (medium == 0) {
            const std::string& caName = signParams.at(kItemCAService);
            std::vector<ICCardEntry> entries;
            signer.GetCSPList(entries);
            bool listed = false;
            for (const ICCardEntry& entry : entries) listed = listed || entry.caName == caName;
            if (!listed) fail("SYSTEMERROR: 「認証局サービス名の選択」に対応するCSP名が取得できません。"_mb);
            opened = signer.SetCertificateByCAName(caName, error);
        } else {
            opened = signer.SetCertificatePKCS12(signParams.at(kItemCertificateFile),
                                                 signParams.at(kItemPassword), error);
        }
        if (!opened) {
            // The cause is in the log by the time the user reads the message, so that a wrong PIN
            // is not retried on a guess until the card locks.
            WriteErrorTrace();
            ended = true;
            setLastError(error);
        } else {
            setProgressStatus(PROGRESS_STATUS_SIGNING);
            notifyObservers(PROGRESS_NOTIFY_START, 0, 0);
            const int total = static_cast<int>(items.size());
            ZqCProgressThrottle progress(total);
            ZqCSigningPool signedItems(signer, items, medium == 0 ? 0 : signingThreads());
            int n = 1;
            for (const SignItem& item : items) {
                std::vector<std::uint8_t> signedData;
                ZqCSigningPool::Result result;
                // While the next document is being signed, a held count reaches the dialog in time.
                while ((result = signedItems.takeNext(signedData, progress.deadline())) ==
                       ZqCSigningPool::Result::Waiting) {
                    if (int held = progress.release()) notifyObservers(PROGRESS_NOTIFY_PROGRESS, total, held);
                }
                if (result == ZqCSigningPool::Result::Failed) {
                    fail("SYSTEMERROR: 署名付与に失敗しました。"_mb);
                    endWithError(kMessageSignFailed, {});
                    break;
                }
                if (getProgressStatus() == PROGRESS_STATUS_CANCEL) {
                    ended = true;
                    notifyObservers(PROGRESS_NOTIFY_CANCELLED, 0, 0);
                    break;
                }
                if (!files.write(item.filePath, signedData, signedData.size())) {
                    fail("SYSTEMERROR: 署名済証明書の出力に失敗しました。"_mb);
                    endWithError(writeFailureMessage(m_Kind), {});
                    break;
                }
                writer->outputResult(static_cast<unsigned long>(n), item.resultCol1, item.resultCol2,
                                     item.fileName);
                if (progress.due(n)) notifyObservers(PROGRESS_NOTIFY_PROGRESS, total, n);
                ++n;
            }
            // A cancel requested after the last item's check, or while the cancel question held
            // the run, still takes everything back.
            if (!ended && !waitForCommit()) {
                ended = true;
                notifyObservers(PROGRESS_NOTIFY_CANCELLED, 0, 0);
            }
            if (!ended && !files.commit(*writer)) {
                fail("SYSTEMERROR: 署名済証明書の出力に失敗しました。"_mb);
                endWithError(writeFailureMessage(m_Kind), {});
            }
            if (!ended) {
                // The files stay; the user learns that their list could not be written.
                if (writer->failed()) {
                    std::string text;
                    ZqCMsgDic::GetMsgString(kMessageResultFileFailed, text);
                    platform::messageBox(platform::Windows::mainWindow(), text,
                                         "Sorvanta - メッセージ表示：SD00C030"_mb,
                                         ZqCMsgDic::GetMsgStyle(kMessageResultFileFailed));
                }
                ended = true;
                done = true;
                notifyObservers(PROGRESS_NOTIFY_DONE, 0, 0);
            }
        }
    } catch (const std::exception& e) {
        fail(e.what());
    } catch (...) {
        fail("例外発生"_mb);
    }
    try {
        if (!ended) {
            std::string code;
            MakeErrorCode(code);
            LogSystemError();
            endWithError(1, {code});
        }
    } catch (...) {
        // Nothing more can be told; the roll-back below still runs.
    }
    // Anything but a done run takes back what it wrote, after its end notice was handled.
    if (!done) {
        files.rollBack();
        writer->deleteFile();
    }
    if (auto password = signParams.find(kItemPassword); password != signParams.end()) wipe(password->second);
    writer.reset();
    {
        std::lock_guard lock(m_WorkerMutex);
        m_WorkerDone = true;
    }
    m_WorkerEnded.notify_all();
}
