/*
 * Declares a converter whose every interface method delegates to its ZqCConverterEngine member.
 * The file and data variants differ only in whether a path or lines in memory are given. The
 * methods ending in 2 select the second conversion, and result reading, cancelling and error text
 * serve both.
 */
#pragma once
// The converter of the trade reports (the first pair of conversions) and of the year-end loan
// balance certificates (the second pair).
#include "converter/ZqCConverterEngine.h"
#include "converter/ZqICsvConvXML.h"

// Every override is implemented by passing its arguments on to m_engine, unchanged except that the
// five settings are bundled together.
class CACCsvConvXML : public ICACCsvConvXML {
public:
    // Reads a CSV file from csvPath and converts it as a trade report, under the given form code
    // and format version.
    HRESULT ConvertCSVFile(const std::u16string& csvPath, const std::u16string& formCode,
                           const std::u16string& formatVersion, const std::u16string& propertyFolder,
                           const std::u16string& softwareName, const std::u16string& creatorName,
                           const std::u16string& reserved, std::shared_ptr<IBindStatusCallback> callback) override;
    // Call GetFirstResult once after a conversion, then GetNextResult for each further result line
    // and its XML.
    HRESULT GetFirstResult(std::u16string& resultLine, std::u16string& xml) override;
    HRESULT GetNextResult(std::u16string& resultLine, std::u16string& xml) override;
    HRESULT Cancel() override;
    HRESULT GetErrorText(std::u16string& text) override;
    // Takes the CSV as lines already split, each one a UTF-16 string.
    HRESULT ConvertCSVData(const std::vector<std::u16string>& lines, const std::u16string& formCode,
                           const std::u16string& formatVersion, const std::u16string& propertyFolder,
                           const std::u16string& softwareName, const std::u16string& creatorName,
                           std::shared_ptr<IBindStatusCallback> callback) override;
    // The second file conversion, for year-end loan balance certificates.
    HRESULT ConvertCSVFile2(const std::u16string& csvPath, const std::u16string& formCode,
                            const std::u16string& formatVersion, const std::u16string& propertyFolder,
                            const std::u16string& softwareName, const std::u16string& creatorName,
                            const std::u16string& reserved, std::shared_ptr<IBindStatusCallback> callback) override;
    HRESULT ConvertCSVData2(const std::vector<std::u16string>& lines, const std::u16string& formCode,
                            const std::u16string& formatVersion, const std::u16string& propertyFolder,
                            const std::u16string& softwareName, const std::u16string& creatorName,
                            std::shared_ptr<IBindStatusCallback> callback) override;

private:
    // Held by value, so the engine is created and destroyed with this converter object.
    ZqCConverterEngine m_engine;
};
