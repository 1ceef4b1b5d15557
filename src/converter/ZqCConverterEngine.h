#pragma once
// The engine behind both converter personalities: it reads a CSV file (on a worker thread) or the
// lines of a commit (on the calling thread), checks every record against its form, and keeps the
// (result line, XML) pairs or the error text for the caller to fetch after the stop notice.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "converter/IBindStatusCallback.h"

namespace conv {
struct FormTable;
}

// Which call of which component asked for the conversion: it decides the forms the form code can
// name and the messages of a wrong code or version.
enum class ConvEntry { Deduction, TradeReport, LoanBalance };

struct ConvArguments {
    std::u16string formCode;
    std::u16string formatVersion;
    std::u16string propertyFolder;
    std::u16string softwareName;
    std::u16string creatorName;
};

class ZqCConverterEngine {
public:
    // Largest CSV file read, and most records and errors of one conversion.
    static constexpr std::uintmax_t kMaxFileBytes = 128u * 1024 * 1024;
    static constexpr int kMaxRecords = 10000;
    static constexpr std::size_t kMaxErrors = 100000;

    ZqCConverterEngine() = default;
    ~ZqCConverterEngine();
    ZqCConverterEngine(const ZqCConverterEngine&) = delete;
    ZqCConverterEngine& operator=(const ZqCConverterEngine&) = delete;

    HRESULT convertFile(ConvEntry entry, const std::u16string& csvPath, const ConvArguments& arguments,
                        std::shared_ptr<IBindStatusCallback> callback);
    HRESULT convertLines(ConvEntry entry, const std::vector<std::u16string>& lines, const ConvArguments& arguments,
                         std::shared_ptr<IBindStatusCallback> callback);
    HRESULT firstResult(std::u16string& resultLine, std::u16string& xml);
    HRESULT nextResult(std::u16string& resultLine, std::u16string& xml);
    HRESULT cancel();
    HRESULT errorText(std::u16string& text);

    struct Result {
        std::u16string line;
        std::u16string xml;
    };

private:
    class Run;
    // A conversion may begin once the previous one has handled its stop notice, except from within
    // that notice itself.
    bool begin();
    void finish(std::vector<Result> results, std::u16string errorText);
    void idle();

    enum class State { Idle, Running, Stopping };

    std::mutex m_mutex;  // guards the results, the cursor and the error text
    std::vector<Result> m_results;
    std::size_t m_cursor = 0;
    std::u16string m_errorText;
    std::mutex m_stateMutex;  // guards the state and the thread of the running conversion
    std::condition_variable m_idle;
    State m_state = State::Idle;
    std::thread::id m_runThread;
    std::atomic<bool> m_cancel{false};
    std::thread m_worker;
};
