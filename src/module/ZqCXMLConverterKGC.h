#pragma once
// The XML writer of the salary withholding slip: picks the form edition (TEG104 to TEG108) of the
// slip's tax year, with its layout table and stylesheet, and fixes the two items that are the same
// on every slip.
#include <string>
#include <vector>

#include "module/ZqCXMLConverter.h"

class ZqCXMLConverterKGC : public ZqCXMLConverter {
  public:
    // Throws the logic error "年分データがありません。" when no edition covers the tax year
    // (items 748 era and 749 year); the window tests' number errors pass through.
    explicit ZqCXMLConverterKGC(const DataKeyMap& record);
    ~ZqCXMLConverterKGC() override;

    std::string getXMLStyleSheet() const override;
};

// One form edition: its root element, the tax-year window that selects it (tried in table order,
// the first that holds decides), its layout and its stylesheet file.
struct SlipFormEdition {
    const char* rootTag;
    bool (*inWindow)(const DataKeyMap& items);
    const XmlLayoutTable& layout;
    const char* styleSheet;
};

// TEG104, TEG105, TEG106, TEG107, TEG108, in the order their windows are tried.
const std::vector<SlipFormEdition>& SlipFormEditions();
