/*
 * Feeds Record with faulty, overly deep and ordinary JSON and checks the errors, the written text
 * and the values read back. Faults in a text or its fields come out as a DataError, while a file
 * that is missing or cannot be written gives a false result.
 */
#include "engine/storage/record.h"

#include <gmock/gmock.h>

#include <locale>
#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace engine {
namespace {

TEST(Record, ErrorsNameTheFileTheFieldAndTheFault) {
    // 4294967297 is 2 to the power of 32 plus 1. Cut down to 32 bits it would be 1 and pass, so
    // the range has to be checked on the full number.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"pins": [{"row": 1}, {"row": 10}]})", "level.json: pins[1].row must be from 0 to 9"},
        {R"({"pins": [{"row": 4294967297}]})", "pins[0].row must be from 0 to 9"},
        {R"({"pins": [{"row": 1.5}]})", "pins[0].row must be a whole number"},
        {R"({"pins": [{}]})", "pins[0].row is missing"},
        {R"({"pins": [3]})", "pins[0] must be an object"},
        {R"({"pins": []})", "pins must have at least 1 items"},
        {"{\n\"pins\": [", "line 2"},
    };
    for (const auto& bad : cases) {
        const auto read = [&] {
            for (const Record& pin : Record::Parse(bad.text, "level.json")["pins"].Items(1)) pin["row"].Int(0, 9);
        };
        EXPECT_THAT(read, testing::ThrowsMessage<DataError>(testing::HasSubstr(bad.message)));
    }
}

// Each level of a value takes a stack frame when it is copied, as an object's members are when it grows.
std::string DeeplyNested(int depth) {
    // A depth of 1 gives {"pins": {"a": 0}, "more": 1}. The member after the nested one makes the
    // outer object grow while it already holds the deep value.
    std::string text = R"({"pins": )";
    for (int level = 0; level < depth; ++level) text += R"({"a": )";
    return text + "0" + std::string(depth, '}') + R"(, "more": 1})";
}

TEST(Record, TextsNestingDeeperThanAnyFileAreRefusedBeforeTheyCanExhaustTheStack) {
    EXPECT_FALSE(NestsTooDeep(std::string(deepestJson, '[') + std::string(deepestJson, ']')));
    EXPECT_TRUE(NestsTooDeep(std::string(deepestJson + 1, '[')));
    // Brackets inside a string are no nesting, and the escaped quote does not end the string, so
    // the last bracket is still text.
    EXPECT_FALSE(NestsTooDeep(R"({"name": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"["})"));
    EXPECT_THAT([] { Record::Parse(DeeplyNested(200'000), "level.json"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("level.json: lists and objects nest deeper")));
}

TEST(Record, AWrittenFileIsShortAndReadsBackExactly) {
    const TempFolder folder;
    const auto file = folder.path / "levels" / "1.json";
    EXPECT_FALSE(Record::FromFile(file));
    ASSERT_TRUE(WriteRecordFile(file, {{"name", "a \"b\""}, {"at", {0.1f, 1 / 3.f}}}));
    EXPECT_EQ(ReadFile(file), "{\"name\": \"a \\\"b\\\"\", \"at\": [0.1, 0.33333334]}\n");
    EXPECT_EQ((*Record::FromFile(file))["at"].Point(), Vec2(0.1f, 1 / 3.f));
    // The parent here is a file, so no folder can be made; the write reports false rather than
    // throwing.
    EXPECT_FALSE(WriteRecordFile(file / "below_a_file.json", 1));
}

TEST(Record, ADecimalCommaChangesNoFile) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale owns the facet and deletes it. A writer that followed the global locale would
    // turn 1234.5 into 1.234,5.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    const std::string text = RecordText({1234.5f, 0.1, 12345});
    const float read = Record::Parse(text, "").Items()[0].Float();
    std::locale::global(before);
    EXPECT_EQ(text, "[1234.5, 0.1, 12345]\n");
    EXPECT_EQ(read, 1234.5f);
}

} // namespace
} // namespace engine
