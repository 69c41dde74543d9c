// Client and server share the codec, so a wrong layout cancels out between them. Only bytes written by hand catch it.

#include "base/Hex.h"
#include "base/StreamReader.h"
#include "base/StreamWriter.h"
#include "protocol/AllMessages.h"
#include "protocol/MsgFrame.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// Spaces in the hex text are for the reader's eye. Malformed hex makes value() throw, so a typing
// error cannot pass as a short body.
template <class Message>
Message decode(std::string_view body)
{
    StreamReader reader(fromHex(body).value());
    Message message;
    EXPECT_TRUE(message.fromStream(reader));
    return message;
}

/// The message is written as these bytes, and they are read back whole as a message that is written the same.
template <class Message>
void expectBody(const Message& message, std::string_view body)
{
    // Writing the given message checks the writer, writing the decoded one checks the reader. A
    // field that was swapped in both directions still fails on the first.
    for (const Message& candidate : {message, decode<Message>(body)}) {
        StreamWriter writer;
        EXPECT_TRUE(candidate.toStream(writer));
        EXPECT_EQ(toHex(writer.getBytes()), toHex(fromHex(body).value())) << message.getRtti().getClsName();
    }
}

// Applied to hex text, it repeats bytes: repeat("61", 2044) stands for 2044 letters.
std::string repeat(std::string_view text, int times)
{
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

}  // namespace

TEST(Layout, Frames)
{
    // The length counts its own header: 4 bytes and three 32-bit numbers make 16, written 1000.
    // The id 1004 follows as ec03. A message without fields is just the header, with length 4.
    EXPECT_EQ(toHex(encodeFrame(MsgPing::of(1, 2, 3))), "1000ec03010000000200000003000000");
    EXPECT_EQ(toHex(encodeFrame(MsgShowOffers())), "04003227");
}

TEST(Layout, NumbersAndStrings)
{
    // The first number takes eight bytes in two's complement, the second four: 258 is 0x102, hence
    // 02010000.
    expectBody(MsgUpdatePlayerInfo::of(-2, 258), "feffffffffffffff 02010000");
    // A string is a 32-bit byte count and its text without a terminator; an empty one is the count
    // 0 alone.
    expectBody(MsgClientReConnect::of(1, "abc", 2, 1203, "", 1016, 300),
               "0100000000000000 03000000616263 02 b3040000 00000000 f803 2c010000");

    Msg1v1ConfigAck duel;
    // The list has a count in front, the pair of extras inside the item has none.
    duel.tiers = {{.tier = 1, .buyIn = 2, .extras = {3, 4}, .rate = 0.75f}};
    expectBody(duel, "01000000 01000000 02000000 03000000 04000000 0000403f");
}

TEST(Layout, Defaults)
{
    // A message that nobody filled is not all zeros: some fields start at 1 or -1, and the strings
    // of MsgRoleInfo start as the text "0", written 0100000030.
    expectBody(MsgEnterRoomAck(), "00000000 01000000 00000000 00000000 00000000 00000000 01");
    expectBody(MsgPuzzleMarkNumberAck(), "ffffffff ffffffff ffffffff ff");
    expectBody(MsgRankQueryAck(), "00 01 00 ffff0000 00");
    expectBody(MsgPveCardEvent(), "00 01 00 00 00 00 00");
    expectBody(MsgRoleInfo(), "00000000 0100000030 01 0100000030 00000000");
    EXPECT_EQ(decode<MsgMiniGameEnterAck>("01 02").bet, 1);
}

TEST(Layout, AFieldThatIsCutLeavesItsBytesToANarrowerOne)
{
    // Coins need eight bytes and find four, so they keep 0 and consume nothing. Cash then reads
    // those same four bytes as 5.
    const auto message = decode<MsgUpdatePlayerInfo>("05000000");
    EXPECT_EQ(message.coins, 0);
    EXPECT_EQ(message.cash, 5);
}

