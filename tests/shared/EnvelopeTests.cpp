/*
 * Tests the envelope in which records travel: a record becomes a FlatBuffer, the buffer a Brotli
 * stream, and the stream Base64 text. FlatSerialize and Deserialize run the whole chain, and other
 * tests enter it halfway to build input that the writer itself would not produce. Reading is the
 * strict side: whatever is malformed, too large or out of range must end in a RecordError, while
 * the writer passes bad values through, which is how the refusal tests get theirs.
 */
#include "shared/envelope/Envelope.h"
#include "tests/shared/SampleRecords.h"

#include <brotli/encode.h>
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

namespace vexa {
namespace {

using Bytes = std::vector<uint8_t>;

// Runs the same check for each record through a fold over the comma operator; the type name in the
// message tells which root failed.
template <class... Roots>
void ExpectRoundTrips(const Roots&... records) {
    const auto expect = []<class Root>(const Root& record) {
        EXPECT_TRUE(Deserialize<Root>(FlatSerialize(record)) == record) << typeid(Root).name();
    };
    (expect(records), ...);
}

// Finishes the Brotli stream, unlike the project's own Compress, which leaves it open. The size
// goes in as the capacity of the buffer and comes back as the bytes used, hence the resize.
Bytes ClosedStream(const Bytes& data) {
    size_t size = BrotliEncoderMaxCompressedSize(data.size());
    Bytes stream(size);
    BrotliEncoderCompress(1, BROTLI_DEFAULT_WINDOW, BROTLI_DEFAULT_MODE, data.size(), data.data(), &size,
                          stream.data());
    stream.resize(size);
    return stream;
}

TEST(Envelope, CarriesEveryFieldOfEveryRoot) {
    FlatGetDataResult data = SamplePlayerData();
    // A field that is lost in transit reads back as its default, so only values other than the
    // default can show the loss.
    data.PassPurchased = data.TutorialFinished = true;
    data.MatchesEndedForNothing = 3;
    data.ToldMatchesEndedForNothing = 2;
    const Condition between{ConditionType::TotalWins, OperationType::Between, -3, 9};

    ExpectRoundTrips(data, data.EntityItems[0], *data.StandardStore, MarbleStock{data.Marbles},
                     ProfilePictureStock{data.ProfilePictureIds}, PassRoadInfo{0, 4, {{1, 2}}, {{3, 5}}},
                     TrophyRoadInfo{{{6, 7}}}, GiftMailBox{data.UnopenedGiftData, {8, 9}},
                     TitleGiftData{FlatDate{2026, 1, 2}, {{data.UnopenedGiftData[0], between}}}, SamplePassRoad(),
                     SampleTrophyRoad(), TitleShopData{data.MarbleShop, data.CoinShop, data.PassShop},
                     PlayerObject0{data.ProfilePictureId, data.Teams, 2, FlatDate{2026, 1, 2}, FlatDate{2026, 1, 3},
                                   1.5, -2.5, EIT::t_Jade, 9},
                     PlayerObject1{data.Friends, data.Invitations}, PlayerObject2{data.EntityItems},
                     MatchHistoryEntry{{SampleReplay(), {}}});
}

TEST(Envelope, KeepsAbsentAndEmptyApart) {
    const FlatGetDataResult absent;
    const FlatGetDataResult empty{.DisplayName = "", .Friends = OptionalList<std::string>::Empty()};
    ExpectRoundTrips(absent, empty, PassRoadInfo{}, MatchHistoryEntry{});

    // Asks the list directly, so the difference between absent and empty does not rest on how
    // records compare.
    EXPECT_TRUE(Deserialize<FlatGetDataResult>(FlatSerialize(absent)).Friends.IsAbsent());
    EXPECT_FALSE(Deserialize<FlatGetDataResult>(FlatSerialize(empty)).Friends.IsAbsent());
}

TEST(Envelope, StoresFieldsWherePeersLookForThem) {
    const Bytes buffer = WriteFlatBuffer(SamplePlayerData());
    const auto& table = *flatbuffers::GetRoot<flatbuffers::Table>(buffer.data());
    const auto list = [&](int id) {
        // The field number becomes an offset into the table's vtable: field 17 is found at 4 + 2 *
        // 17 = 38.
        return table.GetPointer<const flatbuffers::Vector<uint8_t>*>(flatbuffers::FieldIndexToOffset(id));
    };
    // The size is given in bytes because the length stored in the vector counts elements, and
    // these may be wider than the uint8_t used to look at them.
    const auto bytesOf = [&](int id, size_t size) { return Bytes(list(id)->data(), list(id)->data() + size); };

    // Numbers lie low byte first, so the closing 0x84, 3 is 3 * 256 + 132 = 900.
    EXPECT_EQ(bytesOf(17, 20), (Bytes{0, 0, 0, 0, 2, 0, 10, 0, 100, 0, 2, 0, 8, 0, 1, 0, 100, 0, 0x84, 3}));
    EXPECT_EQ(bytesOf(28, 20), (Bytes{77, 0, 0, 0, 5, 0, 18, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(bytesOf(31, 3), (Bytes{'T', '1', 0}));

    const Bytes withoutFields = WriteFlatBuffer(TrophyRoadInfo{});
    // Equal bytes show that -1 is the default of both numbers, which FlatBuffers leaves out of the
    // table. A changed default would be misread by peers that still assume -1.
    EXPECT_EQ(WriteFlatBuffer(PassRoadInfo{-1, -1}), withoutFields);
}

TEST(Envelope, ReadsAClosedStreamAndIgnoresTrailingZeros) {
    Bytes buffer = WriteFlatBuffer(SamplePlayerData());
    // A FlatBuffer is read from the root offset at its front, so zeros after its end are never
    // reached.
    buffer.resize(buffer.size() + 100'000);

    EXPECT_TRUE(Deserialize<FlatGetDataResult>(ToBase64(ClosedStream(buffer))) == SamplePlayerData());
}

TEST(Envelope, LeavesItsStreamOpen) {
    // Only an open stream can be continued: here by an uncompressed block of one byte.
    Bytes stream = Compress(Bytes{1, 2});
    // Bit 19, the 0x08 of the third byte, marks the block as uncompressed. The zero bits before it
    // say that it is not the last block and, as the length is stored less one, that it holds one
    // byte: the 3.
    stream.insert(stream.end(), {0x00, 0x00, 0x08, 3});

    EXPECT_EQ(Decompress(stream), (Bytes{1, 2, 3}));
}

TEST(Envelope, NeverReadsACutOffStreamAsAnotherRecord) {
    const FlatGetDataResult data = SamplePlayerData();
    Bytes stream = Compress(WriteFlatBuffer(data));
    // Tries every shorter prefix down to the empty one. Losing only the tail may still leave the
    // full record readable, so success is allowed, but only with equal data; any exception other
    // than RecordError fails the test.
    while (!stream.empty()) {
        stream.pop_back();
        try {
            EXPECT_TRUE(Deserialize<FlatGetDataResult>(ToBase64(stream)) == data) << stream.size();
        } catch (const RecordError&) { // NOLINT(bugprone-empty-catch): a refusal is as good as a reading here.
        }
    }
}

TEST(Envelope, RefusesWhatIsNotOne) {
    const std::string good = FlatSerialize(MarbleStock{});
    // As trailing zeros are harmless, this would be a valid record if it were not one byte over
    // the limit.
    Bytes bomb = WriteFlatBuffer(MarbleStock{});
    bomb.resize(MaxInflatedSize + 1);

    const std::string cases[] = {"",
                                 "abc",
                                 "====",
                                 "!!!!",
                                 good + "\n",
                                 "/////w==",
                                 ToBase64(Compress(Bytes(64, 0xEE))),
                                 ToBase64(ClosedStream(bomb))};
    for (const std::string& text : cases) EXPECT_THROW(Deserialize<MarbleStock>(text), RecordError) << text;
}

TEST(Envelope, RefusesValuesThatCannotExist) {
    // Each row breaks one limit by level, id, skin or price. Picture 15, for example, is the first
    // number past the valid ones.
    const FlatGetDataResult cases[] = {
        {.EntityItems = {{EIT::t_Ark, 10}}},
        {.EntityItems = {{EIT{27}}}},
        {.ProfilePictureIds = {ProfilePictureId{15}}},
        {.Teams = {Team{{EIT::c_Heal, 2}}}},
        {.CoinShop = {{Content::Currency(CurrencyType{9}, 1)}}},
        {.PassShop = ShopItem{Content::Pass(1), {CurrencyType::Gem, -1}}},
        {.Marbles = {Content::PickupMarble(EIT{99}, 1)}},
    };
    for (const auto& data : cases) {
        EXPECT_THROW(Deserialize<FlatGetDataResult>(FlatSerialize(data)), RecordError) << &data - cases;
    }
}

TEST(Envelope, RefusesAReplayThatCannotBePlayed) {
    // A replay with all defaults passes the round trip above, so each row is refused for the one
    // field it sets.
    const MatchReplayEntry cases[] = {
        {.PlayerSide = 2}, {.WinnerSide = 3}, {.TimelineEvents = {{3}}}, {.EnemyTeam = {{EIT::t_Ark, 10}}}};
    for (const auto& replay : cases) {
        EXPECT_THROW(Deserialize<MatchHistoryEntry>(FlatSerialize(MatchHistoryEntry{{replay}})), RecordError)
            << &replay - cases;
    }
}

TEST(Envelope, RefusesASmallBufferThatRepeatsItselfIntoAHugeRecord) {
    flatbuffers::FlatBufferBuilder builder;
    // The string is stored once and all 1000 entries point to it, so about 100 KB of buffer would
    // unfold into 100 MB of names. It has to be created before StartTable, because FlatBuffers
    // does not allow nested building.
    const auto friends = builder.CreateVector(std::vector(1000, builder.CreateString(std::string(100'000, 'a'))));
    const auto table = builder.StartTable();
    builder.AddOffset(flatbuffers::FieldIndexToOffset(0), friends);
    builder.Finish(flatbuffers::Offset<void>(builder.EndTable(table)));

    EXPECT_THROW(ReadFlatBuffer<PlayerObject1>({builder.GetBufferPointer(), builder.GetSize()}), RecordError);
}

} // namespace
} // namespace vexa
