/*
 * Tests TableFields, which splits one comma-separated table line and reads each field by position
 * as a typed value. A field that does not read as the asked type raises a TableError. The error
 * carries the table and line numbers given at construction, and the field as "name (field n)".
 */
#include "foundation/table_fields.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/errors.h"

namespace ruvo {
namespace {

TEST(TableFields, ReadsEachTypeByPosition) {
    const TableFields fields("12,-70000,2.5,true,FALSE,0,剣士,,-1", 7, 3);
    EXPECT_EQ(fields.Count(), 9u);
    EXPECT_EQ(fields.Int16(0, "ID"), 12);
    EXPECT_EQ(fields.Int32(1, "Money"), -70000);
    EXPECT_EQ(fields.Double(2, "Rate"), 2.5);
    EXPECT_TRUE(fields.Boolean(3, "Open"));
    EXPECT_FALSE(fields.Boolean(4, "Open"));
    EXPECT_FALSE(fields.Boolean(5, "Open"));
    EXPECT_EQ(fields.Text(6, "Name"), "剣士");
    EXPECT_EQ(fields.Text(7, "Note"), "");
    EXPECT_TRUE(fields.Boolean(8, "Open"));  // any number but 0 is true
}

TEST(TableFields, RefusesWhatDoesNotReadNamingTableLineAndField) {
    // Each field fails one read. 40000 is above Int16's 32767, " 5" has a leading space that Int32
    // refuses here, and Int16 refuses 1.5 rather than rounding it. "yes" is not a Boolean, 0x10 is
    // hexadecimal, the sixth field is empty, and index 6 is past the six fields.
    const TableFields fields("40000, 5,1.5,yes,0x10,", 2, 14);
    const struct {
        const char* what;
        std::function<void()> read;
        const char* field;
    } cases[] = {
        {"beyond 16 bits", [&] { fields.Int16(0, "Level"); }, "Level (field 0)"},
        {"a space", [&] { fields.Int32(1, "Price"); }, "Price (field 1)"},
        {"a fraction", [&] { fields.Int16(2, "Count"); }, "Count (field 2)"},
        {"not a Boolean", [&] { fields.Boolean(3, "Open"); }, "Open (field 3)"},
        {"hexadecimal", [&] { fields.Int32(4, "Flags"); }, "Flags (field 4)"},
        {"empty", [&] { fields.Double(5, "Rate"); }, "Rate (field 5)"},
        {"missing", [&] { fields.Text(6, "Name"); }, "Name (field 6)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.read();
            // Reached only when the read returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const TableError& error) {
            EXPECT_EQ(error.table(), 2);
            EXPECT_EQ(error.line(), 14);
            EXPECT_EQ(error.field(), c.field);
        }
    }
}

}  // namespace
}  // namespace ruvo
