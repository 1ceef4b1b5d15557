/*
 * Builds the names of delivery files from the document name of the certificate type, a zero-padded
 * number and a cleaned identifier. setCertKind has to run before makeFileName, because the name
 * begins with the m_CertName it sets. The cleaning walks the text as CP932, copying each
 * double-byte pair untouched.
 */
#include "controller/ZqCXMLFileNameMaker.h"

#include <cstdio>
#include <map>

#include "platform/Cp932.h"

namespace {

const std::map<int, std::string>& CertNameTable() {
    // The table has no entry for type 7, so setCertKind(7) throws like any other unlisted type.
    static const std::map<int, std::string> table = {
        {0, "生命保険料控除証明書"_mb},
        {1, "地震保険料控除証明書"_mb},
        {2, "寄附金受領証明書"_mb},
        {3, "寄附金控除に関する証明書"_mb},
        {4, "社会保険料（国民年金保険料等）控除証明書"_mb},
        {5, "小規模企業共済等掛金控除証明書"_mb},
        {6, "特定口座年間取引報告書"_mb},
        {8, "年末残高等証明書"_mb},
        {9, "給与所得の源泉徴収票"_mb},
    };
    return table;
}

}  // namespace

void ZqCXMLFileNameMaker::setCertKind(int certType) {
    m_CertType = certType;
    m_CertName = CertNameTable().at(certType);
}

void ZqCXMLFileNameMaker::replaceInvalidFileNameChar(const std::string& in, std::string& out) {
    for (std::size_t i = 0; i < in.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        // A CP932 trail byte can equal '\\' or '|', so the pair is copied as it stands before the
        // switch could replace its second byte.
        if (platform::Cp932::isLeadByte(c)) {
            out += in[i];
            // A lead byte in the last position has no trail: it is kept alone.
            if (i + 1 < in.size()) out += in[++i];
            continue;
        }
        switch (c) {
            case '\r':
            case '\n':
                break;
            case '\\':
            case '/':
            case ':':
            case '*':
            case '?':
            case '"':
            case '<':
            case '>':
            case '|':
            case 0x07:
            case 0x08:
            case 0x09:
            case 0x0B:
            case 0x0C:
                out += '_';
                break;
            default:
                out += in[i];
                break;
        }
    }
}

void ZqCXMLFileNameMakerInputData::makeFileName(int n, const std::string& id, std::string& out) {
    char number[16];
    // %05d pads but never cuts: 42 gives "00042", and 123456 stays "123456".
    std::snprintf(number, sizeof number, "%05d", n);
    std::string cleaned;
    replaceInvalidFileNameChar(id, cleaned);
    out = m_CertName + "_" + number + "_" + cleaned + ".xml";
}
