#pragma once
// The property files of a form, written from its table: the XML schema that its certificate XML
// must satisfy, the XSL stylesheet that shows it, and its line of the form catalogue.
#include <string>

#include "converter/FormTable.h"

class ZqCFormSchemaWriter {
public:
    static std::string schema(const conv::FormTable& form);
    static std::string stylesheet(const conv::FormTable& form);
    static std::string catalogueLine(const conv::FormTable& form);
    // The catalogue with the lines of every engine form brought up to date; the lines of other
    // forms and the comments stay as they are.
    static std::string mergeCatalogue(const std::string& catalogue);
};
