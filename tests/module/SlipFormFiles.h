#pragma once
// Makes the property files of the salary withholding slip from its layout tables: one XML schema
// and one XSL stylesheet per form edition, and the schema of the general namespace they import.
// The files are committed under property/; SlipFormFilesTest fails when they are not current and
// rewrites them when QXZ_REGENERATE_FORMS=1 is set.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct SlipFormEdition;

namespace slip_forms {

// Folder of the slip's files inside the property folder, as the form catalogue names it.
inline constexpr const char* kFolder = "property/TEG";

std::string MakeGeneralSchema();
std::string MakeSchema(const SlipFormEdition& edition);
std::string MakeStyleSheet(const SlipFormEdition& edition);

struct GeneratedFile {
    std::filesystem::path relativePath;  // from the source tree's root
    std::string text;                    // UTF-8
};
// Every generated file of the five editions.
std::vector<GeneratedFile> MakeAllFiles();

// What an edition's sheet calls an item: the box it stands in and the heading of its cell, by the
// item's first key (a dependant slot's items by the first slot's keys).
struct PageName {
    std::string box;   // UTF-8
    std::string name;  // UTF-8
};
std::map<int, PageName> PageNames(const SlipFormEdition& edition);

// The schema file name of an edition ("TEG108.xsd").
std::string SchemaFileName(const SlipFormEdition& edition);

}  // namespace slip_forms
