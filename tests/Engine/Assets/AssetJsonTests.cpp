/*
 * Feeds JSON text to the parser and to a typed reader and compares the results or the whole error
 * message. Text that is no valid JSON is refused with a line and column; duplicate keys, excessive
 * nesting and values of the wrong type are refused with the path of the field. Small helpers build
 * an initializer document around one part under test, and two tables of cases run through
 * parameterized tests. The messages are compared in full, so a change of wording in the parser or
 * reader shows up here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Engine/Assets/AssetJson.h"
#include "Engine/Assets/InitializerConfig.h"

using namespace Orvane::Engine;
using Orvane::Tests::InitializerConfig;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The reader's message for a document, or "" when it reads.
std::string ReadError(const std::string& text) {
    try {
        // Parsing and reading share the try block, so the message may come from either step.
        const auto document = AssetDocument::Parse(text, "fixture.json");
        InitializerConfig::Read(document.Root());
        return "";
    } catch (const AssetError& e) {
        // Each refused document also has its file name checked, without every test having to ask
        // for it.
        EXPECT_EQ(e.File(), "fixture.json");
        return e.what();
    }
}

// A valid initializer with one part replaced.
std::string Initializer(const std::string& sockets, const std::string& extra = "") {
    // Both arguments are pasted in as raw JSON, so a caller can pass null or an object where an
    // array belongs. The extra text follows the sockets directly and must bring its own comma:
    // "[]" with ", \"seed\": 1" ends the document in "scriptableFeatures": [], "seed": 1}.
    return R"({"modules": ["M"], "dataProviders": [], "loadingSeconds": 0, "scriptableFeatures": )" +
           sockets + extra + "}";
}

const std::string ThreeSockets(const std::string& third) {
    // The first two entries are valid, so an error in the third must name index 2; a reader that
    // reported a wrong index would be caught.
    return R"([{"enabled": true, "priority": 0, "scriptableFeature": "A"},
               {"enabled": true, "priority": 1, "scriptableFeature": "B"}, )" +
           third + "]";
}

std::string Socket(const std::string& priority) {
    // The priority is raw JSON as well: 2.5 goes in as a number, while a string has to bring its
    // quotes.
    return R"({"enabled": true, "scriptableFeature": "C", "priority": )" + priority + "}";
}

}  // namespace

TEST(AssetJsonTest, ReadsEveryFieldTypeAndToleratesUnknownFields) {
    const auto document = AssetDocument::Parse(R"({
        "modules": ["Modules/Audio"], "dataProviders": [], "designerNote": {"any": [1, 2]},
        "scriptableFeatures": [{"enabled": false, "priority": -2147483648, "scriptableFeature": "F", "x": 1}],
        "staticData": [{"asset": "A", "key": "k", "warmUp": true, "amount": 2147483647}],
        "logLevel": "Error", "timeScale": 0.25, "loadingSeconds": 3, "seed": -9223372036854775808,
        "subsystems": null})",
                                               "fixture.json");
    const InitializerConfig config = InitializerConfig::Read(document.Root());
    EXPECT_EQ(config.modules, std::vector<std::string>{"Modules/Audio"});
    EXPECT_TRUE(config.dataProviders.empty());
    EXPECT_TRUE(config.subsystems.empty());  // null reads as absent
    ASSERT_EQ(config.scriptableFeatures.size(), 1u);
    EXPECT_FALSE(config.scriptableFeatures[0].enabled);
    // The integers here sit on the very ends of their ranges; the error cases below go one step
    // further and are refused.
    EXPECT_EQ(config.scriptableFeatures[0].priority, INT32_MIN);
    ASSERT_EQ(config.staticData.size(), 1u);
    EXPECT_EQ(config.staticData[0].amount, INT32_MAX);
    EXPECT_TRUE(config.staticData[0].warmUp);
    EXPECT_EQ(config.logLevel, LogLevel::Error);
    EXPECT_EQ(config.timeScale, 0.25f);
    // The document writes 3 without a fraction, and a floating-point field takes it.
    EXPECT_EQ(config.loadingSeconds, 3.0);
    EXPECT_EQ(config.seed, INT64_MIN);
}

TEST(AssetJsonTest, IntegersWrittenAsWholeNumbersAreAccepted) {
    // A fraction or an exponent does not matter as long as the value is whole: 5.0 reads as 5 and
    // -2e3 as -2000, while 2.5 is refused below.
    EXPECT_EQ(ReadError(Initializer(ThreeSockets(Socket("5.0")))), "");
    EXPECT_EQ(ReadError(Initializer(ThreeSockets(Socket("-2e3")))), "");
}

// One refused document with its full expected message. PrintTo makes GoogleTest show the case name
// in its output instead of the raw bytes of the struct.
struct ReadErrorCase {
    const char* name;
    std::string text;
    std::string message;
    friend void PrintTo(const ReadErrorCase& c, std::ostream* os) { *os << c.name; }
};

class AssetReadErrorTest : public testing::TestWithParam<ReadErrorCase> {};

// A document that reads without error yields an empty string here and so fails the comparison.
TEST_P(AssetReadErrorTest, NamesTheFileAndTheFieldPath) {
    EXPECT_EQ(ReadError(GetParam().text), GetParam().message);
}

// The lambda turns the case names into test names, so they must be unique and hold only letters,
// digits and underscores. 3e9 is whole but above 2147483647, so it fails on range, not on type.
// The seed 9223372036854775808 is one too large and is still printed exactly; the 24-digit one
// does not fit 64 bits at all and appears rounded. 1e39 fits a double but not a float, whose
// maximum is about 3.4e38. The "StringElement" document lacks other required fields, yet the bad
// module is what gets reported, because reading stops at the first error.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetReadErrorTest,
    testing::Values(
        ReadErrorCase{
            "WrongType", Initializer(ThreeSockets(Socket(R"("high")"))),
            R"(fixture.json: field "scriptableFeatures[2].priority": expected an integer, found a string)"},
        ReadErrorCase{
            "Fraction", Initializer(ThreeSockets(Socket("2.5"))),
            R"(fixture.json: field "scriptableFeatures[2].priority": expected an integer, found 2.5)"},
        ReadErrorCase{"Int32TooLargeAsExponent", Initializer(ThreeSockets(Socket("3e9"))),
                      R"(fixture.json: field "scriptableFeatures[2].priority": expected a 32-bit integer )"
                      R"(from -2147483648 to 2147483647, found 3000000000.0)"},
        ReadErrorCase{"Int32TooLarge", Initializer(ThreeSockets(Socket("2147483648"))),
                      R"(fixture.json: field "scriptableFeatures[2].priority": expected a 32-bit integer )"
                      R"(from -2147483648 to 2147483647, found 2147483648)"},
        ReadErrorCase{"Int32TooSmall", Initializer(ThreeSockets(Socket("-2147483649"))),
                      R"(fixture.json: field "scriptableFeatures[2].priority": expected a 32-bit integer )"
                      R"(from -2147483648 to 2147483647, found -2147483649)"},
        ReadErrorCase{"Int64TooLarge", Initializer("[]", R"(, "seed": 9223372036854775808)"),
                      R"(fixture.json: field "seed": expected a 64-bit integer from -9223372036854775808 )"
                      R"(to 9223372036854775807, found 9223372036854775808)"},
        ReadErrorCase{"IntegerBeyondUnsigned64", Initializer("[]", R"(, "seed": 123456789012345678901234)"),
                      R"(fixture.json: field "seed": expected a 64-bit integer from -9223372036854775808 )"
                      R"(to 9223372036854775807, found 1.2345678901234569e+23)"},
        ReadErrorCase{
            "MissingRequired", Initializer(R"([{"priority": 1, "scriptableFeature": "A"}])"),
            R"(fixture.json: field "scriptableFeatures[0].enabled": the field is required but missing)"},
        ReadErrorCase{"NullRequired", Initializer("null"),
                      R"(fixture.json: field "scriptableFeatures": the field is required but missing)"},
        ReadErrorCase{
            "BoolAsNumber", Initializer(R"([{"enabled": 1, "priority": 1, "scriptableFeature": "A"}])"),
            R"(fixture.json: field "scriptableFeatures[0].enabled": expected true or false, found 1)"},
        ReadErrorCase{"ArrayExpected", Initializer(R"({"a": 1})"),
                      R"(fixture.json: field "scriptableFeatures": expected an array, found an object)"},
        ReadErrorCase{"ObjectExpected", Initializer("[[]]"),
                      R"(fixture.json: field "scriptableFeatures[0]": expected an object, found an array)"},
        ReadErrorCase{"StringElement", R"({"modules": ["A", 7]})",
                      R"(fixture.json: field "modules[1]": expected a string, found 7)"},
        ReadErrorCase{"UnknownEnumName", Initializer("[]", R"(, "logLevel": "Loud")"),
                      R"(fixture.json: field "logLevel": unknown name "Loud", expected one of )"
                      R"("Info", "Warning", "Error")"},
        ReadErrorCase{"FloatOutOfRange", Initializer("[]", R"(, "timeScale": 1e39)"),
                      R"(fixture.json: field "timeScale": the number 1e+39 is out of range for a )"
                      R"(single-precision float)"},
        ReadErrorCase{"DoubleAsString", R"({"modules": [], "dataProviders": [], "scriptableFeatures": [],
                                           "loadingSeconds": "1"})",
                      R"(fixture.json: field "loadingSeconds": expected a number, found a string)"},
        ReadErrorCase{"ReaderCheck",
                      Initializer("[]", R"(, "staticData": [{"asset": "A", "key": "k", "amount": -1}])"),
                      R"(fixture.json: field "staticData[0].amount": must not be negative)"},
        ReadErrorCase{"TopLevelNotObject", "[1, 2]", "fixture.json: expected an object, found an array"}),
    [](const auto& info) { return info.param.name; });

TEST(AssetJsonTest, FieldNamesThatWouldConfusePathsAreQuoted) {
    // Written plainly, the path a.b.c[0] would look like three nested objects; the brackets and
    // quotes show that "a.b" is a single name.
    const auto document = AssetDocument::Parse(R"({"a.b": {"c": [true]}})", "fixture.json");
    try {
        // The value is a boolean, so reading it as an integer is what raises the error.
        document.Root().Object("a.b").Array("c").At(0).AsInt32();
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_STREQ(e.what(), R"(fixture.json: field "["a.b"].c[0]": expected an integer, found a boolean)");
    }
}

// Names from the file reach the log line escaped, DEL included (the serializer leaves that one alone).
TEST(AssetJsonTest, ControlCharactersInNamesAreEscapedInMessages) {
    // JSON allows a raw DEL byte in a string, so it gets past the parser. Giving the key twice is
    // simply a way to make a message that contains it.
    EXPECT_EQ(ReadError("{\"l\x7f\": 1, \"l\x7f\": 2}"),
              R"(fixture.json: field "["l\u007f"]": the key is given twice in the same object)");
    // The parser decodes this escape into the real control character, so the message has to escape
    // it again. The repeated key sits one level down, which puts the escaped name inside a longer
    // path.
    EXPECT_EQ(ReadError(R"({"\u0001": {"a": 1, "a": 2}})"),
              R"(fixture.json: field "["\u0001"].a": the key is given twice in the same object)");
    // The same rule holds for a value that is quoted in a message, not just for keys.
    EXPECT_EQ(ReadError(Initializer("[]", ", \"logLevel\": \"Lo\x7f\"")),
              R"(fixture.json: field "logLevel": unknown name "Lo\u007f", expected one of )"
              R"("Info", "Warning", "Error")");
}

// Like the cases above, but these documents must already fail in Parse(), before a field is read.
struct ParseErrorCase {
    const char* name;
    std::string text;
    std::string message;
    friend void PrintTo(const ParseErrorCase& c, std::ostream* os) { *os << c.name; }
};

class AssetParseErrorTest : public testing::TestWithParam<ParseErrorCase> {};

TEST_P(AssetParseErrorTest, IsRefusedWithAPosition) {
    try {
        AssetDocument::Parse(GetParam().text, "fixture.json");
        // Reached only if nothing was thrown, so a document that parses fails the test.
        FAIL() << "parsed";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.what(), GetParam().message);
        EXPECT_EQ(e.File(), "fixture.json");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssetParseErrorTest,
    testing::Values(
        ParseErrorCase{"SyntaxError", "{\n  \"a\": 1,\n  \"b\": }",
                       "fixture.json:3:8: malformed JSON: syntax error while parsing value - unexpected '}'; "
                       "expected '[', '{', or a literal"},
        ParseErrorCase{
            "Truncated", "{\"a\": [1, 2",
            "fixture.json:1:12: malformed JSON: syntax error while parsing array - unexpected end of "
            "input; expected ']'"},
        ParseErrorCase{
            "Empty", "",
            "fixture.json:1:1: malformed JSON: syntax error while parsing value - unexpected end of "
            "input; expected '[', '{', or a literal"},
        ParseErrorCase{
            "TrailingText", "{} x",
            "fixture.json:1:4: malformed JSON: syntax error while parsing value - invalid literal; "
            "last read: '{} x'; expected end of input"},
        ParseErrorCase{"InvalidUtf8", "{\"a\": \"\xff\"}",
                       "fixture.json:1:8: malformed JSON: syntax error while parsing value - invalid string: "
                       "ill-formed UTF-8 byte; last read: '\"\\xff'"},
        ParseErrorCase{"DuplicateKey", R"({"a": [{"b": 1, "b": 2}]})",
                       R"(fixture.json: field "a[0].b": the key is given twice in the same object)"},
        ParseErrorCase{"NumberBeyondDouble", R"({"x": [1, 1e400]})",
                       R"(fixture.json: field "x[1]": the number 1e400 is out of range)"},
        ParseErrorCase{"TooDeep", std::string(64, '[') + "{\"a\": []}" + std::string(64, ']'),
                       [] {
                           // Builds the expected path: one [0] for each of the 64 arrays that
                           // enclose the refused object. The counts in the text, the loop and the
                           // message belong together, so a change of the depth limit has to reach
                           // all of them.
                           std::string path;
                           for (int i = 0; i < 64; ++i)
                               path += "[0]";
                           return "fixture.json: field \"" + path + "\": nested deeper than 64 levels";
                       }()}),
    [](const auto& info) { return info.param.name; });

TEST(AssetJsonTest, NestingUpToTheLimitParses) {
    // Uses exactly the allowed number of arrays, so together with the "TooDeep" case it pins both
    // sides of the limit. The innermost array is empty but still counts as a level.
    const std::string text =
        std::string(AssetDocument::MaxDepth, '[') + std::string(AssetDocument::MaxDepth, ']');
    const auto document = AssetDocument::Parse(text, "fixture.json");
    // The outermost array holds one element, the next array.
    EXPECT_EQ(document.Root().Size(), 1u);
}

TEST(AssetJsonTest, MembersOfAKeyedObjectCarryTheirPaths) {
    const auto document = AssetDocument::Parse(R"({"costs": {"coin": 3, "gem": "x"}})", "fixture.json");
    const auto members = document.Root().Object("costs").Members();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].first, "coin");
    EXPECT_EQ(members[0].second.AsInt32(), 3);
    // A member knows its full path from the root, not just its own key, so an error raised later
    // can still name the field.
    EXPECT_EQ(members[1].second.Path(), "costs.gem");
    // Listing the members checks no types; the string "x" is refused only when it is read as an
    // integer.
    EXPECT_THROW(members[1].second.AsInt32(), AssetError);
}
