#pragma once
// One valid record of every form the converter engine writes, with the call that converts it, and a
// conversion run to its stop notice. The benchmark converts files of these records and the fuzz
// corpus starts from them; a new form is one more line of the table.
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "SampleRecords.h"
#include "converter/ZqCConverterEngine.h"
#include "platform/Cp932.h"

struct FormSample {
    const char* name;  // a short name for benchmark and corpus file names
    ConvEntry entry;   // the personality and call that converts it
    const char16_t* formCode;
    const char16_t* formatVersion;
    std::vector<std::string> fields;  // CP932
    // A column that takes the record's number in a generated file, where records alike would share
    // one delivery file (the trade reports' holder): 0 for a form that makes a file of every record.
    int distinctColumn = 0;
    // Values (by column number) that make the record convert with warnings: 0 for none.
    std::vector<std::pair<int, std::string>> warned{};

    std::string record() const { return converter_test::join(fields); }
    // The record as the n-th of a generated file, a delivery file of its own.
    std::string record(std::size_t n) const {
        if (!distinctColumn) return record();
        std::vector<std::string> numbered = fields;
        numbered[static_cast<std::size_t>(distinctColumn - 1)] += std::to_string(n);
        return converter_test::join(numbered);
    }
    std::string warnedRecord() const {
        std::vector<std::string> changed = fields;
        for (const auto& [column, value] : warned) changed[static_cast<std::size_t>(column - 1)] = value;
        return converter_test::join(changed);
    }
};

inline const std::vector<FormSample>& FormSamples() {
    using namespace converter_test;
    // The deduction component converts the first six; the second component's trade-report call
    // tells its two forms apart by their number of fields; its loan-balance call reads the last.
    static const std::vector<FormSample> samples = {
        {"life", ConvEntry::Deduction, u"001", u"1.1", lifeRecord()},
        {"earthquake", ConvEntry::Deduction, u"002", u"1.1", earthquakeRecord()},
        {"donation-receipt", ConvEntry::Deduction, u"003", u"1.0", donationReceiptRecord()},
        {"donation-deduction", ConvEntry::Deduction, u"004", u"1.0", donationDeductionRecord()},
        {"national-pension", ConvEntry::Deduction, u"005", u"1.0", nationalPensionRecord()},
        {"mutual-aid", ConvEntry::Deduction, u"006", u"1.0", mutualAidRecord()},
        // A telephone number out of its pattern is left out of the XML, with a warning.
        {"trade-report", ConvEntry::TradeReport, u"385", u"1.0", tradeReportRecord(), 15, {{6, "03-1234-5678"}}},
        {"trade-report-second", ConvEntry::TradeReport, u"385", u"1.0", tradeReportSecondRecord(), 15,
         {{6, "03-1234-5678"}}},
        {"loan-balance", ConvEntry::LoanBalance, u"001", u"1.0", loanBalanceRecord()},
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
