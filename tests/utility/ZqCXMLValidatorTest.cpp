/*
 * Tests ZqCXMLValidator in two roles. As a loader, it parses a file or already decoded UTF-16 text
 * and then reads the root's qualified name with its VR attribute, and its id attribute. As a
 * schema checker, its xercesSAX2Validate returns VALID, INVALID or PARSE_FAILED and keeps the
 * first error for schemaError. The fixture clears the process-wide error trace around each test,
 * writes inputs into its own temporary folder and inspects pending records through PeekErrorTrace.
 * Several tests pair a LoopbackTrap with documents that name external DTDs, entities or schemas,
 * and expect refusal with no contact, in bounded time and memory.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "XmlTestSupport.h"
#include "support/TestEnvironment.h"
#include "utility/ErrorTrace.h"
#include "utility/ErrorTraceTesting.h"
#include "utility/ServiceHost.h"
#include "utility/ZqCXMLValidator.h"

using testing_support::TempFolder;
using testing_support::WriteFile;
using xml_test::dataFolder;
using xml_test::wide;

namespace {

// Target namespace of the catalogue schema form1.xsd; documents below put TST001 in it, so that a
// VALID and an INVALID case differ only by what the case names.
const std::string kNs = kKyotsuNamespace;

class ZqCXMLValidatorTest : public testing::Test {
  protected:
    // The error trace is process-wide state; clearing it on both sides keeps one test's records
    // out of the next test's counts.
    void SetUp() override { ResetErrorTraceState(); }
    void TearDown() override { ResetErrorTraceState(); }

    // Each call with the same name overwrites that file, so the table-driven tests reuse one file
    // name for every case.
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        auto path = m_folder.path() / name;
        WriteFile(path, bytes);
        return path;
    }
    // Reading does not clear the records: tests call this several times within one check and
    // expect the same records each time.
    std::string trace() const { return PeekErrorTrace(); }

    TempFolder m_folder;
};

// The number of records in the pending trace that carry `message`.
int countOf(const std::string& trace, const std::string& message) {
    int count = 0;
    // Searching again from at + 1 also counts overlapping occurrences, so countOf("aaa", "aa") is
    // 2.
    for (auto at = trace.find(message); at != std::string::npos; at = trace.find(message, at + 1)) ++count;
    return count;
}

// Each case gives what both readers return, what they write and the one trace record expected, if
// any. Outputs start as "untouched", so a reader that returns false is also shown to leave them
// alone. getRootTagData reads root and VR together, so a missing VR fails it even though the root
// name exists.
TEST_F(ZqCXMLValidatorTest, ReadsRootNameVersionAndIdOfLoadedFiles) {
    struct Case {
        const char* xml;
        bool rootRead;
        const char* root;
        const char* vr;
        bool idRead;
        const char* id;
        std::string record;
    };
    const Case cases[] = {
        {"<TST001 xmlns='urn:x' VR='1.0' id='A-1'><a/></TST001>", true, "TST001", "1.0", true, "A-1", ""},
        // The root name is the qualified name as written.
        {"<k:ROOT xmlns:k='urn:x' VR='2.0' id='B'/>", true, "k:ROOT", "2.0", true, "B", ""},
        {"<?xml version='1.0'?>\n<!-- note -->\n<R VR='' id=''/>", true, "R", "", true, "", ""},
        {"<R id='C'/>", false, "", "", true, "C", "ルート要素にVR属性が見つかりません。"_mb},
        {"<R VR='1'/>", true, "R", "1", false, "", "ルート要素にid属性が見つかりません。"_mb},
        // An attribute in another namespace is not the one asked for.
        {"<R xmlns:p='urn:p' p:VR='1' p:id='X'/>", false, "", "", false, "",
         "ルート要素にVR属性が見つかりません。"_mb},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        // The fixture resets only once per test, so each case clears the trace itself before its
        // own expectations.
        ResetErrorTraceState();
        ZqCXMLValidator loader;
        // ASSERT ends the whole test at the first case whose file fails to load, since the reader
        // checks after it would mean nothing.
        ASSERT_TRUE(loader.load(wide(write("case.xml", c.xml))));
        std::string root = "untouched", vr = "untouched", id = "untouched";
        EXPECT_EQ(loader.getRootTagData(root, vr), c.rootRead);
        EXPECT_EQ(root, c.rootRead ? c.root : "untouched");
        EXPECT_EQ(vr, c.rootRead ? c.vr : "untouched");
        EXPECT_EQ(loader.getRootTagIDData(id), c.idRead);
        EXPECT_EQ(id, c.idRead ? c.id : "untouched");
        if (c.record.empty())
            EXPECT_EQ(trace(), "");
        else
            EXPECT_NE(trace().find(c.record), std::string::npos) << trace();
    }
}

// Unlike a loader whose last load failed, a loader that never loaded anything returns false
// silently and adds no root-not-found record.
TEST_F(ZqCXMLValidatorTest, FreshLoaderReadsNothingAndRecordsNothing) {
    ZqCXMLValidator loader;
    std::string root, vr, id;
    EXPECT_FALSE(loader.getRootTagData(root, vr));
    EXPECT_FALSE(loader.getRootTagIDData(id));
    EXPECT_EQ(trace(), "");
}

TEST_F(ZqCXMLValidatorTest, FileThatCannotBeLoadedIsRecorded) {
    // An unclosed root, an empty file, plain text and a second root element. Each must fail load
    // with exactly one load-failure record and a record naming ZqCXMLValidator::load with its \r\n
    // ending.
    const std::string broken[] = {"<R VR='1'>", "", "not xml at all", "<R VR='1'/><S/>"};
    for (const auto& bytes : broken) {
        SCOPED_TRACE(bytes);
        ResetErrorTraceState();
        ZqCXMLValidator loader;
        EXPECT_FALSE(loader.load(wide(write("broken.xml", bytes))));
        EXPECT_EQ(countOf(trace(), "XMLDOMDocument::load(xmlFile)失敗"_mb), 1) << trace();
        EXPECT_NE(trace().find("ZqCXMLValidator::load\r\n"), std::string::npos);
        // Nothing was loaded, so the readers have nothing to report.
        std::string root, vr;
        EXPECT_FALSE(loader.getRootTagData(root, vr));
    }
    ResetErrorTraceState();
    ZqCXMLValidator loader;
    EXPECT_FALSE(loader.load(wide(m_folder.path() / "missing.xml")));
    EXPECT_FALSE(loader.load(u"-"));  // never standard input
    // There is no reset between the missing file and "-", so both failures are counted in one
    // trace.
    EXPECT_EQ(countOf(trace(), "XMLDOMDocument::load(xmlFile)失敗"_mb), 2);
}

TEST_F(ZqCXMLValidatorTest, FailedLoadNeverLeavesThePreviousRootReadable) {
    ZqCXMLValidator loader;
    // Two successful loads show that the later document replaces the earlier one; the failed load
    // that follows must not leave SECOND readable.
    ASSERT_TRUE(loader.load(wide(write("first.xml", "<FIRST VR='1' id='F'/>"))));
    ASSERT_TRUE(loader.load(wide(write("second.xml", "<SECOND VR='2' id='S'/>"))));
    std::string root = "-", vr = "-", id = "-";
    ASSERT_TRUE(loader.getRootTagData(root, vr));
    EXPECT_EQ(root, "SECOND");
    EXPECT_EQ(vr, "2");

    EXPECT_FALSE(loader.load(wide(write("broken.xml", "<BROKEN"))));
    // Clearing after the failed load isolates what the two readers add themselves: one
    // root-not-found record each, hence the count of 2.
    ResetErrorTraceState();
    root = vr = "-";
    EXPECT_FALSE(loader.getRootTagData(root, vr));
    EXPECT_FALSE(loader.getRootTagIDData(id));
    EXPECT_EQ(root, "-");
    EXPECT_EQ(id, "-");
    EXPECT_EQ(countOf(trace(), "ルート要素が見つかりません。"_mb), 2);
}

// The loader is reused across texts and loadXML's results go unchecked. The unclosed second text
// fails to load, and its id stays the empty string it was declared as. So "" lands between the two
// read ids rather than ID-1 carried over.
TEST_F(ZqCXMLValidatorTest, OneLoaderServesASigningRunOfTexts) {
    ZqCXMLValidator loader;
    const std::u16string texts[] = {
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><A VR=\"1\" id=\"ID-1\"/>",
        u"<B VR=\"1\" id=\"ID-2\">",
        // The declared encoding does not matter: the text is already decoded.
        u"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><C VR=\"1\" id=\"証明書-3\"/>",
    };
    std::vector<std::string> ids;
    for (const auto& text : texts) {
        loader.loadXML(text);
        std::string id;
        loader.getRootTagIDData(id);
        ids.push_back(id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"ID-1", "", "証明書-3"_mb}));
    // Empty text is a failed load, not an empty document.
    EXPECT_FALSE(loader.loadXML(u""));
}

TEST_F(ZqCXMLValidatorTest, LoaderNeitherFetchesNorExpandsWhatTheDocumentNames) {
    // The DOCTYPE names a DTD and an entity on the trap's loopback URLs and a second entity on a
    // local file. load and loadXML must each refuse it, and the trap must record no contact.
    xml_test::LoopbackTrap trap;
    auto secret = write("secret.txt", "SECRET");
    std::string xml = "<?xml version='1.0'?>\n<!DOCTYPE R SYSTEM '" + trap.url("r.dtd") +
                      "' [\n<!ENTITY net SYSTEM '" + trap.url("e") + "'>\n<!ENTITY file SYSTEM 'file://" +
                      secret.string() + "'>\n]>\n<R VR='1' id='X'>&net;&file;</R>";
    ZqCXMLValidator loader;
    EXPECT_FALSE(loader.load(wide(write("doctype.xml", xml)))) << "delivery files carry no DOCTYPE";
    // The same document is given as text, converted from CP932 to UTF-16 as loadXML takes it.
    EXPECT_FALSE(loader.loadXML(platform::Cp932::toUtf16(xml)));
    EXPECT_FALSE(trap.contacted());
}

// xmllintSchema returning 0 shows a second schema checker accepts the same pair, so VALID here is
// not a looser reading of the schema.
TEST_F(ZqCXMLValidatorTest, SchemaCheckAcceptsAValidDeliveryFileAsXmllintDoes) {
    auto schema = dataFolder() / "xsd" / "form1.xsd";
    auto valid = dataFolder() / "valid.xml";
    ZqCXMLValidator checker;
    EXPECT_EQ(checker.xercesSAX2Validate(wide(valid), wide(schema)), ZqCXMLValidator::VALID);
    EXPECT_EQ(trace(), "");
    // A VALID verdict leaves both the trace and schemaError empty.
    EXPECT_EQ(checker.schemaError(), u"");
    EXPECT_EQ(xml_test::xmllintSchema(schema, valid), 0);
}

// invalid.xml holds two schema errors; only the first, with its position, is kept in schemaError
// and recorded once.
TEST_F(ZqCXMLValidatorTest, SchemaCheckReportsTheFirstErrorWithItsLineAndColumn) {
    auto schema = dataFolder() / "xsd" / "form1.xsd";
    auto invalid = dataFolder() / "invalid.xml";
    ZqCXMLValidator checker;
    EXPECT_EQ(checker.xercesSAX2Validate(wide(invalid), wide(schema)), ZqCXMLValidator::INVALID);
    EXPECT_NE(xml_test::xmllintSchema(schema, invalid), 0);

    // The error in line 4; the second error, in line 5, is not reported.
    std::u16string error = checker.schemaError();
    std::u16string position = u" (行番号: 4, 列番号: 24)";
    ASSERT_GT(error.size(), position.size());
    EXPECT_EQ(error.substr(error.size() - position.size()), position)
        << platform::Cp932::toUtf8(*platform::Cp932::fromUtf16(error));
    // The message quotes the offending value.
    EXPECT_NE(error.find(u"12x0"), std::u16string::npos);
    // schemaError is UTF-16 while the trace holds CP932, so the message is converted before it is
    // counted.
    std::string record = *platform::Cp932::fromUtf16(error);
    EXPECT_EQ(countOf(trace(), record), 1);
    // A single position label in the whole trace shows that the second error was never recorded.
    EXPECT_EQ(countOf(trace(), "行番号: "_mb), 1);
    EXPECT_NE(trace().find("ZqCXMLValidator::xercesSAX2Validate\r\n"), std::string::npos);
}

// The trace expectations follow each verdict: one parse-failure record for PARSE_FAILED, one
// positioned record for INVALID, and none for VALID. A document that is not well-formed is
// INVALID; PARSE_FAILED is expected only when the document or schema file is missing.
TEST_F(ZqCXMLValidatorTest, SchemaCheckVerdicts) {
    TempFolder folder;
    // A schema path with a blank in it still names one schema.
    auto blankFolder = folder.path() / "Program Files" / "xsd";
    // The copy keeps the parts subfolder beside form1.xsd as in the data folder, so only the blank
    // in the path differs from the standard schema.
    std::filesystem::create_directories(blankFolder / "parts");
    std::filesystem::copy_file(dataFolder() / "xsd" / "form1.xsd", blankFolder / "form1.xsd");
    std::filesystem::copy_file(dataFolder() / "xsd" / "parts" / "common.xsd",
                               blankFolder / "parts" / "common.xsd");
    // Declares TST001 only in urn:other, so a document in kNs matches nothing in this schema.
    auto otherSchema =
        write("other.xsd",
              "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' targetNamespace='urn:other'>"
              "<xs:element name='TST001'/></xs:schema>");
    auto standard = dataFolder() / "xsd" / "form1.xsd";
    const std::string body = "<NAME>n</NAME><AMOUNT>1</AMOUNT></TST001>";
    struct Case {
        const char* name;
        std::string xml;
        std::filesystem::path schema;
        int result;
    };
    const Case cases[] = {
        {"valid", "<TST001 xmlns='" + kNs + "' VR='1'>" + body, standard, ZqCXMLValidator::VALID},
        {"blank in schema path", "<TST001 xmlns='" + kNs + "' VR='1'>" + body, blankFolder / "form1.xsd",
         ZqCXMLValidator::VALID},
        {"not well-formed", "<TST001 xmlns='" + kNs + "' VR='1'>", standard, ZqCXMLValidator::INVALID},
        {"root outside any namespace", "<TST001 VR='1'>" + body, standard, ZqCXMLValidator::INVALID},
        {"root in another namespace", "<TST001 xmlns='urn:other' VR='1'>" + body, standard,
         ZqCXMLValidator::INVALID},
        {"schema of another namespace", "<TST001 xmlns='" + kNs + "' VR='1'>" + body, otherSchema,
         ZqCXMLValidator::INVALID},
        {"missing document", "", standard, ZqCXMLValidator::PARSE_FAILED},
        {"missing schema", "<TST001 xmlns='" + kNs + "' VR='1'>" + body, folder.path() / "none.xsd",
         ZqCXMLValidator::PARSE_FAILED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetErrorTraceState();
        auto xml = m_folder.path() / "check.xml";
        // Removing first means the missing-document case, whose empty xml writes nothing, cannot
        // find the file a previous case left.
        std::filesystem::remove(xml);
        if (!c.xml.empty()) WriteFile(xml, c.xml);
        ZqCXMLValidator checker;
        EXPECT_EQ(checker.xercesSAX2Validate(wide(xml), wide(c.schema)), c.result);
        if (c.result == ZqCXMLValidator::PARSE_FAILED) {
            EXPECT_EQ(countOf(trace(), "XML Parserでの解析に失敗しました。"_mb), 1);
        } else if (c.result == ZqCXMLValidator::INVALID) {
            EXPECT_EQ(countOf(trace(), "行番号: "_mb), 1) << trace();
        } else {
            EXPECT_EQ(trace(), "");
        }
    }
}

TEST_F(ZqCXMLValidatorTest, SchemaCheckFollowsTheSchemaFileItIsGiven) {
    // One checker and one schema path are reused while the schema's contents change, so each
    // verdict has to come from the file as it is at that call.
    auto schemaOf = [&](const char* amountType) {
        return "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' targetNamespace='" + kNs +
               "' elementFormDefault='qualified'><xs:element name='R'><xs:complexType><xs:sequence>"
               "<xs:element name='AMOUNT' type='" +
               amountType +
               "'/></xs:sequence>"
               "<xs:attribute name='VR'/></xs:complexType></xs:element></xs:schema>";
    };
    // AMOUNT holds "x", which fails xs:integer and passes xs:string.
    auto xml = wide(write("r.xml", "<R xmlns='" + kNs + "' VR='1'><AMOUNT>x</AMOUNT></R>"));
    auto schema = m_folder.path() / "r.xsd";
    ZqCXMLValidator checker;
    WriteFile(schema, schemaOf("xs:integer"));
    EXPECT_EQ(checker.xercesSAX2Validate(xml, wide(schema)), ZqCXMLValidator::INVALID);
    WriteFile(schema, schemaOf("xs:string"));
    EXPECT_EQ(checker.xercesSAX2Validate(xml, wide(schema)), ZqCXMLValidator::VALID);
    // A schema that is itself broken makes no file valid.
    WriteFile(schema, schemaOf("xs:string").substr(10));
    EXPECT_EQ(checker.xercesSAX2Validate(xml, wide(schema)), ZqCXMLValidator::INVALID);
    // The same checker still validates a good pair afterwards, so a broken schema leaves no
    // lasting effect on it.
    EXPECT_EQ(checker.xercesSAX2Validate(wide(dataFolder() / "valid.xml"),
                                         wide(dataFolder() / "xsd" / "form1.xsd")),
              ZqCXMLValidator::VALID);
}

TEST_F(ZqCXMLValidatorTest, SchemaCheckUsesOnlyTheCatalogueSchema) {
    // Each document names something outside the catalogue that could change the verdict. Checked
    // against form1.xsd, all must come out INVALID, and the trap must see no request.
    xml_test::LoopbackTrap trap;
    // A schema of the document's own choosing that would accept anything.
    auto lenient =
        write("lenient.xsd",
              "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' targetNamespace='" + kNs +
                  "'><xs:element name='TST001'><xs:complexType><xs:sequence>"
                  "<xs:any processContents='skip' maxOccurs='unbounded'/></xs:sequence>"
                  "<xs:anyAttribute processContents='skip'/></xs:complexType></xs:element></xs:schema>");
    // Holds the valid amount 1200, so expanding the entity that names this file would turn an
    // empty AMOUNT into a valid one.
    auto amount = write("amount.txt", "1200");
    const std::string open =
        "<TST001 xmlns='" + kNs + "' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' VR='1'";
    // In the last document each entity repeats the one before ten times and a holds ten
    // characters, so &f; would expand to 10 × 10^5 = 1,000,000 characters.
    const std::string hostile[] = {
        // names its own schemas, on disk and on the network
        open + " xsi:schemaLocation='" + kNs + " file://" + lenient.string() +
            "'><NAME>n</NAME><AMOUNT>x</AMOUNT></TST001>",
        open + " xsi:schemaLocation='" + kNs + " " + trap.url("s.xsd") + " urn:o " + trap.url("o.xsd") +
            "'><NAME>n</NAME><AMOUNT>x</AMOUNT></TST001>",
        // an external DTD and external entities, which would make the amount valid if expanded
        "<!DOCTYPE TST001 SYSTEM '" + trap.url("d.dtd") + "'>" + open +
            "><NAME>n</NAME><AMOUNT>1</AMOUNT></TST001>",
        "<!DOCTYPE TST001 [<!ENTITY a SYSTEM 'file://" + amount.string() + "'>]>" + open +
            "><NAME>n</NAME><AMOUNT>&a;</AMOUNT></TST001>",
        "<!DOCTYPE TST001 [<!ENTITY a SYSTEM '" + trap.url("a") + "'>]>" + open +
            "><NAME>n</NAME><AMOUNT>&a;</AMOUNT></TST001>",
        // exponential internal entities
        "<!DOCTYPE TST001 [<!ENTITY a '1111111111'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>"
        "<!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'><!ENTITY d '&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;'>"
        "<!ENTITY e '&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;'><!ENTITY f '&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;'>]>" +
            open + "><NAME>n</NAME><AMOUNT>&f;</AMOUNT></TST001>",
    };
    auto schema = dataFolder() / "xsd" / "form1.xsd";
    for (const auto& xml : hostile) {
        SCOPED_TRACE(xml);
        ZqCXMLValidator checker;
        int result = checker.xercesSAX2Validate(wide(write("hostile.xml", xml)), wide(schema));
        // On failure, the kept schema error is printed in UTF-8 to show what rejected the
        // document.
        EXPECT_EQ(result, ZqCXMLValidator::INVALID)
            << platform::Cp932::toUtf8(*platform::Cp932::fromUtf16(checker.schemaError()));
    }
    EXPECT_FALSE(trap.contacted());
}

// One validator takes the same entity-bomb document through its three entry points. Each refusal
// must come within 2 seconds and raise peak memory by less than 100 * 1024 KB, that is 100 MiB.
TEST_F(ZqCXMLValidatorTest, ADocumentWithADoctypeIsRefusedInBoundedMemoryAndTime) {
    const std::string bomb = xml_test::EntityBomb();
    auto file = wide(write("bomb.xml", bomb));
    struct Step {
        const char* name;
        std::function<bool()> refused;
        const char* record;
    };
    ZqCXMLValidator validator;
    // The file and text readers must leave the load-failure record, the schema check a record
    // containing DOCTYPE; the records are written as UTF-8 literals.
    const Step steps[] = {
        {"root reader, file", [&] { return !validator.load(file); }, "XMLDOMDocument::load(xmlFile)失敗"},
        {"root reader, text", [&] { return !validator.loadXML(platform::Cp932::toUtf16(bomb)); },
         "XMLDOMDocument::load(xmlFile)失敗"},
        {"schema check",
         [&] {
             return validator.xercesSAX2Validate(file, wide(dataFolder() / "xsd" / "form1.xsd")) ==
                    ZqCXMLValidator::INVALID;
         },
         "DOCTYPE"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ResetErrorTraceState();
        // The difference between the two peak readings is how far the step raised the peak.
        long peakBefore = xml_test::PeakMemoryKb();
        auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(step.refused());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_LT(xml_test::PeakMemoryKb() - peakBefore, 100 * 1024);
        // fromUtf8 turns the UTF-8 record into CP932, the form the trace holds, before searching.
        EXPECT_NE(trace().find(platform::Cp932::fromUtf8(step.record).value()), std::string::npos)
            << platform::Cp932::toUtf8(trace());
    }
    // A document without one still reads.
    EXPECT_TRUE(validator.load(wide(dataFolder() / "valid.xml")));
}

// The expected joins fit dropping one leading '.', then one leading '/', then turning each '\'
// into '/' and appending to the base. So "../x.xsd" keeps "./x.xsd", while ".\xsd\d.xsd" loses
// only its '.', and its first backslash becomes a second slash after the base.
TEST(ZqCXMLValidatorPath, JoinsCataloguePathsToTheBase) {
    const std::pair<const char*, const char*> cases[] = {
        {"./xsd/a.xsd", "/opt/app/xsd/a.xsd"},
        {"/xsl/b.xsl", "/opt/app/xsl/b.xsl"},
        {"xsd/c.xsd", "/opt/app/xsd/c.xsd"},
        {"../x.xsd", "/opt/app/./x.xsd"},
        {"", "/opt/app/"},
        {"./", "/opt/app/"},
        {"//x.xsd", "/opt/app//x.xsd"},
        {".\\xsd\\d.xsd", "/opt/app//xsd/d.xsd"},
    };
    for (const auto& [relative, joined] : cases)
        EXPECT_EQ(ZqCXMLValidator::makeFilePath("/opt/app/", relative), joined) << relative;
    // A CP932 trail byte 0x5C (the second byte of "ソ") is not a separator.
    EXPECT_EQ(ZqCXMLValidator::makeFilePath("/b/", "ソ\\x.xsd"_mb), std::string("/b/") + "ソ/x.xsd"_mb);
}

}  // namespace
