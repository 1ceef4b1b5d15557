/*
 * Tests ZqCIEDisp, which turns an XML document and an XSL stylesheet into HTML (openIE) or takes
 * HTML as given (openEdge). It writes the result to a new file in the preview folder and passes
 * its file URL to the browser. The fixture sends machine settings to a temporary file and starts
 * the scripted browser that records launches. It also snapshots the preview folder so
 * newPreviewFiles sees only this test's files, and points the executable folder at the temporary
 * folder, with form1.xsl copied into property. The tests check the file's content, name, mode and
 * URL, the configured browser, the trace records and their order, and the refusal of DOCTYPEs,
 * network access, file writes and stylesheets outside the property folder.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <chrono>
#include <cstdlib>
#include <set>

#include "XmlTestSupport.h"
#include "platform/Browser.h"
#include "platform/Folders.h"
#include "platform/Settings.h"
#include "support/TestEnvironment.h"
#include "utility/ErrorTrace.h"
#include "utility/ErrorTraceTesting.h"
#include "utility/ZqCIEDisp.h"

using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;
using xml_test::dataFolder;
using xml_test::wide;

namespace {

// The default namespace of the hostile document's root, the same one EntityBomb uses.
const std::string kNs = "http://www.pelmo.example/XSD/kyotsu";

class ZqCIEDispTest : public testing::Test {
  protected:
    void SetUp() override {
        // The browser setting is machine-wide; tests keep it in a file of their own.
        platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine,
                                        m_folder.path() / "machine.ini");
        ResetErrorTraceState();
        platform::BrowserScript::start();
        // Preview files stay after each test, so this snapshot is what separates the files written
        // by the current test.
        m_before = previewFiles();
        // Stylesheets are read only from the property folder beside the executable.
        platform::Folders::overrideExecutableFolder(m_folder.path());
        // The folder must exist before copy_file, which does not create parents.
        std::filesystem::create_directories(property());
        std::filesystem::copy_file(dataFolder() / "xsl" / "form1.xsl", form1());
    }
    void TearDown() override {
        platform::Folders::overrideExecutableFolder({});
        platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, {});
        platform::BrowserScript::stop();
        ResetErrorTraceState();
    }

    static std::set<std::filesystem::path> previewFiles() {
        std::set<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(platform::Folders::previewFolder()))
            files.insert(entry.path());
        return files;
    }
    // The preview files written since the test began.
    std::vector<std::filesystem::path> newPreviewFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& file : previewFiles())
            if (!m_before.count(file)) files.push_back(file);
        return files;
    }
    std::filesystem::path property() const { return m_folder.path() / "property"; }
    std::filesystem::path form1() const { return property() / "form1.xsl"; }
    // A file in the property folder.
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        auto path = property() / name;
        WriteFile(path, bytes);
        return path;
    }
    // The positions of the records in the pending trace, in order; npos for a missing one.
    static std::vector<std::size_t> positions(const std::vector<std::string>& records) {
        std::string trace = PeekErrorTrace();
        std::vector<std::size_t> found;
        for (const auto& record : records) found.push_back(trace.find(record));
        return found;
    }
    // Checks first occurrences in strictly rising order; ASSERT stops at the first missing record
    // and prints the CP932 trace as UTF-8.
    static void expectInOrder(const std::vector<std::string>& records) {
        auto found = positions(records);
        for (std::size_t i = 0; i < found.size(); ++i) {
            ASSERT_NE(found[i], std::string::npos) << platform::Cp932::toUtf8(records[i]) << "\n"
                                                   << platform::Cp932::toUtf8(PeekErrorTrace());
            if (i > 0) {
                EXPECT_LT(found[i - 1], found[i]) << platform::Cp932::toUtf8(records[i]);
            }
        }
    }

    TempFolder m_folder;
    std::set<std::filesystem::path> m_before;
};

// The HTML from valid.xml through form1.xsl goes to a "pel…" .html file with mode 0600, no BOM and
// no NUL bytes. The empty program means the default browser was asked to open the file URL.
TEST_F(ZqCIEDispTest, PreviewWritesTheHtmlAndHandsTheBrowserItsFileUrl) {
    ASSERT_TRUE(ZqCIEDisp::openIE(wide(dataFolder() / "valid.xml"), wide(form1())));
    EXPECT_EQ(PeekErrorTrace(), "");

    auto files = newPreviewFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".html");
    EXPECT_EQ(files[0].filename().string().substr(0, 3), "pel");
    // Masked with perms::all so set-id and sticky bits do not affect the comparison.
    EXPECT_EQ(std::filesystem::status(files[0]).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::string html = ReadFile(files[0]);
    EXPECT_NE(html.find("<h1>控除証明書</h1>"), std::string::npos) << html;
    EXPECT_NE(html.find("<p class=\"name\">山田 太郎</p>"), std::string::npos) << html;
    EXPECT_NE(html.find("<p class=\"amount\">1200</p>"), std::string::npos) << html;
    EXPECT_NE(html.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(html.find('\0'), std::string::npos);

    auto launched = platform::BrowserScript::launched();
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].program, "");
    EXPECT_EQ(launched[0].url, "file://" + files[0].string());
}

// The preview folder moves under a path holding blanks and parentheses. Only blanks become %20,
// and parentheses stay as they are.
TEST_F(ZqCIEDispTest, UrlEscapesBlanksOnly) {
    TempFolder cache;
    auto folder = cache.path() / "Program Files (x86)";
    std::filesystem::create_directories(folder);
    const char* saved = std::getenv("XDG_CACHE_HOME");
    std::string restore = saved ? saved : "";
    ::setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    bool opened = ZqCIEDisp::openEdge(u"<html><body>x</body></html>");
    // Read while XDG_CACHE_HOME still points at the test folder, so the file can be found after
    // the variable is restored.
    auto preview = platform::Folders::previewFolder();
    ::setenv("XDG_CACHE_HOME", restore.c_str(), 1);

    ASSERT_TRUE(opened);
    auto launched = platform::BrowserScript::launched();
    ASSERT_EQ(launched.size(), 1u);
    // The URL shows the preview folder as <cache>/qxzRezud/temp with "pel" starting the file name.
    std::string prefix = "file://" + cache.path().string() + "/Program%20Files%20(x86)/qxzRezud/temp/pel";
    EXPECT_EQ(launched[0].url.substr(0, prefix.size()), prefix);
    // The file name has no blanks, so the URL's last segment is the name on disk.
    std::string name = launched[0].url.substr(launched[0].url.rfind('/') + 1);
    EXPECT_EQ(ReadFile(preview / name), "<html><body>x</body></html>");
}

TEST_F(ZqCIEDispTest, TwoPreviewsWriteTwoFilesThatStay) {
    ASSERT_TRUE(ZqCIEDisp::openEdge(u"<p>one</p>"));
    ASSERT_TRUE(ZqCIEDisp::openEdge(u"<p>two</p>"));
    auto files = newPreviewFiles();
    ASSERT_EQ(files.size(), 2u);
    // Compared as a set because newPreviewFiles lists by path, not by writing order.
    std::set<std::string> contents = {ReadFile(files[0]), ReadFile(files[1])};
    EXPECT_EQ(contents, (std::set<std::string>{"<p>one</p>", "<p>two</p>"}));
}

TEST_F(ZqCIEDispTest, BrowserThatCannotBeStartedLeavesTheFile) {
    // The scripted browser fails to start, so openEdge returns false while the written file is
    // kept.
    platform::BrowserScript::start({platform::Browser::PROGRAM_NOT_STARTED});
    EXPECT_FALSE(ZqCIEDisp::openEdge(u"<p>kept</p>"));
    auto files = newPreviewFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(ReadFile(files[0]), "<p>kept</p>");
    EXPECT_NE(PeekErrorTrace().find("ShellExecute実行失敗2\r\n"_mb), std::string::npos);
}

TEST_F(ZqCIEDispTest, ConfiguredBrowserProgramIsStartedAndABadSettingStopsThePreview) {
    // The empty value name is the key's default value, which the INI file stores as "@" (see
    // below); the CP932 program path is passed on unchanged.
    const char* key = "Software\\qxzRezud\\qxzRezud\\browser";
    ASSERT_EQ(platform::Settings::writeString(platform::SettingsRoot::LocalMachine, key, "",
                                              "/opt/ブラウザ/bin/browser"_mb),
              platform::Settings::OK);
    ASSERT_TRUE(ZqCIEDisp::openEdge(u"<p>configured</p>"));
    auto launched = platform::BrowserScript::launched();
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].program, "/opt/ブラウザ/bin/browser"_mb);

    {
        // A value the registry functions refuse as too long.
        QSettings machine(QString::fromStdString((m_folder.path() / "machine.ini").string()),
                          QSettings::IniFormat);
        machine.setValue(QStringLiteral("Software/qxzRezud/qxzRezud/browser/@"),
                         QString(1100, QLatin1Char('x')));
    }
    // The unreadable setting stops the preview: no launch is added and the trace names GetValueSZ.
    EXPECT_FALSE(ZqCIEDisp::openEdge(u"<p>not shown</p>"));
    EXPECT_EQ(platform::BrowserScript::launched().size(), 1u);
    EXPECT_NE(PeekErrorTrace().find("ZqCIEDisp::openEdge\r\nZqCRegistryKey::GetValueSZ失敗\r\n"_mb),
              std::string::npos);
    // Both files were written; the second stays although nothing showed it.
    EXPECT_EQ(newPreviewFiles().size(), 2u);
}

// One rule for the whole machine-wide file: one that others than its owner may change names no
// browser program either. The page still shows, in the default browser, and the log says why.
TEST_F(ZqCIEDispTest, ARefusedMachineFileNamesNoBrowserAndTheLogSaysWhy) {
    const std::filesystem::path machine = m_folder.path() / "machine.ini";
    WriteFile(machine, "[Software/qxzRezud/qxzRezud/browser]\n@=/opt/browser/bin/browser\n");
    EnableErrorLog();
    // Returning to 0644 shows a refusal is not remembered. Each pass restarts the browser script
    // so launched holds that pass's single entry.
    for (auto mode : {0644, 0664, 0644}) {
        SCOPED_TRACE(mode);
        std::filesystem::permissions(machine, std::filesystem::perms(mode));
        platform::BrowserScript::start();
        testing_support::LogWatch log;
        ASSERT_TRUE(ZqCIEDisp::openEdge(u"<p>shown</p>"));
        auto launched = platform::BrowserScript::launched();
        ASSERT_EQ(launched.size(), 1u);
        const bool refused = mode != 0644;
        EXPECT_EQ(launched[0].program, refused ? "" : "/opt/browser/bin/browser");
        const std::string added = log.added();
        const std::string why = "ZqCIEDisp::openEdge\r\nSYSTEMERROR:設定ファイルを安全のため読み込みません：" +
                                machine.string() + "（グループまたはその他のユーザーが書き込めます）\r\n";
        EXPECT_EQ(added.find(why) != std::string::npos, refused) << added;
        if (!refused) {
            // An accepted file adds nothing to the log.
            EXPECT_EQ(added, "");
        }
    }
}

TEST_F(ZqCIEDispTest, EmptyTransformationResultWritesNoFile) {
    // A stylesheet whose only template outputs nothing gives an empty result.
    auto xsl = write("empty.xsl",
                     "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                     "<xsl:output method='text'/><xsl:template match='/'/></xsl:stylesheet>");
    EXPECT_FALSE(ZqCIEDisp::openIE(wide(dataFolder() / "valid.xml"), wide(xsl)));
    EXPECT_TRUE(newPreviewFiles().empty());
    EXPECT_TRUE(platform::BrowserScript::launched().empty());
    std::string trace = PeekErrorTrace();
    EXPECT_NE(trace.find("エラー種別：エラー発生"_mb), std::string::npos) << platform::Cp932::toUtf8(trace);
    // The record names openEdge, so openIE passes its result to openEdge, which refuses the empty
    // text before writing a file.
    EXPECT_NE(trace.find("ZqCIEDisp::openEdge\r\nConvertBSTRtoByteArray失敗\r\n"_mb), std::string::npos);
}

TEST_F(ZqCIEDispTest, ConversionFailuresAreRecordedInOrderAndShowNothing) {
    auto broken = write("broken.xml", "<TST001 VR='1'>\n<NAME>\n</TST001>");
    auto missing = (m_folder.path() / "missing.xsl");
    auto notXslt = write("plain.xsl", "<not-a-stylesheet/>");
    auto valid = dataFolder() / "valid.xml";
    auto xsl = form1();
    struct Case {
        const char* name;
        std::filesystem::path xml, xsl;
        std::vector<std::string> records;
    };
    const Case cases[] = {
        {"xml not well-formed",
         broken,
         xsl,
         {"ZqCIEDisp::convertXMLandXSLtoHTML\r\nXMLParse ERROR:\nresone = "_mb, "\n \nline = 3\n",
          "convertXMLandXSLtoHTML\r\nXMLDOMDocument::loadXml(xml)失敗\r\n"_mb,
          "ZqCIEDisp::openIE\r\nconvertXMLandXSLtoHTML()失敗"_mb}},
        {"xml missing",
         m_folder.path() / "none.xml",
         xsl,
         {"XMLParse ERROR:\nresone = No such file or directory\n \nline = 0\n"_mb,
          "XMLDOMDocument::loadXml(xml)失敗"_mb, "convertXMLandXSLtoHTML()失敗"_mb}},
        {"stylesheet missing",
         valid,
         missing,
         {"convertXMLandXSLtoHTML\r\nXMLDOMDocument::load(xsl)失敗\r\n"_mb,
          "convertXMLandXSLtoHTML()失敗"_mb}},
        {"not a stylesheet",
         valid,
         notXslt,
         {"convertXMLandXSLtoHTML\r\n", "convertXMLandXSLtoHTML()失敗"_mb}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so the order check sees only that case's records.
        ResetErrorTraceState();
        EXPECT_FALSE(ZqCIEDisp::openIE(wide(c.xml), wide(c.xsl)));
        expectInOrder(c.records);
        // The stylesheet's own parse errors are not listed.
        if (c.records[0].find("XMLParse") == std::string::npos) {
            EXPECT_EQ(PeekErrorTrace().find("XMLParse"), std::string::npos);
        }
    }
    EXPECT_TRUE(newPreviewFiles().empty());
    EXPECT_TRUE(platform::BrowserScript::launched().empty());
}

TEST_F(ZqCIEDispTest, HostileDocumentAndStylesheetReachNothing) {
    xml_test::LoopbackTrap trap;
    auto secret = write("secret.txt", "SECRET");
    // Delivery files carry no DOCTYPE: one is refused as a parse error before anything it names.
    auto xml = write("hostile.xml", "<!DOCTYPE TST001 SYSTEM '" + trap.url("d.dtd") +
                                        "' [<!ENTITY s SYSTEM 'file://" + secret.string() +
                                        "'><!ENTITY n SYSTEM '" + trap.url("n") +
                                        "'>]>"
                                        "<TST001 xmlns='" +
                                        kNs + "' VR='1'><NAME>&s;&n;</NAME><AMOUNT>1</AMOUNT></TST001>");
    EXPECT_FALSE(ZqCIEDisp::openIE(wide(xml), wide(form1())));
    expectInOrder({"XMLParse ERROR:\nresone = DOCTYPE is not allowed\n \nline = 1\n"_mb,
                   "XMLDOMDocument::loadXml(xml)失敗"_mb, "convertXMLandXSLtoHTML()失敗"_mb});
    EXPECT_TRUE(newPreviewFiles().empty());

    // A stylesheet may neither write files nor use the network.
    auto written = m_folder.path() / "written.html";
    // document() would fetch from the trap and exsl:document would write a file. Only the effects
    // are checked, not openIE's result.
    auto xsl = write("writer.xsl",
                     "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform' "
                     "xmlns:exsl='http://exslt.org/common' extension-element-prefixes='exsl'>"
                     "<xsl:template match='/'><html><xsl:copy-of select=\"document('" +
                         trap.url("doc.xml") + "')\"/><exsl:document href='" + written.string() +
                         "'><p>x</p></exsl:document></html></xsl:template></xsl:stylesheet>");
    ZqCIEDisp::openIE(wide(dataFolder() / "valid.xml"), wide(xsl));
    EXPECT_FALSE(std::filesystem::exists(written));
    // The non-blocking accept finds any connection left pending by either half of the test.
    EXPECT_FALSE(trap.contacted());
}

// Bounds of 2 seconds and 100 MB (100 * 1024 KB) of growth in the process's peak memory; memory at
// or below the earlier peak is not counted.
TEST_F(ZqCIEDispTest, AnEntityBombIsRefusedInBoundedMemoryAndTime) {
    auto xml = write("bomb.xml", xml_test::EntityBomb());
    long peakBefore = xml_test::PeakMemoryKb();
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ZqCIEDisp::openIE(wide(xml), wide(form1())));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_LT(xml_test::PeakMemoryKb() - peakBefore, 100 * 1024);
    expectInOrder({"DOCTYPE is not allowed"_mb, "XMLDOMDocument::loadXml(xml)失敗"_mb});
    EXPECT_TRUE(newPreviewFiles().empty());
}

TEST_F(ZqCIEDispTest, StylesheetsReadOnlyFromThePropertyFolder) {
    xml_test::LoopbackTrap trap;
    auto valid = wide(dataFolder() / "valid.xml");
    auto outside = m_folder.path() / "outside";
    std::filesystem::create_directories(outside);
    WriteFile(outside / "outside.xsl",
              "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
              "<xsl:template match='/'><p>OUTSIDE</p></xsl:template></xsl:stylesheet>");
    WriteFile(outside / "secret.xml", "<s>SECRET</s>");
    // The link's name lies inside the property folder while its target is outside; the case below
    // expects it to be refused.
    std::filesystem::create_symlink(outside / "outside.xsl", property() / "linked.xsl");
    write("inner.xsl",
          "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
          "<xsl:template match='/'><p>INNER</p></xsl:template></xsl:stylesheet>");
    auto importing = [&](const std::string& name, const std::string& body) {
        return write(name, "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>" +
                               body + "</xsl:stylesheet>");
    };
    struct Case {
        const char* name;
        std::filesystem::path xsl;
        bool shown;
        const char* expected;  // in the preview when shown
    };
    // An import inside the folder is shown. The outside stylesheet itself, and imports by relative
    // path, absolute path, link or network, show nothing. document() on an outside file still
    // shows, but with an empty value: "[]".
    const Case cases[] = {
        {"import inside the folder", importing("in.xsl", "<xsl:import href='inner.xsl'/>"), true, "INNER"},
        {"stylesheet outside the folder", outside / "outside.xsl", false, ""},
        {"import of a file outside", importing("up.xsl", "<xsl:import href='../outside/outside.xsl'/>"),
         false, ""},
        {"import by absolute path",
         importing("abs.xsl", "<xsl:import href='" + (outside / "outside.xsl").string() + "'/>"), false, ""},
        {"import through a link", importing("link.xsl", "<xsl:import href='linked.xsl'/>"), false, ""},
        {"include from the loopback address",
         importing("net.xsl", "<xsl:include href='" + trap.url("i.xsl") + "'/>"), false, ""},
        {"document() outside the folder",
         importing("doc.xsl", "<xsl:template match='/'><p>[<xsl:value-of select=\"document('" +
                                  (outside / "secret.xml").string() + "')\"/>]</p></xsl:template>"),
         true, "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files build up across cases, so each case compares against the count before it.
        auto before = newPreviewFiles().size();
        EXPECT_EQ(ZqCIEDisp::openIE(valid, wide(c.xsl)), c.shown);
        auto files = newPreviewFiles();
        ASSERT_EQ(files.size(), before + (c.shown ? 1 : 0));
        // Every file from the test so far is searched, so outside text shown by any case fails
        // here.
        for (const auto& file : files) {
            EXPECT_EQ(ReadFile(file).find("OUTSIDE"), std::string::npos);
            EXPECT_EQ(ReadFile(file).find("SECRET"), std::string::npos);
        }
        if (c.shown) {
            std::string shown;
            for (const auto& file : files) shown += ReadFile(file);
            EXPECT_NE(shown.find(c.expected), std::string::npos);
        }
    }
    // Checked once after all cases; a connection from any of them stays pending until this accept.
    EXPECT_FALSE(trap.contacted());
}

}  // namespace
