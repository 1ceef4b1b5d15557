#pragma once
// Turns committed certificates into the CSV lines that the converter components take, one layout per
// certificate kind. A layout is a column list of item keys; a key in the special-column table is
// computed instead of copied. An encoder never stops a commit: a column it cannot compute is written
// empty and leaves a trace record. Lines are CP932 without a line end.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "utility/DataKeyMap.h"

enum CSVColumnType {
    CSVCOLUMN_KIND_CODE = 0,
    CSVCOLUMN_GROUPING_CODE = 1,
    CSVCOLUMN_TERM = 2,
    CSVCOLUMN_COMBO_BOX = 3,
    CSVCOLUMN_CORPORATION_NUMBER = 4,
    CSVCOLUMN_PHONE_NUMBER = 5,
    CSVCOLUMN_RADIO_BUTTON = 6,
    CSVCOLUMN_ERA_DATE = 7,
};

struct CSVColumnSpec {
    std::vector<DATA_KEY> parts;  // further items the computation reads, in order
    int type = CSVCOLUMN_KIND_CODE;
};

using CSVColumnSpecMap = std::map<DATA_KEY, CSVColumnSpec>;
// Screen value of a combo box or radio group (the chosen entry's index as text) -> CSV code.
using CSVCodeMap = std::map<std::string, std::string>;

class ZqCCSVConverter {
  public:
    // The encoder of a certificate kind 0-8; any other kind throws std::logic_error.
    static std::unique_ptr<ZqCCSVConverter> Create(int certKind);

    ZqCCSVConverter(const ZqCCSVConverter&) = delete;
    ZqCCSVConverter& operator=(const ZqCCSVConverter&) = delete;
    virtual ~ZqCCSVConverter() = default;

    // Appends one line per record; a record takes the common items it does not hold itself.
    virtual void convertCSVData(const DataKeyMap& commonItems, const std::vector<DataKeyMap>& records,
                                std::vector<std::string>& lines);
    virtual std::string getCertKindCode() = 0;
    virtual std::string getGroupingCode();
    virtual std::string getCertTerm(const DataKeyMap& items, DATA_KEY key, std::vector<DATA_KEY> parts);
    virtual std::string getComboBoxValue(const DataKeyMap& items, DATA_KEY key) = 0;
    virtual std::string getCorporationNumber(const DataKeyMap& items, DATA_KEY key,
                                             std::vector<DATA_KEY> parts);
    virtual std::string getRadioButton(const DataKeyMap& items, DATA_KEY key);

    void buildCSVLine(const DataKeyMap& items, std::string& line);
    // Doubles every quote, then encloses the field when it holds a quote, a comma, LF or CR.
    static std::string escapeCSVField(const std::string& value);
    std::string getPhoneNumber(const DataKeyMap& items, DATA_KEY key, std::vector<DATA_KEY> parts);
    std::string getEraComboBoxValue(const DataKeyMap& items, DATA_KEY key, std::vector<DATA_KEY> parts);

    void setColumnList(const std::vector<DATA_KEY>& columns) { m_ColumnList = columns; }
    void setSpecialColumns(const CSVColumnSpecMap& specs) { m_SpecialColumns = specs; }
    // At least four digits, zero-filled: 7 gives 0007.
    void setGroupingCode(unsigned long code);
    void setGroupingCode(const std::string& code) { m_GroupingCode = code; }

  protected:
    ZqCCSVConverter() = default;

    // The code of the record's item `key` through `map`; throws std::out_of_range when the item is
    // missing or its text is not in the map.
    static std::string lookUpCode(const CSVCodeMap& map, const DataKeyMap& items, DATA_KEY key);

  private:
    std::string columnValue(const DataKeyMap& items, DATA_KEY key);

    CSVColumnSpecMap m_SpecialColumns;
    std::string m_GroupingCode;
    std::vector<DATA_KEY> m_ColumnList;
};
