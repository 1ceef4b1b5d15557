// The preview of every form and slip edition as the user checks a certificate before sending it:
// a delivery file written by the save run is transformed with its form's stylesheet, and the page
// reads like the paper certificate (dates in the form's calendar, yen amounts, code names, 終身,
// unused boxes left blank, one A4 sheet per certificate). A real browser engine renders each page.
#include <QProcess>
#include <QString>
#include <filesystem>
#include <optional>
#include <regex>

#include "ControllerTestSupport.h"
#include "ConverterTestSupport.h"
#include "SigningFixtures.h"
#include "converter/Forms.h"
#include "module/ZqCXMLConverterKGC.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "platform/Settings.h"
#include "support/TestEnvironment.h"
#include "utility/ServiceHost.h"
#include "utility/ZqCIEDisp.h"

using namespace controller_test;
namespace fs = std::filesystem;

namespace {

std::string cp932(const char* utf8) {
    return platform::Cp932::fromUtf8(utf8).value();
}

// What the sheet of a certificate must show: each text is looked for in the HTML as written.
struct Expected {
    // Each text is searched for with std::string::find in the UTF-8 HTML, so it must match the
    // stylesheet's markup byte for byte, tags and class attributes included.
    std::vector<std::string> shown;  // UTF-8
    // Searched for as an <h2> heading with this text followed directly by an empty div of class
    // "blank".
    const char* blankBox;            // a box the certificate does not use
    // Compared with the number of sheet divs in the HTML and with the number of pages in the
    // printed PDF.
    int sheets;                      // certificates in the first delivery file
};

// One form as the test feeds it: records built by `record`, changed by `adjust`, written as a CSV,
// converted and saved under controller kind `ctrlKind`, then previewed with `stylesheet`.
struct FormCase {
    const char* name;
    int ctrlKind;
    // Given to the controller as common item 1 before the conversion.
    const char* item1;
    // Called once per record, so each record starts from the same fields before `adjust` and the
    // grouping value are applied.
    std::vector<std::string> (*record)();
    void (*adjust)(std::vector<std::string>&);  // the record as this case needs it
    // When not -1, both records get "0001" in this field; when -1, only the first record is
    // written to the CSV.
    int groupingField;                          // -1: none; else the first two records share one file
    const char* stylesheet;                     // under the property folder
    Expected expected;
};

// The `adjust` of every case whose record is used unchanged.
void asIs(std::vector<std::string>&) {}

// Lets gtest name a case by its form in failure output instead of printing the struct's bytes.
void PrintTo(const FormCase& form, std::ostream* out) {
    *out << form.name;
}

// A function-local static, so the table is built once on first use and the reference handed to
// testing::ValuesIn stays valid for the whole run.
const std::vector<FormCase>& formCases() {
    static const std::vector<FormCase> cases = {
        {"life_insurance",
         REZODE_KIND_DEDUCTION,
         "0",
         converter_test::lifeRecord,
         [](std::vector<std::string>& f) {
             // The life-insurance records get these two fields overridden before the grouping
             // field is set.
             f[5] = "999";
             f[65] = "1";
         },
         1,
         "CMLFI001-001.xsl",
         {{"<td class=\"d\">2024年10月1日</td>", "<td class=\"d\">1980年4月1日</td>", "120,000円", "<td>新生命保険料控除制度</td>",
           "<td>終身</td>", "サンプル生命保険株式会社"},
          "旧制度（平成23年12月31日以前に締結した契約）",
          2}},
        {"earthquake_insurance",
         REZODE_KIND_DEDUCTION,
         "1",
         converter_test::earthquakeRecord,
         asIs,
         1,
         "CMEQI002-001.xsl",
         {{"<td class=\"d\">2024年10月15日</td>", "30,000円", "<td>地震保険料及び旧長期損害保険料</td>",
           "<td>建物及び家財</td>", "<td>5年</td>"},
          "地震保険期間（旧長期損害保険期間）",
          2}},
        {"donation_receipt",
         REZODE_KIND_DEDUCTION,
         "2",
         converter_test::donationReceiptRecord,
         asIs,
         1,
         "CMDNR003-001.xsl",
         {{"<td class=\"d\">2024年2月29日</td>", "50,000円", "<td>都道府県、市区町村に対する寄附金</td>"},
          "適用条文（上記以外の寄附金）",
          2}},
        {"donation_deduction",
         REZODE_KIND_DEDUCTION,
         "3",
         converter_test::donationDeductionRecord,
         asIs,
         1,
         "CMDND004-001.xsl",
         {{"<td class=\"d\">令和6年1月15日</td>", "<td class=\"d\">令和6年</td>", "30,000円", "10,000円",
           "<td>都道府県、市区町村に対する寄附金</td>"},
          "適用条文（上記以外の寄附金）",
          1}},
        {"national_pension",
         REZODE_KIND_NATIONAL_PENSION,
         "005",
         converter_test::nationalPensionRecord,
         asIs,
         -1,
         "CMNPI005-001.xsl",
         {{"<td class=\"d\">令和7年1月20日</td>", "<td class=\"d\">令和6年</td>", "<td class=\"d\">令和6年12月31日</td>", "198,000円",
           "<td>国民年金保険料</td>", "<td>済</td>"},
          "期間外納付",
          1}},
        {"mutual_aid",
         REZODE_KIND_MUTUAL_AID,
         "006",
         converter_test::mutualAidRecord,
         asIs,
         -1,
         "CMMAI006-001.xsl",
         {{"<td class=\"d\">令和7年1月20日</td>", "<td class=\"d\">令和6年12月</td>", "<td class=\"d\">平成20年4月1日</td>", "84,000円",
           "<td>小規模企業共済掛金</td>"},
          "備考",
          1}},
        {"trade_report",
         REZODE_KIND_SPECIFIED_ACCOUNT,
         "385",
         converter_test::tradeReportRecord,
         asIs,
         -1,
         "CMSPA385-001.xsl",
         {{"<td class=\"d\">令和6年</td>", "<td class=\"d\">令和6年3月15日</td>", "<td class=\"d\">昭和50年4月1日</td>", "500,000円",
           "<td>有</td>", "<td class=\"c\">✓</td>", "<td>03-1234-5678</td>"},
          "配当等の交付状況",
          1}},
        {"trade_report_second_form",
         REZODE_KIND_SPECIFIED_ACCOUNT,
         "385",
         converter_test::tradeReportSecondRecord,
         asIs,
         -1,
         "CMSPB385-001.xsl",
         {{"<td class=\"d\">令和6年</td>", "<td class=\"d\">令和6年3月15日</td>", "500,000円", "<td>有</td>",
           "<th>上場株式配当等控除額（外書き）</th>", "<td class=\"n\">200円</td>"},
          "摘要",
          1}},
        {"loan_balance",
         REZODE_KIND_YEAR_END_BALANCE,
         "001",
         converter_test::loanBalanceRecord,
         asIs,
         1,
         "CMYEB001-001.xsl",
         {{"<td class=\"d\">令和7年1月20日</td>", "<td class=\"d\">令和2年4月1日</td>", "<td class=\"d\">令和6年12月31日</td>", "25,000,000円",
           "<td>住宅のみ</td>", "<td>無</td>"},
          "その他",
          2}},
    };
    return cases;
}

// One salary slip edition: `edition` is matched against the root tag of SlipFormEditions(), `era`
// and `year` become common items 748 and 749, and `stylesheet` lies under the property folder.
struct SlipCase {
    const char* edition;
    // "4" gives 平成 in the expected title; any other value gives 令和.
    const char* era;
    // "1" is written 元 in the expected title, any other year as given.
    const char* year;
    const char* stylesheet;
};

void PrintTo(const SlipCase& slip, std::ostream* out) {
    *out << slip.edition;
}

// Built once like formCases(), for the same reason.
const std::vector<SlipCase>& slipCases() {
    static const std::vector<SlipCase> cases = {
        {"TEG104", "4", "29", "TEG/CMTEG104-001.xsl"}, {"TEG105", "5", "1", "TEG/CMTEG105-001.xsl"},
        {"TEG106", "5", "3", "TEG/CMTEG106-001.xsl"},  {"TEG107", "5", "4", "TEG/CMTEG107-001.xsl"},
        {"TEG108", "5", "6", "TEG/CMTEG108-001.xsl"},
    };
    return cases;
}

fs::path screensFolder() {
    // The screenshots are kept beside the binary's folder, so they outlive the temporary folder
    // that holds the pages and PDFs.
    return fs::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "screens";
}

// Runs Debian's Chromium headless on a page with the given output options; its standard output,
// or nothing when it fails.
std::optional<std::string> chromium(const fs::path& page, const fs::path& profile,
                                    const QStringList& output) {
    // The flags let the run go without a display, without a first-run setup and without background
    // network traffic; --user-data-dir points each run at a profile in its own temporary folder.
    QStringList arguments = {"--headless",
                             "--no-sandbox",
                             "--disable-gpu",
                             "--disable-quic",
                             "--no-first-run",
                             "--disable-background-networking",
                             "--disable-component-update",
                             "--disable-sync",
                             "--hide-scrollbars",
                             "--user-data-dir=" + QString::fromStdString(profile.string())};
    // The output options come before the page's URL, which is always the last argument.
    arguments += output;
    arguments << QString::fromStdString("file://" + page.string());
    QProcess process;
    // Standard error is kept apart from standard output, so only the DOM dump is returned.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start("/usr/bin/chromium", arguments);
    // A run that does not finish within 180 seconds, crashes or exits non-zero gives nullopt,
    // which render turns into a failed assertion.
    if (!process.waitForFinished(180000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput().toStdString();
}

// Added to the rendered copy of a page (never to the preview itself): lists on the body every table
// row lower than one line of the text its cells hold, with the first cell's text, and every sheet or
// box whose content stands out beyond its right edge (a value too wide to wrap), with its width.
constexpr const char* kPageProbe =
    "<script>const low = [];"
    "for (const row of document.querySelectorAll('tr')) {"
    " let line = 0;"
    " for (const cell of row.cells) line = Math.max(line, parseFloat(getComputedStyle(cell).lineHeight));"
    " const height = row.getBoundingClientRect().height;"
    " if (!(height >= line)) low.push((row.cells[0] ? row.cells[0].textContent.trim() : '') + ' ' + height + "
    "'px');"
    "}"
    "document.body.setAttribute('data-low-rows', low.length + (low.length ? ': ' + low.join(', ') : "
    "''));"
    "const wide = [];"
    "for (const part of document.querySelectorAll('.sheet, .box'))"
    " if (part.scrollWidth > part.clientWidth)"
    "  wide.push((part.firstElementChild ? part.firstElementChild.textContent.trim() : '') + ' ' +"
    " part.scrollWidth + 'px');"
    "document.body.setAttribute('data-too-wide', wide.length + (wide.length ? ': ' + wide.join(', ') : "
    "''));</script>";

// What the probe listed under the body's attribute.
std::string probeListed(const std::string& dom, const std::string& attribute) {
    // The value is read up to the next double quote; when the probe never ran, the attribute is
    // absent and the fixed text comes back, which never equals "0", so the checks fail.
    const std::regex listed(attribute + "=\"([^\"]*)\"");
    std::smatch match;
    return std::regex_search(dom, match, listed) ? match[1].str() : "(the page was not measured)";
}

// Shared by the three suites: a temporary folder, a machine settings file inside it, a fixed clock
// and the folder the signed delivery files go to.
class PreviewRun : public ControllerTest {
  protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // Machine settings are read from and written to a file in the temporary folder, so the
        // machine's own settings are not touched.
        platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, m_temp.path() / "machine.ini");
        // The clock is pinned to one instant, so whatever the run takes from the clock is the same
        // on every run.
        platform::Clock::setSource([] { return std::chrono::system_clock::from_time_t(1727740800); });
        fs::create_directories(m_out);
    }
    void TearDown() override {
        // An empty source undoes the one set in SetUp before the base class resets its own state.
        platform::Clock::setSource({});
        ControllerTest::TearDown();
    }

    // The items include the shared issuer's PKCS#12 path and password and m_out, which
    // deliveryFiles later lists.
    DataKeyMap signParams() {
        return {{410, "1"},
                {412, signing_test::SharedIssuer().pkcs12.string()},
                {413, signing_test::kIssuerPassword},
                {414, m_out.string()}};
    }

    template <typename H>
    void save(H& h) {
        // The conversion run's notices are cleared first; otherwise ended() would see that run's
        // end notice and waitForEnd would return before the save finished.
        h.dialog.notices.clear();
        // The error output is not read; a failure is reported through the error trace instead.
        ErrorInfo unused;
        ASSERT_TRUE(h.ctrl->outputSignedXMLFile(signParams(), unused)) << PeekErrorTrace();
        // waitForEnd keeps the Qt event loop running, so the notices reach the dialog on this
        // thread until the end notice comes.
        ASSERT_TRUE(h.dialog.waitForEnd());
        // The controller is reset before the folder is read, so every delivery file is complete
        // when deliveryFiles lists it.
        h.ctrl.reset();  // joins the worker
    }

    // The delivery files of the run, in name order.
    std::vector<fs::path> deliveryFiles() const {
        // Only .xml entries count, and the sort makes front() the first by name, since
        // directory_iterator gives no order.
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(m_out))
            if (entry.path().extension() == ".xml") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    // The preview's HTML of a delivery file, as the browser is given it.
    static std::string previewOf(const fs::path& file, const char* stylesheet) {
        // ZqCIEDisp applies the stylesheet and gives UTF-16 HTML; when it fails, the test goes on
        // with whatever `html` holds, so the later checks fail too.
        std::u16string html;
        const fs::path sheet = platform::Folders::executableFolder() / "property" / stylesheet;
        EXPECT_TRUE(ZqCIEDisp::convertXMLandXSLtoHTML(file.u16string(), sheet.u16string(), html)) << file;
        // The HTML is turned into UTF-8 so the expected texts, written as UTF-8 literals, can be
        // found with find.
        return QString::fromStdU16String(html).toStdString();
    }

    // Every sheet must be a page of A4 when printed, every table row at least one line of text high
    // and nothing wider than its sheet; the first sheet is kept as a picture to look at. One browser
    // run does it all.
    void render(const std::string& html, const std::string& name, int sheets, const char* docName = nullptr) {
        const fs::path page = m_temp.path() / (name + ".html");
        // The probe goes into a copy, just before the last </body>, so it runs inside the body,
        // and the HTML that expectSheets checked keeps no script.
        std::string probed = html;
        const std::size_t end = probed.rfind("</body>");
        ASSERT_NE(end, std::string::npos);
        probed.insert(end, kPageProbe);
        testing_support::WriteFile(page, probed);
        fs::create_directories(screensFolder());
        const fs::path png = screensFolder() / ("preview_" + name + ".png");
        const fs::path pdf = m_temp.path() / (name + ".pdf");
        // The old screenshot is removed, so the size check below cannot pass on a file left by an
        // earlier run.
        fs::remove(png);
        // One Chromium run takes an 860x1180 screenshot, prints a PDF without header or footer and
        // dumps the DOM after the scripts ran, which is where the probe's attributes are read.
        const std::optional<std::string> dom =
            chromium(page, m_temp.path() / "profile",
                     {"--window-size=860,1180", QString::fromStdString("--screenshot=" + png.string()),
                      "--no-pdf-header-footer", QString::fromStdString("--print-to-pdf=" + pdf.string()),
                      "--dump-dom"});
        ASSERT_TRUE(dom) << "chromium (package chromium) renders the preview";
        // The probe writes "0" when its list is empty; otherwise it writes the count and the rows
        // it found, and those appear in the failure message.
        EXPECT_EQ(probeListed(*dom, "data-low-rows"), "0")
            << "no table row lower than one line of text: " << png;
        EXPECT_EQ(probeListed(*dom, "data-too-wide"), "0") << "nothing wider than its sheet or box: " << png;
        // A screenshot of 10000 bytes or less is taken as one that shows no rendered page.
        EXPECT_GT(fs::file_size(png), 10000u) << png;
        // Only when QXZ_WRITE_DOC_SCREENS is set and the case has a document name is the
        // screenshot copied to docs/screens, two folders above the test data folder, replacing the
        // copy there.
        if (docName && std::getenv("QXZ_WRITE_DOC_SCREENS"))
            fs::copy_file(
                png, fs::path(QXZ_TEST_DATA_DIR).parent_path().parent_path() / "docs" / "screens" / docName,
                fs::copy_options::overwrite_existing);
        const std::string bytes = testing_support::ReadFile(pdf);
        // PDF page objects are counted: "/Type /Page" followed by any character but "s", so the
        // /Pages tree node is left out; a file of two certificates gives two matches.
        const std::regex pageObject("/Type\\s*/Page[^s]");
        const auto pages = std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), pageObject),
                                         std::sregex_iterator());
        EXPECT_EQ(pages, sheets) << "one printed page per certificate: " << pdf;
    }

    testing_support::TempFolder m_temp;
    // Declared after m_temp, so m_temp is built first and its path is ready when this initializer
    // runs.
    fs::path m_out = m_temp.path() / "out";
};

