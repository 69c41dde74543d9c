/*
 * Kills the game at random moments of signing in, downloading and buying, then starts it again and
 * compares it with the server and the served files. A complete run comes first and gives the time
 * span from which the moments are drawn. After that, a killed run and a checking run take turns,
 * and what the killed one had shown reaches the other through a Witness in shared memory.
 */
#include "base/FileUtil.h"
#include "base/Random.h"
#include "game/loader/PatchFileMgr.h"
#include "game/modules/role/HandlerRole.h"
#include "protocol/LocalMessages.h"
#include "support/Environment.h"
#include "support/LongFrames.h"
#include "support/Paths.h"
#include "support/Scenario.h"

#include <sys/mman.h>

#include <csignal>
#include <thread>

namespace {

using Stopwatch = std::chrono::steady_clock;

/// What a run had shown the player by the time it was killed. It lies in memory that all the runs share.
struct Witness {
    // Stays 0 until the lobby is reached, and expectNothingLost accepts that as a kill before the
    // sign-in was seen.
    int64_t account = 0;
    // The balance last seen by the player, which the server may already have exceeded.
    int32_t cash = 0;
    int32_t purchases = 0;
    // The last thing that play writes, so a run killed on the way leaves the earlier value in
    // place.
    Stopwatch::duration wholeRun{};  ///< Of the last run that came to its end.
};

class KillScenario : public Scenario {
protected:
    ~KillScenario() override { munmap(&seen, sizeof(Witness)); }

    /// Signs in, downloads the themes that are missing, and buys gems.
    void play()
    {
        constexpr int kPurchases = 20;
        const auto start = Stopwatch::now();
        useLongFrames(host());
        startInLobby();
        const HandlerRole& role = HandlerRole::getInstance();
        seen.account = role.getVornId();
        for (int purchase = 0; purchase < kPurchases; ++purchase) {
            const int32_t before = role.getCash();
            host().sendLocalFrame(encodeFrame(MsgBillingRequest::of("102")));
            // The balance is noted after it has risen on the client, so the witness holds gems
            // that the player has really been shown.
            waitFor("the gems", [&] { return role.getCash() > before; });
            seen.cash = role.getCash();
            ++seen.purchases;
        }
        seen.wholeRun = Stopwatch::now() - start;
    }

    /// The kill takes the servers too, as it does on the desktop.
    static void killAfter(Stopwatch::duration delay)
    {
        // Detached because nobody is left to join it: SIGKILL ends the whole process, without
        // destructors or flushing.
        std::thread([delay] {
            std::this_thread::sleep_for(delay);
            std::raise(SIGKILL);
        }).detach();
    }

    void expectNothingLost()
    {
        useLongFrames(host());
        startInLobby();
        const HandlerRole& role = HandlerRole::getInstance();
        const server::Player& account = server().player();
        // A sign-in that was cut short must not leave a second account behind.
        EXPECT_THAT(server().world().players(), testing::SizeIs(1));
        EXPECT_THAT(seen.account, testing::AnyOf(0, account.id()));
        EXPECT_EQ(std::tuple(role.getVornId(), role.getCoins(), role.getCash()),
                  std::tuple(account.id(), account.coins(), account.cash()));
        // The server may have booked a purchase that the kill kept from the screen. If 300 was
        // seen, 400 is right and 200 is a loss.
        EXPECT_GE(account.cash(), seen.cash);

        for (const auto& served : std::filesystem::directory_iterator(contentDirectory() / "cdn/packages")) {
            const std::string name = served.path().filename();
            // A package may be missing or half loaded, as long as the game does not take it for up
            // to date.
            if (PatchFileMgr::getInstance().isUpToDate(name))
                EXPECT_TRUE(FileUtil::readDiskFile(downloads() / name) == FileUtil::readDiskFile(served.path()))
                    << name;
        }
    }

    std::filesystem::path downloads() const { return hostOptions.dataDirectory / "files"; }

    void uninstall()
    {
        for (const auto& directory : {hostOptions.dataDirectory, servers.options.dataDir})
            remove_all(directory);
        // The next account starts afresh, so the old number and balance must not be held against
        // it. wholeRun stays, as the delays depend on it.
        seen.account = seen.cash = 0;
    }

    // A shared anonymous mapping stays common to processes forked later, and what a killed one
    // wrote remains readable.
    Witness& seen =
        *new (mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Witness;
};

TEST_F(KillScenario, TheNextStartHasTheSameAccountTheServersBalanceAndWholeFiles)
{
    constexpr int kRunsPerInstallation = 4;
    constexpr int kMoments = 1000;
    Random random(fromEnvironment("LOTTAROO_SEED", 1));
    // Without this complete run wholeRun would be 0, and so would the delays.
    inEarlierRun([&] { play(); });

    for (uint64_t kill = 0; kill < fromEnvironment("LOTTAROO_KILLS", 2) && !HasFailure(); ++kill) {
        // Kills 0 and 4 meet a new installation; 1 to 3 go on with the account of the one before.
        if (kill % kRunsPerInstallation == 0)
            uninstall();
        remove_all(downloads());
        seen.purchases = 0;
        // For a whole run of 20 seconds and a draw of 250, the kill comes after 5 seconds.
        const auto delay = seen.wholeRun * random.between(0, kMoments) / kMoments;
        inEarlierRun([&] {
            killAfter(delay);
            play();
            // Reached if play is done before the delay is over.
            killRun();
        });
        const auto files =
            exists(downloads()) ? std::distance(std::filesystem::directory_iterator(downloads()), {}) : 0;
        std::printf("killed with %td files downloaded and %d purchases made\n", files, seen.purchases);
        inEarlierRun([&] { expectNothingLost(); });
    }
}

}  // namespace
