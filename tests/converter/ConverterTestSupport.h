#pragma once
// What the converter tests share: a callback that records its notices, a valid record of each
// form, and the schema check of produced XML with xmllint.
#include <QString>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "SampleRecords.h"
#include "converter/FormTable.h"
#include "converter/IBindStatusCallback.h"
#include "utility/DataKeyMap.h"

namespace converter_test {

class RecordingCallback : public IBindStatusCallback {
public:
    HRESULT OnStartBinding() override {
        {
            std::lock_guard lock(m_mutex);
            ++starts;
        }
        if (onStart) onStart();
        return S_OK;
    }
    HRESULT OnProgress(unsigned long progress, unsigned long progressMax) override {
        {
            std::lock_guard lock(m_mutex);
            this->progress.emplace_back(progress, progressMax);
        }
        if (onProgress) onProgress(progress);
        return S_OK;
    }
    HRESULT OnStopBinding(HRESULT hr, const std::u16string& text) override {
        std::lock_guard lock(m_mutex);
        ++stops;
        result = hr;
        errorText = text;
        stopThread = std::this_thread::get_id();
        m_stopped.notify_all();
        return S_OK;
    }
    // Waits until the stop notice has come (at most a generous while, so a fault fails the test).
    bool waitForStop() {
        std::unique_lock lock(m_mutex);
        return m_stopped.wait_for(lock, std::chrono::seconds(60), [this] { return stops > 0; });
    }

    std::function<void()> onStart;
    std::function<void(unsigned long)> onProgress;
    int starts = 0;
    int stops = 0;
    HRESULT result = 0;
    std::u16string errorText;
    std::thread::id stopThread;
    std::vector<std::pair<unsigned long, unsigned long>> progress;

private:
    std::mutex m_mutex;
    std::condition_variable m_stopped;
};

inline std::string utf8(const std::u16string& text) { return QString::fromStdU16String(text).toStdString(); }
inline std::u16string utf16(const std::string& utf8Text) { return QString::fromStdString(utf8Text).toStdU16String(); }

// The property folder of the sources, where the generated files are committed.
inline std::filesystem::path propertyFolder() {
    return std::filesystem::path(QXZ_TEST_DATA_DIR).parent_path().parent_path() / "property";
}


// The component and the call of a kind: the deduction component, or the second component's trade
// report or loan balance call.
enum class Call { Deduction, TradeReport, LoanBalance };

// A certificate kind whose data-model encoder writes the engine's CSV record.
struct EncodedKind {
    const char* name;
    int certKind;
    const char* formCode;
    Call call;
    std::function<std::vector<std::string>()> record;  // the certificate as a CSV record
    DataKeyMap computed;  // the items behind the encoder's computed columns
    bool grouped;         // the encoder writes the grouping code in column 2
    const char* version = "1.0";  // the form's format version
};
const std::vector<EncodedKind>& encodedKinds();
inline void PrintTo(const EncodedKind& kind, std::ostream* out) { *out << kind.name; }

// The certificate's items: every plain column of the layout, found by encoding a certificate
// whose every item names its own key, takes the record's field; computed columns take their items;
// item 1 is the record's form code.
DataKeyMap certificateItems(const EncodedKind& kind, const std::vector<std::string>& record);
// The column (1-based) that the kind's encoder writes each plain item into.
std::map<DATA_KEY, int> itemColumns(const EncodedKind& kind);
// The form the engine picks for the kind's records: by code and number of fields.
const conv::FormTable& formOf(const EncodedKind& kind);

// xmllint's verdict on the XML against the schema file; empty when valid, else its messages.
std::string schemaProblems(const std::string& xml, const std::filesystem::path& schema);
// The HTML that xsltproc makes of the XML with the stylesheet file.
std::string transformed(const std::string& xml, const std::filesystem::path& stylesheet);

}  // namespace converter_test