// The parts every sheet has, whatever the form.
void expectSheets(const std::string& html, int sheets) {
    // rfind from position 0 only matches at the start, so the HTML must begin with the doctype.
    EXPECT_EQ(html.rfind("<!DOCTYPE html", 0), 0u) << "standards mode, so that tables take the page's font";
    std::size_t count = 0;
    // Sheets are counted by this exact opening tag; a sheet div with more attributes or classes
    // would not be counted.
    for (std::size_t at = html.find("<div class=\"sheet\">"); at != std::string::npos;
         at = html.find("<div class=\"sheet\">", at + 1))
        ++count;
    EXPECT_EQ(count, static_cast<std::size_t>(sheets));
    // The font, the page break and the A4 size are checked as text in the stylesheet's CSS, not as
    // the browser applies them.
    EXPECT_NE(html.find("font-family: \"Noto Sans CJK JP\", sans-serif"), std::string::npos);
    EXPECT_NE(html.find("break-after: page"), std::string::npos);
    EXPECT_NE(html.find("size: A4"), std::string::npos);
    // Nothing runs and nothing is fetched: the page stands by itself.
    for (const char* outside : {"<script", "src=", "href=", "@import", "url("})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
}

// Each suite takes its cases as gtest parameters over the shared PreviewRun fixture.
class FormPreview : public PreviewRun, public testing::WithParamInterface<FormCase> {};
class SlipPreview : public PreviewRun, public testing::WithParamInterface<SlipCase> {};

