#pragma once
// One valid record of every form the converter engine writes, as a user's CSV line, with the call
// that converts it, and a conversion run to its stop notice. The benchmark converts files of these
// records and the fuzz corpus starts from them; a new form is one more line of the table.
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "converter/ZqCConverterEngine.h"
#include "platform/Cp932.h"

struct FormSample {
    const char* name;  // a short name for benchmark and corpus file names
    ConvEntry entry;
    const char16_t* formCode;
    const char16_t* formatVersion;
    std::string record;  // CP932, without a line end
};

inline const std::vector<FormSample>& FormSamples() {
    static const std::vector<FormSample> samples = {
        {"life", ConvEntry::Deduction, u"001", u"1.1",
         "001,,生命保険料控除証明書,AB-123,終身保険,010,山田太郎,山田花子,山田一郎,1980,4,1,,,,,,999,,,,,,,,,,120000,2000,0118000,,,,,,,,,,,,,,,,,,,サンプル生命保険株式会社,8700110005901,2024,月払,2010,5,1,,,,2024,1,2024,12,2024,10,1,1,特記事項なし、以上,A001,12345"_mb},
        {"earthquake", ConvEntry::Deduction, u"002", u"1.1",
         "002,,EQ-0001,,鈴木一郎,3,3,鈴木一郎,2023,4,1,005,2,,,,,2024,2024,10,15,サンプル損害保険株式会社,8700110005901,1,30000,30000,12000,10000,"_mb},
        {"donation-receipt", ConvEntry::Deduction, u"003", u"1.0",
         "003,,R-2024-001,佐藤花子,2,,50000,サンプル市,東京都千代田区１－１,2024,2,29,ふるさと納税として,"_mb},
    };
    return samples;
}

// Where the engine finds the forms' schemas: the property folder of the sources.
inline std::u16string SamplePropertyFolder() {
    return platform::Cp932::toUtf16(QXZ_PROPERTY_DIR);
}

// How one conversion ended, as its caller sees it.
struct SampleOutcome {
    HRESULT call = E_FAIL;
    HRESULT stop = E_FAIL;
    int starts = 0;
    int stops = 0;
    std::u16string errors;
    std::vector<ZqCConverterEngine::Result> results;
};

// Counts the notices and lets the caller wait for the stop notice of a file conversion.
class SampleCallback : public IBindStatusCallback {
  public:
    HRESULT OnStartBinding() override {
        std::lock_guard lock(m_mutex);
        ++m_outcome.starts;
        return S_OK;
    }
    HRESULT OnProgress(unsigned long, unsigned long) override { return S_OK; }
    HRESULT OnStopBinding(HRESULT result, const std::u16string&) override {
        std::lock_guard lock(m_mutex);
        ++m_outcome.stops;
        m_outcome.stop = result;
        m_stopped.notify_all();
        return S_OK;
    }
    SampleOutcome wait() {
        std::unique_lock lock(m_mutex);
        m_stopped.wait(lock, [this] { return m_outcome.stops > 0; });
        return m_outcome;
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    SampleOutcome m_outcome;
};

// Converts a CSV file (on the engine's worker thread) or the lines of a commit as the sample's form,
// and collects the results once the stop notice has come.
inline SampleOutcome ConvertSample(
    ZqCConverterEngine& engine, const FormSample& sample,
    const std::variant<std::filesystem::path, std::vector<std::u16string>>& input) {
    ConvArguments arguments{sample.formCode, sample.formatVersion, SamplePropertyFolder(), u"viravover", u""};
    auto callback = std::make_shared<SampleCallback>();
    HRESULT call;
    if (const auto* path = std::get_if<std::filesystem::path>(&input))
        call = engine.convertFile(sample.entry, path->u16string(), arguments, callback);
    else
        call = engine.convertLines(sample.entry, std::get<1>(input), arguments, callback);
    SampleOutcome outcome;
    if (SUCCEEDED(call)) outcome = callback->wait();
    outcome.call = call;
    engine.errorText(outcome.errors);
    ZqCConverterEngine::Result result;
    for (engine.firstResult(result.line, result.xml); !result.xml.empty();
         engine.nextResult(result.line, result.xml))
        outcome.results.push_back(result);
    return outcome;
}
