/*
 * Runs matches from JSON text held in memory and checks the output, the complaints about malformed
 * files, and the soak check's ability to find a lost tick. Reading and playing go through one
 * helper, so an exception from either step reaches the test that called it.
 */
#include "tools/vexa-match/RunMatch.h"
#include "tools/vexa-match/Soak.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vexa {
namespace {

using testing::HasSubstr;

std::string Play(const std::string& file, bool trace) {
    std::istringstream in(file);
    std::ostringstream out;
    RunMatch(MatchFile::Read(in), trace, out);
    return out.str();
}

TEST(VexaMatch, TracesEveryTickAndEndsWithTheResult) {
    const std::string file = R"({"seed":7, "seconds":1, "timeline":[{"type":"SpeedUp","at":0,"magnitude":1.5}],
        "bottom":[{"card":"t_Yurra","level":2}], "top":[], "inputs":[{"tick":1,"packed":16128}]})";
    const std::string result = Play(file, false);
    const std::string trace = Play(file, true);

    // The digest is checked for its form alone, not its value.
    EXPECT_THAT(result, testing::MatchesRegex(R"(\{"state":"TieGame","lastTick":25,"digest":"[0-9a-f]{16}"\})"
                                              "\n"));
    // The two texts come from separate runs, so this also shows that tracing leaves the result and
    // its digest unchanged.
    EXPECT_THAT(trace, testing::EndsWith(result));
    // One line for the result leaves 26 for the trace, which fits ticks 0 to 25.
    EXPECT_EQ(std::ranges::count(trace, '\n'), 27);
    EXPECT_THAT(trace,
                HasSubstr(R"({"tick":1,"elixir":[114532460,25884336236],"entities":[{"id":0,"kind":"Charge Nexus")"));
    EXPECT_THAT(trace,
                HasSubstr(R"({"id":6,"kind":"Yurra Traveler","side":0,"x":2061584292,"y":-34359738368,"health":600})"));
}

TEST(VexaMatch, SaysWhatIsWrongWithAFile) {
    // Ends in a comma, so a case continues the object with "bottom" and closes it.
    const std::string start = R"({"seed":1, "seconds":1, "top":[], )";
    // Several cases have more than one fault, so they also fix the order of the checks: the seed
    // is judged before the missing "seconds", and "seconds" before the missing lists.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "not readable as JSON"},
        {"[]", "expected an object"},
        {R"({"seed":1})", R"("seconds" is missing)"},
        {R"({"seed":18446744073709551615})", R"("seed" must be a whole number)"},
        {R"({"seed":1, "seconds":2621})", "from 0 to 2620"},
        {start + R"("bottom":{}})", R"("bottom" must be a list)"},
        {start + R"("bottom":[{"card":"t_Nobody","level":0}]})", R"(unknown card "t_Nobody")"},
        {start + R"("bottom":[], "inputs":[{"tick":0,"packed":-1}]})", R"("packed" must be)"},
        {start + R"("bottom":[], "timeline":[{"type":"SpeedUp","at":1,"magnitude":1e30}]})", R"("magnitude" must be)"},
    };
    for (const auto& [file, complaint] : cases) {
        EXPECT_THAT([&] { Play(file, false); }, testing::ThrowsMessage<BadMatchFile>(HasSubstr(complaint))) << file;
    }
}

TEST(Soak, NamesTheFirstTickThatWentDifferently) {
    PlayedMatch match = PlayedMatch::Play(1);
    ASSERT_GT(match.Ticks.size(), 3u);
    // Read before the erasure, after which index 3 holds the following tick.
    const int lostTick = match.Ticks[3].GameTickIndex;
    match.Ticks.erase(match.Ticks.begin() + 3);

    EXPECT_EQ(match.MismatchInReplay(), lostTick);
    EXPECT_EQ(match.MismatchInStream(GameSide::BOTTOM), lostTick);
    EXPECT_EQ(match.MismatchInStream(GameSide::TOP), lostTick);
}

} // namespace

} // namespace vexa
