#pragma once
// What the signing benchmarks share: a file certificate of their own, the process's CPU time, and the
// reference they are set beside, `openssl speed`'s RSA-2048 signatures per CPU second.
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace signing_bench {

// openssl speed divides by CPU time, so the signer's rate is taken per CPU second as well: the
// figures stay comparable while other jobs share the machine. The wall-clock rate is shown beside it.
inline double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// An RSA-2048 certificate, valid for a year, in a PKCS#12 file with the password "bench".
inline std::filesystem::path MakeCertificateFile(const std::filesystem::path& folder) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -86400);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400L * 365);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("bench"), -1, -1, 0);
    X509_set_issuer_name(cert, X509_get_subject_name(cert));
    X509_set_pubkey(cert, key);
    X509_sign(cert, key, EVP_sha256());
    PKCS12* p12 = PKCS12_create("bench", nullptr, key, cert, nullptr, 0, 0, 0, 0, 0);
    std::filesystem::path path = folder / "bench.p12";
    FILE* file = std::fopen(path.c_str(), "wb");
    i2d_PKCS12_fp(file, p12);
    std::fclose(file);
    PKCS12_free(p12);
    X509_free(cert);
    EVP_PKEY_free(key);
    return path;
}

// RSA-2048 signs per second from `openssl speed -mr`: its "+F2:…:2048:<sign>:<verify>" line.
inline double OpensslRsa2048SignsPerSecond() {
    QProcess process;
    process.start(QStringLiteral("openssl"),
                  {QStringLiteral("speed"), QStringLiteral("-mr"), QStringLiteral("-seconds"), QStringLiteral("3"),
                   QStringLiteral("rsa2048")});
    if (!process.waitForFinished(120000)) return 0;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        QStringList fields = line.trimmed().split(QLatin1Char(':'));
        if (fields.size() >= 5 && fields[0] == QLatin1String("+F2") && fields[2] == QLatin1String("2048")) {
            // OpenSSL 3 gives signs per second there; older releases gave seconds per sign.
            double value = fields[3].toDouble();
            return value >= 1 ? value : value > 0 ? 1.0 / value : 0;
        }
    }
    return 0;
}

// The reference taken before and after the measured work, and their mean: a machine whose load
// changes during the run moves both sides of the ratio alike.
struct OpensslReference {
    double before = OpensslRsa2048SignsPerSecond();
    double after = 0;
    double mean() {
        after = OpensslRsa2048SignsPerSecond();
        return before > 0 && after > 0 ? (before + after) / 2 : 0;
    }
};

}  // namespace signing_bench
