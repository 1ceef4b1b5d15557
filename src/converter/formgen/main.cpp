// Writes the schema and stylesheet of every form of the converter engine into the property folder
// and brings the form catalogue's lines of those forms up to date:
//   qxz_formgen <property folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "converter/ZqCFormSchemaWriter.h"

namespace {

void write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: qxz_formgen <property folder>\n";
        return 2;
    }
    try {
        std::filesystem::path folder = argv[1];
        for (const conv::FormTable* form : conv::AllForms()) {
            write(folder / form->schemaFile(), ZqCFormSchemaWriter::schema(*form));
            write(folder / form->stylesheetFile(), ZqCFormSchemaWriter::stylesheet(*form));
        }
        std::filesystem::path catalogue = folder / "ReportCatalog.csv";
        std::ostringstream existing;
        if (std::ifstream in(catalogue, std::ios::binary); in) existing << in.rdbuf();
        write(catalogue, ZqCFormSchemaWriter::mergeCatalogue(existing.str()));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
