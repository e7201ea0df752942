/*
 * Checks the nesting limit for JSON text right at its edge, with brackets both inside and outside
 * strings.
 */
#include "core/JsonNesting.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa {
namespace {

std::string Nested(int depth, std::string_view inside = "") {
    return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

TEST(JsonNesting, CountsOnlyTheBracketsOutsideStrings) {
    const std::string brackets(MaxJsonNesting + 8, '[');
    // Two objects around one array fewer than the limit are one level too deep. An escaped quote
    // keeps a string open, but an escaped backslash does not, so the brackets after it count.
    const struct {
        std::string text;
        bool isWithin;
    } cases[] = {
        {Nested(MaxJsonNesting), true},
        {Nested(MaxJsonNesting + 1), false},
        {R"({"a":{"b":)" + Nested(MaxJsonNesting - 1) + "}}", false},
        {Nested(MaxJsonNesting) + Nested(MaxJsonNesting), true},
        {R"({"name":")" + brackets + R"("})", true},
        {R"({"name":"\")" + brackets + R"("})", true},
        {R"(["\\",)" + Nested(MaxJsonNesting) + "]", false},
        {std::string(100'000, '{'), false},
    };
    for (const auto& [text, isWithin] : cases) EXPECT_EQ(JsonNestsWithinLimit(text), isWithin) << text;
}

} // namespace
} // namespace vexa