TEST_P(FormPreview, ADeliveryFileReadsLikeItsCertificate) {
    const FormCase& form = GetParam();
    std::vector<std::vector<std::string>> records;
    // Two records are always built; the second one is only kept when the form groups records into
    // one file.
    for (int i = 0; i < 2; ++i) {
        auto fields = form.record();
        form.adjust(fields);
        if (form.groupingField >= 0) fields[static_cast<std::size_t>(form.groupingField)] = "0001";
        records.push_back(fields);
    }
    // Without grouping, one record is enough and the run writes one file, which the size check
    // below expects.
    if (form.groupingField < 0) records.pop_back();
    std::string csv;
    // Records are joined into CSV lines that end in CR LF.
    for (const auto& fields : records) csv += converter_test::join(fields) + "\r\n";
    testing_support::WriteFile(m_temp.path() / "input.csv", csv);

    Harness<> h(form.ctrlKind);
    // Item 8 carries the path of the CSV just written; item 1 is the case's kind code.
    h.ctrl->setCommonData({{1, form.item1}, {2, "1"}, {3, "0"}, {8, (m_temp.path() / "input.csv").string()}});
    // The conversion runs on the controller's worker; its end notice is awaited before save clears
    // the notices and starts the signed output.
    ASSERT_TRUE(h.ctrl->convertCSVFileToSignedXML());
    ASSERT_TRUE(h.dialog.waitForEnd());
    save(h);
    const auto files = deliveryFiles();
    ASSERT_EQ(files.size(), 1u);

    const std::string html = previewOf(files.front(), form.stylesheet);
    expectSheets(html, form.expected.sheets);
    for (const std::string& text : form.expected.shown) EXPECT_NE(html.find(text), std::string::npos) << text;
    // The blank box must be written as its heading followed directly by an empty div, with nothing
    // between them.
    EXPECT_NE(html.find("<h2>" + std::string(form.expected.blankBox) + "</h2><div class=\"blank\"></div>"),
              std::string::npos)
        << form.expected.blankBox;
    // The XML writes dates as YYYY-MM-DD, so "-12-" on the page would be a December date passed
    // through unconverted; cases with December dates expect them in the form's own writing
    // instead.
    EXPECT_EQ(html.find("-12-"), std::string::npos) << "no date in the XML's own writing";
    // Only the life-insurance case is offered as a document screenshot.
    render(html, form.name, form.expected.sheets,
           std::string(form.name) == "life_insurance" ? "preview-life-insurance.png" : nullptr);
}