TEST(Layout, OddStrings)
{
    // The number behind the string shows where reading went on after it.
    const auto name = [](const std::string& body) {
        const auto message = decode<Msg1v1MatchAck>(body);
        return std::pair(message.opponentName, message.opponentHeadId);
    };
    // All five bytes are consumed, but the text ends at the zero byte.
    EXPECT_THAT(name("05000000 6162006364 07000000"), Pair("ab", 7));
    // 0x07fc is 2044, the longest string that is accepted; 2045 in the next case is not.
    EXPECT_THAT(name("fc070000" + repeat("61", 2044) + "07000000"), Pair(repeat("a", 2044), 7));
    EXPECT_THAT(name("fd070000 07000000"), Pair("", 7)) << "too long: reading goes on after the count";
    EXPECT_THAT(name("0a000000 07000000"), Pair("", 7)) << "cut short: so it does here";
}

TEST(Layout, DecimalText)
{
    // The id travels as a string of decimal digits, not as a binary number.
    expectBody(MsgConnectTapjoy::of(-5), "02000000 2d35");
    expectBody(MsgConnectTapjoy::of(1234567890123), "0d000000 31323334353637383930313233");
    // The text is " 12ab": a leading space is skipped and the number ends at the first letter.
    // Text without any digit gives 0.
    EXPECT_EQ(decode<MsgConnectTapjoy>("05000000 2031326162").playerId, 12);
    EXPECT_EQ(decode<MsgConnectTapjoy>("01000000 61").playerId, 0);
}

TEST(Layout, ListsOfEveryCountWidth)
{
    MsgRoomPlayNumACK players;
    // The count and the room id take one byte, the players two: 513 is 0x201, hence 0102.
    players.counts = {{.roomId = 44, .players = 513}};
    expectBody(players, "0000000000000000 01 2c 0102");

    MsgSlotSpinRewardLine win;
    // Here both counts are 16 bits wide, also the one of the cells nested in a line, whose row and
    // reel take a byte each.
    win.lines = {{.lineNumber = 3, .coins = 9, .cells = {{.row = 1, .reel = 0}, {.row = 2, .reel = 4}}}};
    expectBody(win, "0100 03 09000000 0200 0100 0204");

    MsgRoomInfo lobby;
    // Distinct values in ascending order reveal swapped neighbours. The count is 32 bits wide, and
    // the sixth and seventh fields take eight bytes.
    lobby.rooms = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, MsgRoomInfo::kUnlocked, RoomType::Puzzle, 15}};
    expectBody(lobby, "0000000000000000 01000000 01000000 02000000 03000000 04000000 05000000 0600000000000000"
                      "0700000000000000 08000000 09000000 0a000000 0b000000 0c 00010000 07000000 0f000000");
}

TEST(Layout, CountsThatStandApartFromTheirItems)
{
    MsgPveGridMove grid;
    // The count opens the body, other fields come between, and the moves follow only after them.
    // Reading therefore has to remember the count.
    grid.card = 3;
    grid.moves = {{.cell = 7, .number = 42}};
    expectBody(grid, "0100 03 00 07 2a 0000");

    MsgSlotThemeList slots;
    slots.lastEnteredThemeId = 1001;
    slots.themes = {{1, 2, 3, 4, 5, 6, 7, 8, 9}};
    expectBody(slots, "0100 e9030000 01000000 02000000 03 04000000 05000000 06000000 07 08 09000000");

    Msg7DayRewardInit wheel;
    wheel.currentDay = 7;
    wheel.elapsedSeconds = 5;
    // Both counts, 01 and 02, stand side by side before the first list begins.
    wheel.spinsPerDay = {1};
    wheel.wheelValues = {2, 3};
    expectBody(wheel, "00 07 00 00 00 00 05000000 01 02 01000000 02000000 03000000");
}

