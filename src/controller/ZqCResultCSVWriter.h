#pragma once
// The result CSV of a save run: one line per delivery file written, in the order of the run, in
// "保存結果_<local time>.csv" beside the files. The lines go to a temporary file from the first
// line on; commitFile() gives it its name, never replacing another file. A writer's failures never
// stop the run; the run asks failed() afterwards to tell the user.
#include <string>
#include <vector>

#include "controller/ZqCStagedFile.h"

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
    // Puts the written lines under the result CSV's name (with a suffix when the name is taken);
    // false when a line was lost or no name could be taken.
    bool commitFile();
    // Closes and deletes the file this writer created and has not committed, if any.
    void deleteFile();
    // A line was lost: the file could not be created or written.
    bool failed() const { return m_Failed; }
    const std::string& filePath() const { return m_FilePath; }

    // Doubles every double quote; encloses the text in quotes when it holds a quote, comma, LF or CR.
    static std::string escapeCSVField(const std::string& value);

  protected:
    std::string m_Folder;
    std::string m_FilePath;  // the result CSV's name, taken when its first line is written
    ZqCStagedFile m_File;
    bool m_Open = false;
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