TEST_P(SlipPreview, ADeliveryFileReadsLikeTheSlip) {
    const SlipCase& slip = GetParam();
    // The slip goes through the KGC controller, and the era and year of the edition reach it as
    // common items 748 and 749.
    Harness<ZqCRezodeCtrlKGC> h(REZODE_KIND_SALARY_SLIP);
    h.ctrl->setCommonData(
        {{1, "KGC"}, {2, "0"}, {3, "0"}, {10, cp932("見本商事株式会社")}, {748, slip.era}, {749, slip.year}});
    // Row 0 must be inserted before it can be updated and committed.
    ASSERT_TRUE(h.ctrl->insertDeduclListData(0));
    DataKeyMap items = {{750, cp932("東京都千代田区１－１")},
                        {751, cp932("見本商事株式会社")},
                        {752, "03"},
                        {753, "1234"},
                        {754, "5678"},
                        {756, cp932("東京都港区２－２")},
                        {757, "A-0001"},
                        {759, cp932("ヤマダタロウ")},
                        {760, cp932("山田太郎")},
                        {761, cp932("給料・賞与")},
                        {763, "5000000"},
                        {764, "3560000"},
                        {767, "98700"},
                        {768, "1"},
                        {769, "2"},
                        {801, "1"},
                        {803, "5"},
                        {804, "2"},
                        {805, "4"},
                        {806, "1"},
                        {807, "11"},
                        {808, "25000000"},
                        {821, cp932("ヤマダハナコ")},
                        {822, cp932("山田花子")},
                        {824, cp932("ヤマダイチロウ")},
                        {825, cp932("山田一郎")},
                        {867, "3"},
                        {868, "55"},
                        {869, "4"},
                        {870, "1"}};
    // As the screen stores the slots left empty: each under-16 slot's box unchecked ("2"), and so each
    // dependant's where the class is a box.
    for (DATA_KEY box : {838, 841, 844, 847}) items[box] = "2";
    // Every edition but TEG108 also gets these two boxes set to "2".
    if (std::string(slip.edition) != "TEG108")
        for (DATA_KEY box : {829, 832}) items[box] = "2";
    ASSERT_TRUE(h.ctrl->updateDeduclListData(0, items));
    // The commit comes before save, so the slip's row is in the model when the signed output runs.
    ASSERT_TRUE(h.ctrl->commit(0));
    save(h);
    const auto files = deliveryFiles();
    ASSERT_EQ(files.size(), 1u);

    const std::string html = previewOf(files.front(), slip.stylesheet);
    expectSheets(html, 1);
    // The title is built from the case, so TEG104 (era "4", year "29") expects 平成29年分 and TEG105
    // (era "5", year "1") expects 令和元年分.
    const std::string taxYear = std::string(slip.era == std::string("4") ? "平成" : "令和") +
                                (slip.year == std::string("1") ? "元" : slip.year) + "年分";
    const std::vector<std::string> shown = {"<h1>" + taxYear + "　給与所得の源泉徴収票</h1>",
                                            "<td class=\"d\">昭和55年4月1日</td>",
                                            "<td class=\"d\">令和2年4月1日</td>",
                                            "5,000,000円",
                                            "<td>住（特特特）</td>",
                                            "<td class=\"c\">✓</td>",
                                            "<td>03-1234-5678</td>",
                                            "<td class=\"t\">山田一郎</td>"};
    for (const std::string& text : shown) EXPECT_NE(html.find(text), std::string::npos) << text;
    // The slips in this test leave this box unused, so it must appear as a blank box.
    EXPECT_NE(html.find("<h2>本人の区分・中途就・退職</h2><div class=\"blank\"></div>"), std::string::npos);
    render(html, std::string("salary_slip_") + slip.edition, 1,
           std::string(slip.edition) == "TEG108" ? "preview-salary-slip.png" : nullptr);
}

