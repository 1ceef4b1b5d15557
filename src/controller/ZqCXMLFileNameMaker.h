#pragma once
// Names of the delivery files of typed-in certificates: the document name of the run's
// certificate type, the file's number in the run and the certificate number (or the contractor's
// name) with the characters a file name cannot hold made harmless.
#include <string>

class ZqCXMLFileNameMaker {
  public:
    ZqCXMLFileNameMaker() = default;
    virtual ~ZqCXMLFileNameMaker() = default;

    // Throws std::out_of_range for a type without a document name.
    virtual void setCertKind(int certType);
    virtual void makeFileName(int n, const std::string& id, std::string& out) = 0;

    void setFolder(const std::string& folder) { m_Folder = folder; }
    // Appends `in` with \ / : * ? " < > | BEL BS HT VT FF as "_" and CR, LF dropped; double-byte
    // characters pass whole.
    static void replaceInvalidFileNameChar(const std::string& in, std::string& out);

  protected:
    std::string m_Folder;
    int m_CertType = 0;
    std::string m_CertName;
};

class ZqCXMLFileNameMakerInputData : public ZqCXMLFileNameMaker {
  public:
    // "<document name>_<n, five digits or more>_<cleaned id>.xml"
    void makeFileName(int n, const std::string& id, std::string& out) override;
};
