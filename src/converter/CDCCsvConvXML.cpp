/*
 * Runs the deduction certificate conversions, from a file or from lines in memory, on the engine
 * member with the entry Deduction. Result reading, cancelling and error text are forwarded to that
 * same engine, so they concern the conversions this object started.
 */
#include "converter/CDCCsvConvXML.h"

HRESULT CDCCsvConvXML::ConvertCSVFile(const std::u16string& csvPath, const std::u16string& formCode,
                                      const std::u16string& formatVersion, const std::u16string& propertyFolder,
                                      const std::u16string& softwareName, const std::u16string& creatorName,
                                      const std::u16string&, std::shared_ptr<IBindStatusCallback> callback) {
    // The settings go in the order form code, format version, property folder, software name,
    // creator name. Reordering them would swap the values the engine receives.
    return m_engine.convertFile(ConvEntry::Deduction, csvPath,
                                {formCode, formatVersion, propertyFolder, softwareName, creatorName}, std::move(callback));
}

// Reading starts with this call and continues with GetNextResult.
HRESULT CDCCsvConvXML::GetFirstResult(std::u16string& resultLine, std::u16string& xml) {
    return m_engine.firstResult(resultLine, xml);
}

HRESULT CDCCsvConvXML::GetNextResult(std::u16string& resultLine, std::u16string& xml) {
    return m_engine.nextResult(resultLine, xml);
}

HRESULT CDCCsvConvXML::Cancel() { return m_engine.cancel(); }

HRESULT CDCCsvConvXML::GetErrorText(std::u16string& text) { return m_engine.errorText(text); }

// Lines in memory take the same entry and settings as a file, so both kinds of input give the same
// form.
HRESULT CDCCsvConvXML::ConvertCSVData(const std::vector<std::u16string>& lines, const std::u16string& formCode,
                                      const std::u16string& formatVersion, const std::u16string& propertyFolder,
                                      const std::u16string& softwareName, const std::u16string& creatorName,
                                      std::shared_ptr<IBindStatusCallback> callback) {
    return m_engine.convertLines(ConvEntry::Deduction, lines,
                                 {formCode, formatVersion, propertyFolder, softwareName, creatorName}, std::move(callback));
}
