#pragma once
// The utility class of static operations: confirmation boxes and input modes, eras and tax-year
// windows, text and value conversions, files, folders and dialogs. Texts and paths are CP932.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "utility/DataKeyMap.h"

class QWidget;

class ZqCUtil {
public:
    ZqCUtil() = delete;
    virtual ~ZqCUtil() = default;

    // Confirmation box and input-method modes.
    static int ShowConfirmMessage(QWidget* owner, int msgNo, unsigned style, std::vector<std::string> params);
    static void SetImeMode(int mode);
    static void SetInputScopeMode(int scope);

    // Eras and tax-year windows.
    static std::string ConvertEraYearToYear(const std::string& era, const std::string& year);
    static std::string GetYearFromEraItems(const DataKeyMap& items, std::pair<DATA_KEY, DATA_KEY> keys);
    static std::string ConvertEraDateToDate(const DataKeyMap& items, DATA_KEY era, DATA_KEY year, DATA_KEY month,
                                            DATA_KEY day);
    static std::string GetEraNameFromCode(const std::string& era);
    static bool CompareEraYear(const std::string& eraA, const std::string& yearA, const std::string& eraB,
                               const std::string& yearB);
    static int CompareRepaymentPeriod(const DataKeyMap& items);
    static std::string JoinItemsWithHyphen(const DataKeyMap& items, DATA_KEY first, DATA_KEY second, DATA_KEY third);
    static bool IsEraYearInRange(const DataKeyMap& items, unsigned fromEra, unsigned fromYear, unsigned toEra,
                                 unsigned toYear);

    // Text, CSV-line and value conversions. The COM values of the design are plain containers here:
    // a BSTR is a std::u16string, a byte-array VARIANT a std::vector<uint8_t>, a BSTR array a
    // std::vector<std::u16string>.
    static std::string Trim(const std::string& text);
    static std::string TrimQuotes(const std::string& text);
    static void SplitString(const std::string& text, const std::string& delimiter, std::vector<std::string>& out);
    static void SplitCSVLine(const std::string& line, std::vector<std::string>& out);
    static std::string ReplacePlaceholders(const std::string& text, const std::vector<std::string>& items);
    // UTF-16 -> UTF-8 bytes (no terminator in `out`); the byte count, or -1.
    static int ConvertBSTRtoByteArray(std::u16string_view text, std::vector<uint8_t>* out);
    static int ConvertVARIANTtoLPBYTE(const std::vector<uint8_t>& variant, unsigned& length, std::vector<uint8_t>& out);
    static int ConvertLPBYTEtoVARIANT(const uint8_t* bytes, unsigned length, std::vector<uint8_t>* out);
    // CP932 lines -> UTF-16 strings, in order.
    static int ConvertVariantBSTRArray(const std::vector<std::string>& lines, std::vector<std::u16string>& out);

    // Files, folders, temporary HTML and dialogs.
    static void GetModuleDirectory(std::string& out);
    static bool RemoveFileSpec(std::string& path);
    static bool makeTmpHTMLFileName(std::string& out);
    static int WriteFileData(const char* path, const void* data, unsigned size);
    static void ClearTempFolder();
    static std::string MakeFileFilter(int filterBits);
    static std::string GetFilterExtension(int filterBits);
    static std::string ShowOpenFileDialog(QWidget* owner, int filterBits, const std::string& initialFolder);
    static std::string ShowSaveFileDialog(QWidget* owner, const std::string& initialFolder);
    static std::string ShowFolderDialog(QWidget* owner, const std::string& initialFolder);
};

// The tax-year windows of the salary withholding slip's form editions (items 748 and 749).
bool isTaxYearH28ToH29(const DataKeyMap& items);
bool isTaxYearH30ToR1(const DataKeyMap& items);
bool isTaxYearR2ToR3(const DataKeyMap& items);
bool isTaxYearR4(const DataKeyMap& items);
bool isTaxYearR5OrLater(const DataKeyMap& items);
