// Signing throughput: 1,000 typical certificate documents signed with an RSA-2048 file certificate,
// handed over as UTF-8 as the save run hands them, set beside what `openssl speed` reaches for
// bare RSA-2048 signatures on the same machine. The signer is expected to reach at least 90% of
// it: parsing, canonicalising and writing the XML must cost little beside the signature itself.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SigningBenchSupport.h"
#include "utility/ZqCXMLSigner.h"

namespace {

using namespace signing_bench;

// Number of documents signed per iteration by each signer.
constexpr int kDocuments = 1000;
// Set by the single-signer benchmark and read in main after the run; they stay 0 if that benchmark
// was skipped.
double g_documentsPerSecond = 0;
double g_documentsPerCpuSecond = 0;

// A life-insurance premium certificate of the usual size, in UTF-8.
std::string TypicalDocument(int number) {
    // `arg` replaces every `%1`, so the id, issue number and policy number differ per document.
    // `toStdString` returns UTF-8 bytes, the form the save run hands to the signer.
    QString xml = QString::fromUtf8(
        "<NTAAPP001 xmlns=\"http://www.pelmo.example/XSD/kyotsu\" VR=\"1.0\" id=\"NTAAPP001-%1\" page=\"1\" "
        "sakuseiDay=\"2024-01-10\" sakuseiNM=\"株式会社テスト生命保険\" softNM=\"Sorvanta\">"
        "<SHOMEI><HAKKO_NO>%1</HAKKO_NO><HAKKO_DAY>2024-01-10</HAKKO_DAY>"
        "<HAKKOSHA><NM>株式会社テスト生命保険</NM><ADR>東京都千代田区霞が関一丁目１番１号</ADR>"
        "<TEL>03-1234-5678</TEL><HOJIN_NO>1234567890123</HOJIN_NO></HAKKOSHA>"
        "<KEIYAKUSHA><NM>山田　太郎</NM><NM_KANA>ヤマダ　タロウ</NM_KANA><ADR>大阪府大阪市北区梅田一丁目２番３号</ADR></KEIYAKUSHA>"
        "<HOKEN><SHURUI>一般生命保険</SHURUI><SHOKEN_NO>A-%1</SHOKEN_NO><KIKAN>10年</KIKAN>"
        "<HIHOKENSHA>山田　花子</HIHOKENSHA><UKETORININ>山田　太郎</UKETORININ>"
        "<HOKENRYO><GETSUGAKU>12000</GETSUGAKU><NENGAKU>144000</NENGAKU><HAITO>3200</HAITO>"
        "<SHOMEIGAKU>140800</SHOMEIGAKU></HOKENRYO></HOKEN>"
        "<BIKO>この証明書は所得税の生命保険料控除の申告に使用できます。</BIKO></SHOMEI></NTAAPP001>")
                      .arg(number);
    return xml.toStdString();
}

void BM_SignCertificateDocuments(benchmark::State& state) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "qxz-signer-bench";
    std::filesystem::create_directories(folder);
    ZqCXMLSigner signer;
    ErrorInfo error;
    // If the generated certificate file cannot be loaded with this password, the benchmark is
    // skipped and main reports zero rates.
    if (!signer.SetCertificatePKCS12(MakeCertificateFile(folder).string(), "bench", error)) {
        state.SkipWithError("the certificate file cannot be opened");
        return;
    }
    std::vector<std::string> documents;
    // The documents are built before the timed loop, so only signing is measured.
    for (int i = 0; i < kDocuments; ++i) documents.push_back(TypicalDocument(i + 1));
    std::vector<std::uint8_t> signedData;
    double seconds = 0;
    double cpuSeconds = 0;
    std::int64_t signedCount = 0;
    // Wall and process CPU time are summed over iterations. With three iterations, 3000 documents
    // in 6 s give 500 documents/s.
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        double cpuStart = ProcessCpuSeconds();
        for (int i = 0; i < kDocuments; ++i) {
            if (signer.SignDocument(documents[i], signedData) != 0) {
                state.SkipWithError("signing failed");
                return;
            }
            // Keeps the signed output observably used, so the compiler cannot treat the signing
            // result as dead.
            benchmark::DoNotOptimize(signedData.data());
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Process CPU time counts every thread, so work the signer does on other threads also
        // lowers the per-CPU-second rate.
        cpuSeconds += ProcessCpuSeconds() - cpuStart;
        signedCount += kDocuments;
    }
    g_documentsPerSecond = seconds > 0 ? signedCount / seconds : 0;
    g_documentsPerCpuSecond = cpuSeconds > 0 ? signedCount / cpuSeconds : 0;
    state.counters["documents/s"] = g_documentsPerSecond;
    state.counters["documents/cpu-s"] = g_documentsPerCpuSecond;
    std::filesystem::remove_all(folder);
}
// A fixed three passes of 1,000 documents each.
BENCHMARK(BM_SignCertificateDocuments)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same documents signed side by side, one signer per thread sharing the certificate, as the
// save run's pool signs them.
void BM_SignOnThreads(benchmark::State& state) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "qxz-signer-bench-threads";
    std::filesystem::create_directories(folder);
    ZqCXMLSigner signer;
    ErrorInfo error;
    if (!signer.SetCertificatePKCS12(MakeCertificateFile(folder).string(), "bench", error)) {
        state.SkipWithError("the certificate file cannot be opened");
        return;
    }
    // The thread count comes from the registered arguments: 1, 2, 4 or 8.
    const int threads = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<ZqCXMLSigner>> signers;
    // Each thread gets its own signer object carrying the same certificate, so no signer is used
    // by two threads.
    for (int t = 0; t < threads; ++t) signers.push_back(signer.ShareCertificate());
    std::vector<std::string> documents;
    for (int i = 0; i < kDocuments; ++i) documents.push_back(TypicalDocument(i + 1));
    double seconds = 0;
    std::int64_t signedCount = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            // Every thread signs all `kDocuments`, so the total work grows with the thread count.
            workers.emplace_back([&, t] {
                std::vector<std::uint8_t> signedData;
                for (const std::string& document : documents)
                    signers[static_cast<std::size_t>(t)]->SignDocument(document, signedData);
            });
        }
        for (std::thread& worker : workers) worker.join();
        // The timed span includes creating and joining the threads.
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        signedCount += static_cast<std::int64_t>(threads) * kDocuments;
    }
    // For example, 4 threads × 1000 documents in 2 s give 2000 documents/s, comparable across
    // thread counts.
    state.counters["documents/s"] = seconds > 0 ? signedCount / seconds : 0;
    std::filesystem::remove_all(folder);
}
// Real time is used because the main thread's CPU time would leave out the workers' signing.
BENCHMARK(BM_SignOnThreads)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Made before the benchmarks run and read after them; main prints its mean and its before and
    // after figures.
    OpensslReference openssl;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double reference = openssl.mean();
    // The ratio uses the single signer's per-CPU-second rate, not the threaded one, against the
    // `openssl` mean; 0 if no reference was measured.
    std::printf("signer: %.1f documents/s (wall clock), %.1f per CPU second; openssl speed rsa2048: %.1f signs per CPU "
                "second (%.1f before, %.1f after); ratio %.2f (target 0.90)\n",
                g_documentsPerSecond, g_documentsPerCpuSecond, reference, openssl.before, openssl.after,
                reference > 0 ? g_documentsPerCpuSecond / reference : 0.0);
    return 0;
}
