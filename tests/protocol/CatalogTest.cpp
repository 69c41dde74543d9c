/*
 * Holds the messages registered in MsgCreatorSet to common rules: their ids, their base types, the
 * side that may send them, and how they cope with cut or oversized input. Bodies come from
 * decoding byte patterns instead of filling fields, so a newly registered message is covered by
 * the loops at once. Its id must still be added to the ranges of the first test.
 */
#include "base/Hex.h"
#include "base/StreamReader.h"
#include "protocol/LocalMessages.h"
#include "protocol/MsgConnectionState.h"
#include "protocol/MsgCreatorSet.h"
#include "protocol/MsgFrame.h"
#include "protocol/RoomMessages.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Decodes a body without a frame header. The id must be registered, because the created message is
// used unchecked, and a short body is still expected to be read successfully.
std::unique_ptr<IMsg> decodeBody(uint16_t id, std::span<const uint8_t> body)
{
    auto message = MsgCreatorSet::create(id);
    StreamReader reader(body);
    EXPECT_TRUE(message->fromStream(reader));
    return message;
}

/// A frame with something in its lists and strings: wherever they stand, counts read as small numbers.
std::vector<uint8_t> sampleFrame(uint16_t id, size_t phase)
{
    // Each fourth byte from phase on is 4 and the rest are 0. With phase 0, a little-endian 32-bit
    // count at offset 0 reads 4; one at offset 1 needs phase 1 for that. Encoding the decoded
    // message again drops the bytes it had no use for.
    std::vector<uint8_t> body(320);
    for (size_t i = phase; i < body.size(); i += 4)
        body[i] = 4;
    return encodeFrame(*decodeBody(id, body));
}

}  // namespace

TEST(Catalog, HoldsExactlyTheIdsOfTheProtocol)
{
    std::set<int> expected;
    // Both ends are inclusive. Gaps such as 1012 and 1142 are ids without a message, and comparing
    // whole sets reports an extra id as well as a lost one.
    const std::pair<int, int> ranges[] = {
        {1, 2},         {1000, 1011},   {1013, 1013},   {1015, 1141},   {1143, 1220},   {2001, 2036},  {10011, 10013},
        {10015, 10017}, {10023, 10023}, {10025, 10027}, {10029, 10029}, {10032, 10035}, {10038, 10054}};
    for (const auto& [first, last] : ranges) {
        for (int id = first; id <= last; ++id)
            expected.insert(id);
    }

    std::set<int> ids;
    for (const auto& [id, create] : MsgCreatorSet::getCreatorSet()) {
        const auto message = create();
        ids.insert(message->getMsgId());
        EXPECT_EQ(message->getMsgId(), id);
        EXPECT_TRUE(message->getRtti().isDerived("IMsg"));
        EXPECT_EQ(message->getRtti().isDerived("IMsgLoc"), id > 10000);
    }
    EXPECT_EQ(ids, expected);
}

TEST(Catalog, TheFirstCreatorOfAnIdStays)
{
    // Adding to a taken id reports true although the new creator is ignored. Had it replaced the
    // first, create would return null here.
    EXPECT_TRUE(MsgCreatorSet::AddCreator(1115, [] { return std::unique_ptr<IMsg>(); }));
    EXPECT_TRUE(MsgCreatorSet::create(1115)->getRtti().isType("MsgPresentVipNotiy"));
}

TEST(Catalog, EveryMessageSurvivesARoundTrip)
{
    for (const auto& [id, create] : MsgCreatorSet::getCreatorSet()) {
        // The default message covers empty lists and strings, the three phases cover filled ones.
        for (const auto& frame : {encodeFrame(*create()), sampleFrame(id, 0), sampleFrame(id, 1), sampleFrame(id, 2)}) {
            const DecodedFrame decoded = decodeFrame(frame);
            ASSERT_TRUE(decoded.message) << id;
            EXPECT_EQ(decoded.consumed, decoded.size) << id;
            // Compared as bytes, so the messages need no equality operator, and as hex, so a
            // failure can be read.
            EXPECT_EQ(toHex(encodeFrame(*decoded.message)), toHex(frame));
        }
    }
}

