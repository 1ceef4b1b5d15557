// The forms' tables and the property files written from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ConverterTestSupport.h"
#include "converter/FormTable.h"
#include "converter/ZqCFormSchemaWriter.h"
#include "support/TestEnvironment.h"
#include "utility/ConverterErrorTable.h"

using namespace converter_test;

// The committed schema, stylesheet and catalogue lines are what the tables give; after a change of
// a table run qxz_formgen on the property folder.
TEST(FormTable, PropertyFilesAreCurrent) {
    // Merging the committed catalogue into itself must change nothing, meaning every form's line
    // is already present and current.
    std::string catalogue = testing_support::ReadFile(propertyFolder() / "ReportCatalog.csv");
    EXPECT_EQ(ZqCFormSchemaWriter::mergeCatalogue(catalogue), catalogue);
    for (const conv::FormTable* form : conv::AllForms()) {
        EXPECT_EQ(testing_support::ReadFile(propertyFolder() / form->schemaFile()), ZqCFormSchemaWriter::schema(*form))
            << form->schemaFile();
        EXPECT_EQ(testing_support::ReadFile(propertyFolder() / form->stylesheetFile()),
                  ZqCFormSchemaWriter::stylesheet(*form))
            << form->stylesheetFile();
        // The form's own line is searched with its newline, so it must stand as a whole line and
        // not as the start of a longer one.
        EXPECT_NE(catalogue.find(ZqCFormSchemaWriter::catalogueLine(*form) + "\n"), std::string::npos);
    }
}

TEST(FormTable, MergingTheCatalogueKeepsTheLinesOfOtherForms) {
    // The comment line and the line of TEG108, a form not in the tables, must stay unchanged at
    // the front. The LFI001 line with old paths is replaced, so no "old" may remain.
    std::string merged = ZqCFormSchemaWriter::mergeCatalogue("# forms\nTEG108,1.0,./a.xsl,./a.xsd\nLFI001,1.1,old,old\n");
    // rfind with start 0 only matches at position 0, so this is a prefix check.
    EXPECT_EQ(merged.rfind("# forms\nTEG108,1.0,./a.xsl,./a.xsd\n", 0), 0u);
    EXPECT_EQ(merged.find("old"), std::string::npos);
}

// Every rule of every table has its message, every element code is unique, and the columns that
// make up dates, periods and conditions exist.
TEST(FormTable, EveryRuleHasItsMessageAndEveryElementItsOwnCode) {
    // The message lookups throw logic_error when no message fits, so EXPECT_NO_THROW is how a
    // column without its message shows up.
    for (const conv::FormTable* form : conv::AllForms()) {
        SCOPED_TRACE(form->root);
        std::set<std::string> elements;
        for (int number = 1; number <= form->fieldCount(); ++number) {
            const conv::Column& c = form->column(number);
            SCOPED_TRACE(number);
            if (c.maxChars) {
                EXPECT_NO_THROW(conv::MaxCharsMessage(c.maxChars));
            }
            if (c.exactChars) {
                EXPECT_NO_THROW(conv::ExactCharsMessage(c.exactChars));
            }
            // Only columns with max at least min get their range message looked up.
            if (c.max >= c.min) {
                EXPECT_NO_THROW(conv::RangeMessage(c));
            }
            if (!c.values.empty()) {
                EXPECT_NO_THROW(conv::ValuesMessage(c.values));
            }
            // insert reports false for a repeat, so two columns that share an element name fail
            // here.
            EXPECT_TRUE(elements.insert(form->element(number)).second);
        }
        auto inRange = [&](int number) { return number >= 1 && number <= form->fieldCount(); };
        for (const auto& date : form->dates) {
            // Month and day are optional when zero. The era is checked as a column only when it is
            // above zero, since the date test also uses kEraInYear there.
            EXPECT_TRUE(inRange(date.year) && (!date.month || inRange(date.month)) && (!date.day || inRange(date.day)) &&
                        (date.era <= 0 || inRange(date.era)))
                << date.caption;
            EXPECT_EQ(form->column(date.year).role, conv::Role::DatePart) << date.caption;
        }
        for (const auto& period : form->periods) {
            // Periods refer to dates by their index in dates, not by column number.
            EXPECT_LT(static_cast<size_t>(period.from), form->dates.size());
            EXPECT_LT(static_cast<size_t>(period.to), form->dates.size());
        }
        // Every test must name at least one column, and each of its columns must exist.
        auto testsInRange = [&](const std::vector<conv::Test>& tests) {
            return std::all_of(tests.begin(), tests.end(), [&](const conv::Test& test) {
                return !test.columns.empty() && std::all_of(test.columns.begin(), test.columns.end(), inRange);
            });
        };
        for (const auto& condition : form->conditions) {
            EXPECT_FALSE(condition.columns.empty() || condition.when.empty());
            EXPECT_TRUE(std::all_of(condition.columns.begin(), condition.columns.end(), inRange));
            EXPECT_TRUE(testsInRange(condition.when));
            EXPECT_NO_THROW(conv::CodeOfMessage(condition.message));
        }
        for (const auto& limit : form->limits) {
            auto termInRange = [&](const conv::Weighted& term) { return inRange(term.column); };
            EXPECT_TRUE(inRange(limit.at) && !limit.over.empty() &&
                        std::all_of(limit.over.begin(), limit.over.end(), termInRange) &&
                        std::all_of(limit.limit.begin(), limit.limit.end(), termInRange) && testsInRange(limit.when));
            EXPECT_NO_THROW(conv::CodeOfMessage(limit.message));
        }
        for (const auto& sum : form->sums) {
            EXPECT_TRUE(inRange(sum.total) && std::all_of(sum.plus.begin(), sum.plus.end(), inRange) &&
                        std::all_of(sum.minus.begin(), sum.minus.end(), inRange));
            EXPECT_NO_THROW(conv::CodeOfMessage(sum.message));
        }
        for (const auto& rule : form->distinct)
            for (const auto& group : rule.groups) EXPECT_TRUE(std::all_of(group.begin(), group.end(), inRange));
        EXPECT_TRUE(inRange(form->idColumn) && inRange(form->contractorColumn));
        // A group limit needs something to group by: either a grouping column or a groupBy list.
        if (form->groupLimit) {
            EXPECT_TRUE(form->groupingColumn() != 0 || !form->groupBy.empty());
        }
    }
}