// A slip with every item of its edition given still prints on one page.
TEST_P(SlipPreview, AFullSlipStillFitsOnOnePage) {
    const SlipCase& slip = GetParam();
    DataKeyMap items;
    // Only the edition whose root tag matches is used; each of its rows that is not a group gets
    // one value per item key, chosen by the row's kind.
    for (const SlipFormEdition& edition : SlipFormEditions()) {
        if (edition.rootTag != std::string(slip.edition)) continue;
        for (const XmlLayoutRow& row : edition.layout) {
            if (row.kind == kXmlGroupKind) continue;
            std::vector<std::string> values;
            switch (row.kind) {
                case 2:
                    values = {"12345678"};
                    break;
                case 7:
                    values = {"2"};
                    break;
                case 3:
                case 4:
                    values = {row.itemKeys[0] == 807 || row.itemKeys[0] == 813 ? "11" : "1"};
                    break;
                case 10:
                    values = {"03", "1234", "5678"};
                    break;
                case 11:
                    // Nothing is set, so the era and year come only from the common items 748 and
                    // 749 given below.
                    break;  // the tax year, below
                case 12:
                    values = {"5", "2", "10", "15"};
                    break;
                default:
                    // Any other kind gets one long text, so text boxes are filled close to their
                    // width.
                    values = {cp932("東京都千代田区丸の内一丁目１番１号　見本ビル")};
            }
            // A row must have at least as many item keys as the values chosen for its kind.
            for (std::size_t i = 0; i < values.size(); ++i) items[row.itemKeys[i]] = values[i];
        }
    }
    // An edition the table does not have would leave no items at all, which this stops early.
    ASSERT_FALSE(items.empty());
    // These two are set after the loop, so they replace whatever the layout put into those items.
    items[757] = "A-0001";
    items[789] =
        cp932("前職分を含む。住宅借入金等特別控除の額の内訳は別紙のとおり。扶養親族の区分は国外扶養。");
    Harness<ZqCRezodeCtrlKGC> h(REZODE_KIND_SALARY_SLIP);
    h.ctrl->setCommonData(
        {{1, "KGC"}, {2, "0"}, {3, "0"}, {10, cp932("見本商事株式会社")}, {748, slip.era}, {749, slip.year}});
    ASSERT_TRUE(h.ctrl->insertDeduclListData(0));
    ASSERT_TRUE(h.ctrl->updateDeduclListData(0, items));
    ASSERT_TRUE(h.ctrl->commit(0));
    save(h);
    const auto files = deliveryFiles();
    ASSERT_EQ(files.size(), 1u);
    const std::string html = previewOf(files.front(), slip.stylesheet);
    // With every item given, no box may be left as a blank box.
    EXPECT_EQ(html.find("<div class=\"blank\">"), std::string::npos) << "every box is used";
    render(html, std::string("salary_slip_full_") + slip.edition, 1);
}

