/*
 * Feeds scripted pieces of an answer to an HttpExchange and checks the lines it finds and the size
 * at which it gives up.
 */
#include "platform/http/HttpExchange.h"
#include "tests/platform/http/ScriptedHttpClient.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using Texts = std::vector<std::string>;

Task<Texts> ReadLines(HttpExchange& exchange) {
    Texts lines;
    while (const auto line = co_await exchange.ReadLine()) lines.push_back(*line);
    co_return lines;
}

TEST(HttpExchange, FindsTheLinesHoweverTheBytesAreCut) {
    const struct {
        Texts pieces, lines;
    } cases[] = {
        {{"a\nb\rc\r\nd"}, {"a", "b", "c", "d"}},
        {{"a\r", "\nb", "b\n"}, {"a", "bb"}},
        {{"a\r", "\n", "\n"}, {"a", ""}},
        {{}, {}},
    };
    for (const auto& [pieces, lines] : cases) {
        ScriptedHttpClient http;
        HttpExchange exchange(http, {"https://host/"});
        auto reading = ReadLines(exchange);
        for (const auto& piece : pieces) http.Stream(piece);
        http.Answer();
        EXPECT_EQ(reading.Result(), lines);
    }
}

TEST(HttpExchange, HangsUpOnAnAnswerWithoutEnd) {
    ScriptedHttpClient http;
    HttpExchange exchange(http, {"https://host/"});
    auto reading = exchange.ReadAll();
    // Fills the body exactly to its limit, so that the next single byte goes over it.
    http.Stream(std::string(HttpExchange::MaxBodySize, 'x'));
    http.Stream("x");

    EXPECT_THROW(reading.Result(), HttpError);
    EXPECT_FALSE(http.IsCallHeld());
}

} // namespace
} // namespace vexa
