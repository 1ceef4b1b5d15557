#pragma once
// The result CSV of a save run: one line per delivery file written, in the order of the run, in
// "保存結果_<local time>.csv" beside the files. The file is created, never replaced, at its first
// line. A writer's failures never stop the run; the run asks failed() afterwards to tell the user.
#include <string>
#include <vector>

class ZqCResultCSVWriter {
  public:
    ZqCResultCSVWriter() = default;
    virtual ~ZqCResultCSVWriter();
    ZqCResultCSVWriter(const ZqCResultCSVWriter&) = delete;
    ZqCResultCSVWriter& operator=(const ZqCResultCSVWriter&) = delete;

    // The line of the n-th delivery file written (n from 1).
    virtual void outputResult(unsigned long n, const std::string& col2, const std::string& col3,
                              const std::string& col4) = 0;

    // The output folder, ending in "/".
    void setFolder(const std::string& folder) { m_Folder = folder; }
    void writeFile(const std::string& line);
    bool openFile();
    void makeResultFileName(std::string& out);
    void closeFile();
    // Closes and deletes the file this writer created, if any.
    void deleteFile();
    // A line was lost: the file could not be created or written.
    bool failed() const { return m_Failed; }
    const std::string& filePath() const { return m_FilePath; }

    // Doubles every double quote; encloses the text in quotes when it holds a quote, comma, LF or CR.
    static std::string escapeCSVField(const std::string& value);

  protected:
    std::string m_Folder;
    std::string m_FilePath;
    int m_File = -1;
    bool m_Failed = false;
};

// Typed-in certificates: the number and three texts, each quoted.
class ZqCResultCSVWriterInputData : public ZqCResultCSVWriter {
  public:
    void outputResult(unsigned long n, const std::string& col2, const std::string& col3,
                      const std::string& col4) override;
};

// A converted CSV file: the converter's result lines as they are.
class ZqCResultCSVWriterCSVFILE : public ZqCResultCSVWriter {
  public:
    void setResultLines(const std::vector<std::string>& lines) { m_ResultLines = lines; }
    void outputResult(unsigned long n, const std::string& col2, const std::string& col3,
                      const std::string& col4) override;

  private:
    std::vector<std::string> m_ResultLines;
};