TEST(Catalog, CutBodiesAndHugeCountsDecodeToNoMoreThanWasThere)
{
    for (const auto& [id, create] : MsgCreatorSet::getCreatorSet()) {
        const auto frame = sampleFrame(id, 0);
        // The cuts run from an empty body up to and including the whole one.
        for (auto end = frame.begin() + kFrameHeaderSize; end <= frame.end(); ++end) {
            // A buffer of its own, so that the sanitizer sees a read past the cut.
            std::vector<uint8_t> body(frame.begin() + kFrameHeaderSize, end);
            decodeBody(id, body);

            // Whatever count stands at the cut now reads as its largest value, 255 or 65535, or as
            // -1 if it is signed. The message must still fit a frame, and its size may exceed the
            // input by a small margin for fields left at their defaults, but not by invented
            // items.
            body.insert(body.end(), 4, 0xFF);
            const size_t size = encodeFrame(*decodeBody(id, body)).size();
            ASSERT_TRUE(size > 0 && size < body.size() + 128) << id << ' ' << toHex(body);
        }
    }
}

TEST(Catalog, SaysWhyBytesAreNoMessage)
{
    using enum DecodedFrame::Status;
    // The length is a little-endian 16-bit number that includes the four header bytes. So 5 with
    // four bytes present is truncated, 3 is below the header itself, and f403 is id 1012, which
    // lies in a gap of the catalogue.
    const std::pair<const char*, DecodedFrame::Status> cases[] = {{"", Truncated},
                                                                  {"0400ec", Truncated},
                                                                  {"0500ec03", Truncated},
                                                                  {"0300ec03", BadLength},
                                                                  {"0400f403", UnknownId}};
    for (const auto& [bytes, status] : cases) {
        const DecodedFrame frame = decodeFrame(*fromHex(bytes));
        EXPECT_EQ(frame.status, status) << bytes;
        EXPECT_FALSE(frame.message);
    }
}

TEST(Catalog, EachClassHasOneSideThatMaySendIt)
{
    // These ids have to be looked up first; for the others the number alone decides between host
    // and server.
    const std::set<uint16_t> ownThreads = {MsgConnectionState::kId, MsgLoadingFile::kId, MsgLoadingData::kId};
    for (const auto& [id, create] : MsgCreatorSet::getCreatorSet()) {
        const MsgOrigin expected = ownThreads.contains(id) ? MsgOrigin::Process
                                   : id > 10000            ? MsgOrigin::Host
                                                           : MsgOrigin::Server;
        EXPECT_EQ(MsgCreatorSet::originOf(id), expected) << id;
    }
    EXPECT_EQ(MsgCreatorSet::originOf(1012), std::nullopt);
}

TEST(Catalog, ASenderIsRefusedWhatAnotherSideSends)
{
    using enum DecodedFrame::Status;
    const std::vector<uint8_t> unknown = *fromHex("0400f403");
    // The same bytes are accepted or refused depending on the sender passed in. An id that nobody
    // owns is still reported as unknown, not as refused, and a message is handed out for Decoded
    // alone.
    const std::tuple<std::vector<uint8_t>, MsgOrigin, DecodedFrame::Status> cases[] = {
        {encodeFrame(MsgEnterRoomAck{}), MsgOrigin::Server, Decoded},
        {encodeFrame(MsgEnterRoomAck{}), MsgOrigin::Host, Refused},
        {encodeFrame(MsgBillingResponse{}), MsgOrigin::Server, Refused},
        {encodeFrame(MsgBillingResponse{}), MsgOrigin::Host, Decoded},
        {encodeFrame(MsgLoadingFile{}), MsgOrigin::Host, Refused},
        {encodeFrame(MsgConnectionState{}), MsgOrigin::Server, Refused},
        {unknown, MsgOrigin::Server, UnknownId},
    };
    for (const auto& [frame, sender, status] : cases) {
        const DecodedFrame decoded = decodeFrame(frame, sender);
        EXPECT_EQ(decoded.status, status) << toHex(frame);
        EXPECT_EQ(decoded.message != nullptr, status == Decoded) << toHex(frame);
    }
}
