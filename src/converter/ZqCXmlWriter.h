#pragma once
// Writes the certificate XML of one delivery file: the root element of the form with its
// attributes, the items that belong to the whole file, then one element per record.
#include <string>
#include <string_view>
#include <vector>

#include "converter/FormTable.h"

struct XmlHeader {
    std::string id;        // the root's id, which the signature refers to
    std::string day;       // creation day, YYYY-MM-DD
    std::string creator;   // creator name (CP932)
    std::string software;  // software name (CP932)
};

class ZqCXmlWriter {
public:
    explicit ZqCXmlWriter(const conv::FormTable& form);
    // `rows` are the checked fields (CP932) of the file's records, in order. UTF-8 XML.
    std::string write(const XmlHeader& header, const std::vector<const std::vector<std::string>*>& rows) const;

private:
    void item(std::string& out, const std::vector<std::string>& fields, int number) const;

    const conv::FormTable& m_form;
    std::vector<int> m_dateAt;  // per column: the date written at it, or -1
    std::vector<std::string> m_elements;  // per column: its element code; [0] the record's element
    std::size_t m_markupBytes = 0;        // the tags of one record, for the size of the buffer
};

// Text content and attribute values: &, <, > and " escaped.
void AppendEscaped(std::string& out, std::string_view utf8);