TEST(FormTable, NamesTheConverterCodeOfAMessage) {
    // Every message from 64 to 224 must map to a code and back to the same number. Message 63 and
    // MaxCharsMessage(7) have no entry and throw.
    for (int message = 64; message <= 224; ++message)
        EXPECT_EQ(ConverterErrorMessage(conv::CodeOfMessage(message)), message);
    EXPECT_EQ(conv::CodeOfMessage(89), "HCD6034E");
    EXPECT_EQ(conv::CodeOfMessage(142), "HCD6089W");
    EXPECT_THROW(conv::CodeOfMessage(63), std::logic_error);
    EXPECT_THROW(conv::MaxCharsMessage(7), std::logic_error);
}

// Era dates read as Gregorian ones through the era table; a date must lie within its era.
TEST(FormTable, ReadsEraDatesAsGregorianDates) {
    using conv::DateGroup;
    // Fields in order are caption, then the year, month and day columns, then a flag and the era
    // column. The era case reads the era from column 1 and the year from column 2, so "5","6"
    // gives 2024 and "4","31" gives 2019. With kEraInYear the era sits in the year field: "502"
    // reads as era 5 year 2, that is 2020, and the two-digit "52" gives no date.
    const DateGroup gregorian{"g", 1, 2, 3};
    const DateGroup era{"e", 2, 3, 4, false, 1};
    const DateGroup code{"c", 1, 2, 3, false, conv::kEraInYear};
    // Month and day are 0, so only the year is read, and the Ymd carries 0 for both. "4","32"
    // still converts to 2020 but lies outside the era.
    const DateGroup year{"y", 2, 0, 0, false, 1};
    struct Case {
        const DateGroup* date;
        std::vector<std::string> fields;
        std::optional<conv::Ymd> ymd;
        bool withinEra;
    };
    const std::vector<Case> cases = {
        {&gregorian, {"2024", "2", "29"}, conv::Ymd{2024, 2, 29}, true},
        {&era, {"5", "6", "4", "1"}, conv::Ymd{2024, 4, 1}, true},
        {&era, {"4", "31", "4", "30"}, conv::Ymd{2019, 4, 30}, true},
        {&era, {"4", "31", "5", "1"}, conv::Ymd{2019, 5, 1}, false},
        {&era, {"5", "1", "4", "30"}, conv::Ymd{2019, 4, 30}, false},
        {&era, {"3", "64", "1", "7"}, conv::Ymd{1989, 1, 7}, true},
        {&era, {"9", "1", "1", "1"}, std::nullopt, false},
        {&era, {"0", "1", "1", "1"}, std::nullopt, false},
        {&code, {"502", "7", "15"}, conv::Ymd{2020, 7, 15}, true},
        {&code, {"52", "7", "15"}, std::nullopt, false},
        {&year, {"5", "1"}, conv::Ymd{2019, 0, 0}, true},
        {&year, {"4", "31"}, conv::Ymd{2019, 0, 0}, true},
        {&year, {"4", "32"}, conv::Ymd{2020, 0, 0}, false},
    };
    // WithinEra is only asked when a date was read. The cases with era 9 or era 0 stop at DateOf
    // with no date.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.front() + "," + c.fields[1]);
        auto ymd = conv::DateOf(*c.date, c.fields);
        EXPECT_EQ(ymd, c.ymd);
        if (ymd) {
            EXPECT_EQ(conv::WithinEra(*c.date, c.fields, *ymd), c.withinEra);
        }
    }
}
