#pragma once
// Shows a finished certificate XML file the way its form's stylesheet lays it out: the file is
// transformed into HTML, written as UTF-8 into a new private preview file and opened in the
// browser. The stylesheet comes from the form catalogue; the transformation may neither write
// files nor reach the network.
//
// Paths and the HTML text are UTF-16, as at every XML boundary of the program.
#include <string>

class ZqCIEDisp {
  public:
    ZqCIEDisp() = delete;

    static bool openIE(const std::u16string& xmlPath, const std::u16string& xslPath);
    // html is set only on success.
    static bool convertXMLandXSLtoHTML(std::u16string xmlPath, const std::u16string& xslSource,
                                       std::u16string& html);
    static bool openEdge(const std::u16string& html);
};