// The value of every item of a form's full certificate, as long as its column lets it be (UTF-8).
std::optional<std::string> fullValue(const conv::FormTable& form, int number) {
    // A date's column gets 2024, plus "-10" when the date has a month or day and "-15" when it has
    // a day; a date of year and month gives "2024-10".
    for (const conv::DateGroup& date : form.dates)
        if (conv::DateColumn(date) == number)
            return std::string("2024") + (date.month || date.day ? "-10" : "") + (date.day ? "-15" : "");
    const conv::Column& column = form.column(number);
    // Only item columns get a value; for any other column nullopt makes fullCertificate leave its
    // element out.
    if (column.role != conv::Role::Item) return std::nullopt;
    if (column.phone) return "(03)(1234)(5678)";
    switch (column.xml) {
        case conv::XmlType::Year:
            return "2024";
        case conv::XmlType::Integer:
            // A three-digit integer column gets "010", so the leading zero is kept; any other
            // integer gets nine digits.
            return column.exactChars == 3 ? "010" : "123456789";
        case conv::XmlType::Code:
            // The first listed value is taken, so a code column needs at least one listed value.
            return std::string(column.values.front());
        case conv::XmlType::Text:
            break;
    }
    // A name as long as most are: a full certificate, not one of the longest texts every box takes.
    const QString text = column.chars == conv::Chars::Any ? QString::fromUtf8("見本工業株式会社本店")
                                                          : QStringLiteral("1234567890123");
    // The text is cut to exactChars when that is set, else to maxChars; when both are 0 it is used
    // whole, so a maxChars of 5 gives "12345".
    const int chars = column.exactChars ? column.exactChars : column.maxChars;
    return (chars ? text.left(chars) : text).toStdString();
}