TEST(Layout, ConditionalParts)
{
    Msg7DayRewardInit wheel;
    // On day 8 the body ends after the day, whereas day 7 above brings the whole wheel.
    wheel.currentDay = 8;
    expectBody(wheel, "00 08");

    Msg7DayRewardSpinAck spin;
    // With the default result 2 the bonus is left out although it is set. Result 0 brings the rest
    // of the fields.
    spin.bonus = 9;
    expectBody(spin, "02");
    spin.result = 0;
    expectBody(spin, "00 00 00 09000000 00 00 00000000");

    // All four parts are filled, so a part chosen wrongly would show up in the bytes. Type 5 has
    // no part and is written as its type alone.
    MsgMiniGamePlayAck play;
    play.openCard = {.result = 1, .nextStage = 2, .totalRate = 3, .rates = {-1}};
    play.buffer = {.result = 1, .totalWin = 2, .data = {0xAA, 0, 0xBB}};
    play.findPair = {.result = 1, .index = 2, .remainingSeconds = 3, .percent = 4, .pairValue = 5};
    play.respin = {.wildPosition = -1, .values = {1, 2}, .results = {3, 4, 5}, .icons = {11}};
    for (const char* body :
         {"01 01 02 03000000 0100 ffff", "02 01 00 02000000 0300 aa00bb", "03 01 02 00 0300 0400 05000000",
          "04 00 ffff 0102 03000000 04000000 05000000 0100 0b", "05"}) {
        // The first byte of the expected body doubles as the type that selects the part.
        play.gameType = static_cast<MiniGameType>(fromHex(body)->front());
        expectBody(play, body);
    }
}

TEST(Layout, FixedAndCountedBlocks)
{
    expectBody(MsgSetHeadIcon(), "00000000 00000000");
    // 0xbb8 announces 3000 bytes, so this block is not bound by the 2044 of ordinary strings. The
    // token behind it proves that it was consumed whole.
    EXPECT_EQ(decode<MsgSetHeadIcon>("b80b0000" + repeat("00", 3000) + "01000000 61").token, "a");

    MsgMiniGamePlayAck play;
    play.gameType = MiniGameType::MODEL_BUFFER;
    // Data of 1025 bytes is too long in both directions: it is written as an empty block, and an
    // announced 0x401 bytes are read as none.
    play.buffer.data.resize(1025);
    expectBody(play, "02 00 00 00000000 0000");
    EXPECT_THAT(decode<MsgMiniGamePlayAck>("02 00 00 00000000 0104" + repeat("aa", 1025)).buffer.data, IsEmpty());

    // The command fills 64 bytes without a count: three letters and 61 zeros. Longer text is cut
    // to 64, giving a frame of 68, or 0x44. Reading keeps at most 63 letters of it.
    expectBody(MsgGMCmd::of("abc"), "616263" + repeat("00", 61));
    EXPECT_EQ(toHex(encodeFrame(MsgGMCmd::of(repeat("a", 70)))), "44000200" + repeat("61", 64));
    EXPECT_EQ(decode<MsgGMCmd>(repeat("61", 64)).command, repeat("a", 63));

    MsgRankQueryAck board;
    // The name is a fixed field of 32 bytes. Unlike the command above, it keeps its last letter
    // when read, or the message would not be written the same again.
    board.rows = {{.playerId = 1, .name = repeat("a", 32), .rank = 2, .level = 3, .headId = 4, .value = 5}};
    expectBody(board, "00 01 00 ffff0000 01 0100000000000000" + repeat("61", 32) + "0200 0300 04000000 05000000");
}

TEST(Layout, RewardsWithTheirCountBeforeTheirId)
{
    // Id and count differ on purpose. The jackpot message puts the id first and the others the
    // count, so a reader using the wrong order would swap 7 and 9.
    const _ST_REWARD boost{.type = RewardType::Boost, .id = 7, .count = 9};
    expectBody(MsgJackpotMarkReward::of(boost), "03000000 07000000 09000000");
    EXPECT_EQ(decode<MsgGatherRewardAck>(repeat("00", 12) + "03000000 09000000 07000000").reward, boost);
    EXPECT_EQ(decode<MsgScratchCardReward>("03000000 09000000 07000000").reward, boost);
    EXPECT_EQ(decode<MsgScratchExtraRewardAck>(repeat("00", 36) + "03000000 09000000 07000000").nextExtraReward, boost);
}

