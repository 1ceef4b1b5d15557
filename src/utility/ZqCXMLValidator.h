#pragma once
// Reads the root element of certificate XML (its name, form version and id) and checks a delivery
// file against its form's XML schema. The document comes from outside, so it is parsed without
// DTDs, external entities or network access, and it is checked only against the schema handed in
// by the caller (from the form catalogue), never against one it names itself.
//
// Paths and XML text are UTF-16, as at every XML-parser boundary of the program; the root readers
// give CP932 text.
#include <memory>
#include <string>

class ZqCXMLValidator {
  public:
    // Results of xercesSAX2Validate.
    static constexpr int VALID = 0;
    static constexpr int INVALID = 1;
    static constexpr int NO_PARSER = static_cast<int>(0x8007000EU);     // E_OUTOFMEMORY
    static constexpr int PARSE_FAILED = static_cast<int>(0x8000FFFFU);  // E_UNEXPECTED

    ZqCXMLValidator();
    ~ZqCXMLValidator();
    ZqCXMLValidator(const ZqCXMLValidator&) = delete;
    ZqCXMLValidator& operator=(const ZqCXMLValidator&) = delete;

    bool load(const std::u16string& path);
    bool loadXML(const std::u16string& xmlText);
    // The out texts are written only on success.
    bool getRootTagData(std::string& rootName, std::string& vr);
    bool getRootTagIDData(std::string& id);

    int xercesSAX2Validate(const std::u16string& xmlPath, const std::u16string& schemaPath);
    // The last schema error, "message (行番号: n, 列番号: m)".
    const std::u16string& schemaError() const { return m_SchemaError; }

    // A catalogue path relative to the executable's folder, joined to that folder (with its
    // trailing "/").
    static std::string makeFilePath(const std::string& baseDir, const std::string& relPath);

  private:
    struct Document;
    enum class LoadSource { File, Text };
    bool loadInto(LoadSource source, const std::u16string& input);
    bool readRootAttribute(const char* name, std::string& value, std::string* rootName);

    std::unique_ptr<Document> m_Document;
    std::u16string m_FilePath;
    std::u16string m_SchemaError;
};