// A delivery file of one certificate with every item of the form given.
std::string fullCertificate(const conv::FormTable& form) {
    // Per-file elements come before the single record element; record elements go inside it, each
    // in column order.
    std::string perFile, record;
    for (int number = 1; number <= form.fieldCount(); ++number) {
        const std::optional<std::string> value = fullValue(form, number);
        if (!value) continue;
        const std::string element = form.element(number);
        (form.column(number).perFile ? perFile : record) +=
            "<" + element + ">" + *value + "</" + element + ">";
    }
    // The root carries the namespace, VR and fixed attributes, then the per-file elements, then
    // one record element, so the file holds one certificate.
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + form.root + " xmlns=\"" +
           kKyotsuNamespace + "\" VR=\"" + form.vr +
           "\" id=\"ID1\" page=\"1\" sakuseiDay=\"2024-10-01\" sakuseiNM=\"見本\" softNM=\"見本\">" +
           perFile + "<" + form.recordElement() + ">" + record + "</" + form.recordElement() + "></" +
           form.root + ">\n";
}

// The parameter points into conv::AllForms(), whose forms outlive the test.
class FullFormPreview : public PreviewRun, public testing::WithParamInterface<const conv::FormTable*> {};

// A certificate with every box of its form used still prints on one page.
TEST_P(FullFormPreview, AFullCertificateStillFitsOnOnePage) {
    const conv::FormTable& form = *GetParam();
    const fs::path file = m_temp.path() / "full.xml";
    testing_support::WriteFile(file, fullCertificate(form));
    // The stylesheet's name comes from the form, so every form is previewed with the stylesheet it
    // names.
    const std::string html = previewOf(file, form.stylesheetFile().c_str());
    expectSheets(html, 1);
    EXPECT_EQ(html.find("<div class=\"blank\">"), std::string::npos) << "every box is used";
    // Each form's page is rendered under a name built from its root, so screenshots of different
    // forms do not overwrite each other.
    render(html, std::string("full_") + form.root, 1);
}

// gtest names each case after its form; the names use underscores only, which gtest accepts in
// test names.
INSTANTIATE_TEST_SUITE_P(Forms, FormPreview, testing::ValuesIn(formCases()),
                         [](const auto& info) { return std::string(info.param.name); });
// Each full form is named after its root element.
INSTANTIATE_TEST_SUITE_P(Forms, FullFormPreview, testing::ValuesIn(conv::AllForms()),
                         [](const auto& info) { return std::string(info.param->root); });
// Each slip case is named after its edition.
INSTANTIATE_TEST_SUITE_P(Editions, SlipPreview, testing::ValuesIn(slipCases()),
                         [](const auto& info) { return std::string(info.param.edition); });

}  // namespace
