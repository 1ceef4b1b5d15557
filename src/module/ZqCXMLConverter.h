#pragma once
// The table-driven XML writer: a layout table lists the elements of a certificate in document
// order (tag, kind, nesting level, the items that feed it); the writer walks it once and wraps the
// body in the root element. Values are CP932; the document comes out as UTF-16.
#include <string>
#include <vector>

#include "utility/DataKeyMap.h"

// The element kind of a layout row, 1-12; several numbers share one writer and differ only in the
// kind column of the tables.
using XmlElementKind = int;
inline constexpr XmlElementKind kXmlGroupKind = 9;

struct XmlLayoutRow {
    std::string tag;  // ASCII, written without a namespace prefix
    XmlElementKind kind;
    int level;                       // 1 for the root row
    std::vector<DATA_KEY> itemKeys;  // in the order the kind reads them; groups carry a single 0
};

using XmlLayoutTable = std::vector<XmlLayoutRow>;

class ZqCXMLConverter {
  public:
    virtual ~ZqCXMLConverter();
    ZqCXMLConverter(const ZqCXMLConverter&) = delete;
    ZqCXMLConverter& operator=(const ZqCXMLConverter&) = delete;

    // Writes the stylesheet instruction and the whole document into `out`. Called once per object:
    // the cursor is not rewound. Failures leave by exceptions.
    void convertToXML(std::u16string& out);

    virtual std::string getXMLStyleSheet() const;

  protected:
    explicit ZqCXMLConverter(const DataKeyMap& data);

    const XmlLayoutTable* m_layout = nullptr;
    XmlLayoutTable::const_iterator m_cursor;
    DataKeyMap m_data;

  private:
    bool makeElements(const DataKeyMap& data, int parentLevel, std::u16string& out);
    static void makeDocument(const DataKeyMap& data, const XmlLayoutRow& rootRow, const std::u16string& body,
                             std::u16string& out);
};

// Local time as yyyyMMddHHmmss followed by three digits of milliseconds (17 characters).
std::string makeTimeStamp();
// Root tag + 14 stamp characters from position 2 + a process-wide sequence of at least three digits.
std::string convDateToID(const std::string& rootTag, const std::string& stamp);
// yyyy-MM-dd from the stamp.
std::string convDateToSakuseiDay(const std::string& stamp);
// "&", "<", ">" and the double quote as entities; the apostrophe is kept.
std::string escapeXMLText(const std::string& text);
// N(V): a signed 64-bit decimal read the way strtoll reads it, clamped, written back in decimal.
std::string reprintNumber(const std::string& text);

std::u16string wrapElement(const std::u16string& content, const std::string& tag);
std::u16string wrapElement(const std::string& content, const std::string& tag);

// The writers of the element kinds: each returns true and sets `element` when it writes.
bool convText(const DataKeyMap& data, std::vector<DATA_KEY> keys, const std::string& tag,
              std::u16string& element);
bool convNumber(const DataKeyMap& data, std::vector<DATA_KEY> keys, const std::string& tag,
                std::u16string& element);
bool convKubunCode(const DataKeyMap& data, std::vector<DATA_KEY> keys, const std::string& tag,
                   std::u16string& element);
bool convNothing(const DataKeyMap& data, std::vector<DATA_KEY> keys, const std::string& tag,
                 std::u16string& element);
bool convTel(const DataKeyMap& data, std::vector<DATA_KEY> keys, const std::string& tag,
             std::u16string& element);
bool convEraYear(const DataKeyMap& data, std::vector<DATA_KEY> keys, const std::string& tag,
                 std::u16string& element);
bool convEraDate(const DataKeyMap& data, std::vector<DATA_KEY> keys, const std::string& tag,
                 std::u16string& element);
