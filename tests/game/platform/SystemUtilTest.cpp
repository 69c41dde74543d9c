/*
 * Checks the platform layer through a recording host: framing of local messages, protection of
 * stored secrets, and reading memory figures from kernel text.
 */
#include "game/platform/ISystemUtil.h"

#include "game/platform/MemoryFigures.h"
#include "protocol/LocalMessages.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

TEST(SystemUtil, FramesALocalMessageAndRefusesOneThatIsTooLong)
{
    RecordingHost host;
    EXPECT_TRUE(ISystemUtil::getInstance().sendLocalMessage(MsgShowOffers()));

    MsgSetHeadIcon huge;
    // 70,000 bytes exceed 65,535, the most a two-byte frame length can express.
    huge.image.resize(70'000);
    EXPECT_FALSE(ISystemUtil::getInstance().sendLocalMessage(huge));
    // Just the first message reached the host: length 4, then id 0x2732, which is 10034, low byte
    // first.
    EXPECT_THAT(host.localFrames, ElementsAre(ElementsAre(0x04, 0x00, 0x32, 0x27)));
}

TEST(SystemUtil, AProtectedSecretOpensOnlyUnalteredAndOnItsDevice)
{
    ISystemUtil& system = ISystemUtil::getInstance();
    RecordingHost host;
    const std::string stored = system.protect("access-key").value();
    EXPECT_THAT(stored, Not(HasSubstr("access-key")));
    // Protecting the same secret twice gives different texts, so stored values cannot be compared
    // to tell whether secrets match.
    EXPECT_NE(system.protect("access-key"), stored);
    EXPECT_EQ(system.unprotect(stored), "access-key");
    // Text that protect did not produce comes back unchanged, whereas a damaged protected text
    // gives no value.
    EXPECT_EQ(system.unprotect("stored in the clear"), "stored in the clear");

    using std::filesystem::perms;
    EXPECT_EQ(status(host.dataDirectory() / "device.key").permissions(), perms::owner_read | perms::owner_write);

    std::string altered = stored;
    // The replacement depends on the present character, so the text is certain to change.
    altered[25] = altered[25] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(system.unprotect(altered));
    EXPECT_FALSE(system.unprotect(stored.substr(0, 12)));
    EXPECT_FALSE(system.protect(std::string(2000, 'k')));

    // The second host takes the place of another device, where the text stored under the first
    // must not open.
    RecordingHost otherDevice;
    EXPECT_FALSE(system.unprotect(stored));
}

TEST(MemoryFigures, ReadsTheKernelsTextsAtAnyAddressWidth)
{
    // 5 and 7 make 12; the 90 is left out, because SwapCached merely ends in a wanted name.
    EXPECT_EQ(MemoryFigures::sumOf("MemFree:  5 kB\nSwapCached: 90 kB\nCached:\t7 kB\n", {"MemFree:", "Cached:"}), 12);
    EXPECT_EQ(MemoryFigures::sumOf("", {"MemTotal:"}), std::nullopt);
    // The program's 1 kB and the heap's 2 kB make 3. Left out are the Pss_Dirty line, the unnamed
    // mapping without access rights and the file whose name merely ends in heap.
    EXPECT_EQ(MemoryFigures::proportionalSetSize("00400000-00452000 r-xp 00000000 08:02 17 /bin/game\n"
                                                 "Pss: 1 kB\nPss_Dirty: 100 kB\n"
                                                 "7f0000000000-7f0000001000 ---p 00000000 00:00 0\nPss: 200 kB\n"
                                                 "7f0000001000-7f0000002000 rw-p 00000000 00:00 0 [heap]\nPss: 2 kB\n"
                                                 "7f0000002000-7f0000003000 rw-p 00000000 00:00 0 /tmp/sqlite-heap\n"
                                                 "Pss: 400 kB\n"),
              3);
    EXPECT_GT(ISystemUtil::getInstance().getTotalPhysicsMemory(), ISystemUtil::getInstance().getProcessAvaMemory());
}
