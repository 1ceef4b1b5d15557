/*
 * Forwards every interface call to the one engine member. The first file and line conversions run
 * with the entry TradeReport, and the second pair with LoanBalance. Because result reading, Cancel
 * and GetErrorText go to that same engine, they concern the conversions this object started, not
 * those of another converter object.
 */
#include "converter/CACCsvConvXML.h"

HRESULT CACCsvConvXML::ConvertCSVFile(const std::u16string& csvPath, const std::u16string& formCode,
                                      const std::u16string& formatVersion, const std::u16string& propertyFolder,
                                      const std::u16string& softwareName, const std::u16string& creatorName,
                                      const std::u16string&, std::shared_ptr<IBindStatusCallback> callback) {
    // The braced settings go to the engine in this order: form code, format version, property
    // folder, software name, creator name. Reordering the list would swap the values. The callback
    // is moved, so this call holds no copy of it afterwards.
    return m_engine.convertFile(ConvEntry::TradeReport, csvPath,
                                {formCode, formatVersion, propertyFolder, softwareName, creatorName}, std::move(callback));
}

// Identical to ConvertCSVFile except for the entry, which selects the loan balance conversion.
HRESULT CACCsvConvXML::ConvertCSVFile2(const std::u16string& csvPath, const std::u16string& formCode,
                                       const std::u16string& formatVersion, const std::u16string& propertyFolder,
                                       const std::u16string& softwareName, const std::u16string& creatorName,
                                       const std::u16string&, std::shared_ptr<IBindStatusCallback> callback) {
    return m_engine.convertFile(ConvEntry::LoanBalance, csvPath,
                                {formCode, formatVersion, propertyFolder, softwareName, creatorName}, std::move(callback));
}

// Reading starts here, and GetNextResult continues from what this call began.
HRESULT CACCsvConvXML::GetFirstResult(std::u16string& resultLine, std::u16string& xml) {
    return m_engine.firstResult(resultLine, xml);
}

HRESULT CACCsvConvXML::GetNextResult(std::u16string& resultLine, std::u16string& xml) {
    return m_engine.nextResult(resultLine, xml);
}

HRESULT CACCsvConvXML::Cancel() { return m_engine.cancel(); }

HRESULT CACCsvConvXML::GetErrorText(std::u16string& text) { return m_engine.errorText(text); }

// Lines already in memory take the same five settings as a file and go through the same engine.
// This entry point has no reserved string.
HRESULT CACCsvConvXML::ConvertCSVData(const std::vector<std::u16string>& lines, const std::u16string& formCode,
                                      const std::u16string& formatVersion, const std::u16string& propertyFolder,
                                      const std::u16string& softwareName, const std::u16string& creatorName,
                                      std::shared_ptr<IBindStatusCallback> callback) {
    return m_engine.convertLines(ConvEntry::TradeReport, lines,
                                 {formCode, formatVersion, propertyFolder, softwareName, creatorName}, std::move(callback));
}

HRESULT CACCsvConvXML::ConvertCSVData2(const std::vector<std::u16string>& lines, const std::u16string& formCode,
                                       const std::u16string& formatVersion, const std::u16string& propertyFolder,
                                       const std::u16string& softwareName, const std::u16string& creatorName,
                                       std::shared_ptr<IBindStatusCallback> callback) {
    // Lines in memory converted with the loan balance entry, like ConvertCSVFile2.
    return m_engine.convertLines(ConvEntry::LoanBalance, lines,
                                 {formCode, formatVersion, propertyFolder, softwareName, creatorName}, std::move(callback));
}
