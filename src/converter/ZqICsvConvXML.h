#pragma once
// The operations of the two converter components, as the processing controller calls them. Strings
// are the components' wide strings (UTF-16); the CSV lines of a commit are one string per line.
#include <memory>
#include <string>
#include <vector>

#include "converter/IBindStatusCallback.h"

class ICDCCsvConvXML {
public:
    virtual ~ICDCCsvConvXML() = default;
    // Success means the conversion has begun on a worker thread; its end arrives as the stop notice.
    virtual HRESULT ConvertCSVFile(const std::u16string& csvPath, const std::u16string& formCode,
                                   const std::u16string& formatVersion, const std::u16string& propertyFolder,
                                   const std::u16string& softwareName, const std::u16string& creatorName,
                                   const std::u16string& reserved, std::shared_ptr<IBindStatusCallback> callback) = 0;
    // The first and next (result line, XML) pair of the finished conversion; an empty XML ends them.
    virtual HRESULT GetFirstResult(std::u16string& resultLine, std::u16string& xml) = 0;
    virtual HRESULT GetNextResult(std::u16string& resultLine, std::u16string& xml) = 0;
    // The running conversion stops between records; its end still arrives as the stop notice.
    virtual HRESULT Cancel() = 0;
    // Empty when there is no error, else "record-column-code" entries separated by ",".
    virtual HRESULT GetErrorText(std::u16string& text) = 0;
    // Converts the lines on the calling thread: every notice has been delivered when it returns.
    virtual HRESULT ConvertCSVData(const std::vector<std::u16string>& lines, const std::u16string& formCode,
                                   const std::u16string& formatVersion, const std::u16string& propertyFolder,
                                   const std::u16string& softwareName, const std::u16string& creatorName,
                                   std::shared_ptr<IBindStatusCallback> callback) = 0;
};

// The trade-report and loan-balance component: the same operations, and a second pair of
// conversions that the loan-balance runs use.
class ICACCsvConvXML : public ICDCCsvConvXML {
public:
    virtual HRESULT ConvertCSVFile2(const std::u16string& csvPath, const std::u16string& formCode,
                                    const std::u16string& formatVersion, const std::u16string& propertyFolder,
                                    const std::u16string& softwareName, const std::u16string& creatorName,
                                    const std::u16string& reserved, std::shared_ptr<IBindStatusCallback> callback) = 0;
    virtual HRESULT ConvertCSVData2(const std::vector<std::u16string>& lines, const std::u16string& formCode,
                                    const std::u16string& formatVersion, const std::u16string& propertyFolder,
                                    const std::u16string& softwareName, const std::u16string& creatorName,
                                    std::shared_ptr<IBindStatusCallback> callback) = 0;
};
