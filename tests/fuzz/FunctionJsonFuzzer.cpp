/*
 * Replaces a stretch of a sample JSON text with fuzzer bytes and gives the result to one reader
 * from a table of request and result records. What was read must come out the same after being
 * written and read again, or the process aborts. A RecordError counts as a proper refusal.
 */
#include "shared/functions/DataFunctions.h"
#include "shared/functions/FriendFunctions.h"
#include "shared/functions/FunctionJson.h"
#include "shared/functions/TicketFunction.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace vexa {
namespace {

/// Has the keys of several records, so that a small change to it reaches deep into each.
constexpr std::string_view Sample =
    R"({"DorvoError":1,"Result":"x","PassRewards":"y","AddedFriend":"z",)"
    R"("TicketResponse":{"TicketId":"T","MatchmakingError":2},)"
    R"("Snapshots":[{"TeamMembers":[{"EntityItemType":3,"Skin":1}],"LastLoginTime":"2026-12-18T01:26:23.5Z"}],)"
    R"("InventoryActionResultPiece":{"MarbleCrushResultPointers":[{"CrushContents":[{"Type":5,"ContentId":3}]}]},)"
    R"("SaveProfileResultPiece":{"Teams":[{"TeamMembers":[null,{"EntityItemType":2}]}],"ProfilePictureId":1},)"
    R"("SaveProfileRequestPiece":{"EntityItemInstancesForTeam":[{"EntityItemType":5,"Level":1,"Skins":[1]}]}})";

/// Whatever was read can be written again, and then reads the same.
template <class Record>
void ReadAndRewrite(const std::string& text) {
    // The input itself is no yardstick, since spacing alone can differ from what ToJson writes.
    const std::string written = ToJson(FromJson<Record>(text));
    if (ToJson(FromJson<Record>(written)) != written) std::abort();
}

void Fuzz(FuzzedDataProvider input) {
    // The instances share one signature, so the input can pick a record type at run time.
    static constexpr void (*Readers[])(const std::string&) = {
        ReadAndRewrite<GetDataResult>,
        ReadAndRewrite<SaveDataResult>,
        ReadAndRewrite<RunInventoryActionsResult>,
        ReadAndRewrite<GetTitleFilesDataResult>,
        ReadAndRewrite<ManageFriendsResult>,
        ReadAndRewrite<GetProfileSnapshotsResult>,
        ReadAndRewrite<InitialCreateTicketResult>,
        ReadAndRewrite<InitialCreateTicketRequest>,
    };

    const auto read = input.PickValueInArray(Readers);
    const auto start = input.ConsumeIntegralInRange<size_t>(0, Sample.size());
    const auto length = input.ConsumeIntegralInRange<size_t>(0, Sample.size());
    // Both numbers may reach the full size: replace cuts the length off at the end of the text.
    // Start 0 with the full length swaps the whole sample, and a start at the end only appends.
    read(std::string(Sample).replace(start, length, input.ConsumeRemainingBytesAsString()));
}

} // namespace
} // namespace vexa

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        vexa::Fuzz({data, size});
    } catch (const vexa::RecordError&) {
    }
    return 0;
}
