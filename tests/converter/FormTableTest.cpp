// The forms' tables and the property files written from them.
#include <gtest/gtest.h>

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
    std::string catalogue = testing_support::ReadFile(propertyFolder() / "ReportCatalog.csv");
    EXPECT_EQ(ZqCFormSchemaWriter::mergeCatalogue(catalogue), catalogue);
    for (const conv::FormTable* form : conv::AllForms()) {
        EXPECT_EQ(testing_support::ReadFile(propertyFolder() / form->schemaFile()), ZqCFormSchemaWriter::schema(*form))
            << form->schemaFile();
        EXPECT_EQ(testing_support::ReadFile(propertyFolder() / form->stylesheetFile()),
                  ZqCFormSchemaWriter::stylesheet(*form))
            << form->stylesheetFile();
        EXPECT_NE(catalogue.find(ZqCFormSchemaWriter::catalogueLine(*form) + "\n"), std::string::npos);
    }
}

TEST(FormTable, MergingTheCatalogueKeepsTheLinesOfOtherForms) {
    std::string merged = ZqCFormSchemaWriter::mergeCatalogue("# forms\nTEG108,1.0,./a.xsl,./a.xsd\nLFI001,1.1,old,old\n");
    EXPECT_EQ(merged.rfind("# forms\nTEG108,1.0,./a.xsl,./a.xsd\n", 0), 0u);
    EXPECT_EQ(merged.find("old"), std::string::npos);
}

// Every rule of every table has its message, every element code is unique, and the columns that
// make up dates, periods and conditions exist.
TEST(FormTable, EveryRuleHasItsMessageAndEveryElementItsOwnCode) {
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
            if (c.max >= c.min) {
                EXPECT_NO_THROW(conv::RangeMessage(c.min, c.max));
            }
            if (!c.values.empty()) {
                EXPECT_NO_THROW(conv::ValuesMessage(c.values));
            }
            EXPECT_TRUE(elements.insert(form->element(number)).second);
        }
        auto inRange = [&](int number) { return number >= 1 && number <= form->fieldCount(); };
        for (const auto& date : form->dates) {
            EXPECT_TRUE(inRange(date.year) && inRange(date.month) && (!date.day || inRange(date.day))) << date.caption;
            EXPECT_EQ(form->column(date.year).role, conv::Role::DatePart) << date.caption;
        }
        for (const auto& period : form->periods) {
            EXPECT_LT(static_cast<size_t>(period.from), form->dates.size());
            EXPECT_LT(static_cast<size_t>(period.to), form->dates.size());
        }
        for (const auto& condition : form->conditions) EXPECT_TRUE(inRange(condition.column) && inRange(condition.whenColumn));
        EXPECT_TRUE(inRange(form->idColumn) && inRange(form->contractorColumn));
        if (form->groupLimit) {
            EXPECT_NE(form->groupingColumn(), 0);
        }
    }
}

TEST(FormTable, NamesTheConverterCodeOfAMessage) {
    for (int message = 64; message <= 224; ++message)
        EXPECT_EQ(ConverterErrorMessage(conv::CodeOfMessage(message)), message);
    EXPECT_EQ(conv::CodeOfMessage(89), "HCD6034E");
    EXPECT_EQ(conv::CodeOfMessage(142), "HCD6089W");
    EXPECT_THROW(conv::CodeOfMessage(63), std::logic_error);
    EXPECT_THROW(conv::MaxCharsMessage(7), std::logic_error);
}