TEST(Layout, Maps)
{
    MsgStakeBetRoomCfg stakes;
    // Entries are written in ascending order of their keys, whatever the order they were given in.
    stakes.bets = {{5, 50}, {1, 10}};
    expectBody(stakes, "00000000 00 02 01000000 0a000000 05000000 32000000");

    // Key 3 comes twice, with 1 and then 2. Which entry wins depends on the message: stakes,
    // offers and progress keep the last, cards and boosts the first.
    const std::string twice = "03000000 01000000 03000000 02000000";
    EXPECT_THAT(decode<MsgStakeBetRoomCfg>("00000000 00 02" + twice).bets, ElementsAre(Pair(3, 2)));
    EXPECT_THAT(decode<MsgCurrencyExchangeConfig>("01 0200" + twice).offers, ElementsAre(Pair(3, 2)));
    EXPECT_THAT(decode<MsgEarnCoinQueryInfoAck>("02" + twice).progress, ElementsAre(Pair(3, 2)));
    EXPECT_THAT(decode<MsgPointTreeConfig>(repeat("00", 16) + "02000000" + twice).cards, ElementsAre(Pair(3, 1)));
    EXPECT_THAT(decode<MsgPropBuyAck>("00 0000 0200 03000000 0100 03000000 0200").boosts, ElementsAre(Pair(3, 1)));
    // The second entry for key 3 has an empty list and does not wipe out the 9.
    EXPECT_THAT(decode<MsgGatherConfig>("00000000 02000000 03000000 01000000 09000000 03000000 00000000").dropRules,
                ElementsAre(Pair(3, ElementsAre(9))));
    // Two rewards of the same type and id: the first, with 5 coins, stays and the 6 is dropped.
    EXPECT_THAT(
        decode<MsgBoxRewardAck>("00000000 02000000 01000000 00000000 05000000 01000000 00000000 06000000").rewards,
        ElementsAre(_ST_REWARD{RewardType::Coins, 0, 5}));
    // Here a repeated key collects, so both rewards end up under 3.
    EXPECT_EQ(decode<MsgCollectionRewardInfo>("02" + repeat("03000000 01 01 05000000 00000000", 2)).rewards[3].size(),
              2u);
}

TEST(Layout, RecordsInsideWhichTheFrameEnds)
{
    // Announces nine rewards, but holds one whole reward and the type of a second.
    const std::string oneAndABit = "09000000 01000000 02000000 03000000 02000000";
    const _ST_REWARD whole{RewardType::Coins, 2, 3};
    // The messages differ in what becomes of the broken record: this one drops it, the next keeps
    // it with zeros, and the last keeps it with the id 2 and count 3 of the record before.
    EXPECT_THAT(decode<MsgBingoReward>("00000000" + oneAndABit).rewards, ElementsAre(whole));
    EXPECT_THAT(decode<MsgInviteVerifyInfo>(oneAndABit).rewards,
                ElementsAre(whole, _ST_REWARD{RewardType::Cash, 0, 0}));
    EXPECT_THAT(decode<MsgRubyGoAck>("00000000" + oneAndABit).rewards,
                ElementsAre(whole, _ST_REWARD{RewardType::Cash, 2, 3}));

    const std::string winner = "0100000000000000 02000000";
    const std::string oneAndThen = "00000000 02000000" + winner + "01000000 61" + winner;
    // The second winner lacks its name altogether, has half of the name's count, or has one letter
    // of two. In each case the first winner alone remains.
    for (const char* cutName : {"", "0200", "02000000 61"})
        EXPECT_EQ(decode<MsgPointTreeReward2>(oneAndThen + cutName).winners.size(), 1u) << cutName;
}

TEST(Layout, WhatDoesNotFitIsNotFramed)
{
    StreamWriter out;
    MsgRoomPlayNumREQ request;
    // 255 is the most that a one-byte count can express, so one more id makes the message
    // impossible to write.
    request.roomIds.resize(255);
    ASSERT_TRUE(appendFrame(request, out));
    const int32_t size = out.getBufferSize();

    request.roomIds.resize(256);
    EXPECT_FALSE(appendFrame(request, out));
    // The header and the string's count take 4 bytes each, so the longest text is eight below the
    // frame limit, and seven below is one letter too many.
    EXPECT_FALSE(appendFrame(MsgShowView::of(std::string(kMaxFrameSize - 7, 'a')), out));
    // A refused message leaves nothing behind, not even a header, so the writer can go on to the
    // next frame.
    EXPECT_EQ(out.getBufferSize(), size);
    EXPECT_TRUE(appendFrame(MsgShowView::of(std::string(kMaxFrameSize - 8, 'a')), out));
}
