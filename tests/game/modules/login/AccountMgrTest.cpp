/*
 * Checks how accounts are stored in the game settings and read back, and how a JSON server list
 * becomes a series of servers to try. Most account tests write through one manager and read
 * through a fresh one, so what they compare has really passed through the settings.
 */
#include "game/modules/login/AccountMgr.h"

#include "base/Base64.h"
#include "base/Hex.h"
#include "base/JsonValue.h"
#include "base/StringUtil.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/login/ServerListMgr.h"
#include "support/OfflineGame.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Account = AccountMgr::ACCOUNT_INFO_tag;

namespace {

class AccountMgrTest : public testing::Test {
protected:
    static Account account(int64_t id)
    {
        // Accounts differ only in their id, so equal ids compare equal. The second value does not
        // fit in 32 bits and would expose a truncated field.
        return {LOGIN_PLATFORM::VORN, 5'000'000'000, "clear-key", id, "Ann", "url", "a@b.c", true};
    }

    static AccountMgr readBack()
    {
        AccountMgr accounts;
        accounts.initialize();
        return accounts;
    }

    OfflineGame game;
    GameSettingMgr& settings = GameSettingMgr::getInstance();
};

TEST_F(AccountMgrTest, TheLastThreeAccountsAreKeptNewestFirst)
{
    AccountMgr accounts = readBack();
    // After 1 to 4 the history is 4, 3, 2. The id 0 leaves no trace, and using 2 again moves it to
    // the front instead of adding it twice: 2, 4, 3.
    for (const int64_t id : {1, 2, 3, 4, 0, 2})
        accounts.setCurrentAccount(account(id));
    accounts.flush();

    EXPECT_EQ(readBack().getCurrentAccount(), account(2));
    EXPECT_THAT(readBack().getHistoryAccounts(), ElementsAre(account(2), account(4), account(3)));

    game.keyStorageWorks = false;
    // When key storage fails, the token reads as empty.
    EXPECT_EQ(readBack().getCurrentAccount().token, "");
}

TEST_F(AccountMgrTest, AnOlderVersionsClearKeysAreReadAndThenSealed)
{
    // It claims two entries, and ends inside the second.
    const auto record = fromHex("02000000  07000000 0900000000000000 09000000 636c6561722d6b6579 2a00000000000000"
                                "01000000 4e 00000000 01000000 41 01  03000000 01");
    settings.setString(GAME_SETTING::ACCOUNT_HISTORY, base64_encode(asText(*record)));
    settings.setString(GAME_SETTING::LAST_ACCESS_TOKEN, "clear-key");

    const AccountMgr accounts = readBack();
    // The entry that breaks off is dropped, and the complete one before it is kept.
    EXPECT_THAT(accounts.getHistoryAccounts(),
                ElementsAre(Account{LOGIN_PLATFORM::GUEST, 9, "clear-key", 42, "N", "", "A", true}));
    EXPECT_EQ(accounts.getCurrentAccount().token, "clear-key");

    accounts.flush();
    // The history is decoded before the search, because base64 would hide a clear key from it.
    // Joining both settings lets one check cover them.
    EXPECT_THAT(settings.getString(GAME_SETTING::LAST_ACCESS_TOKEN) +
                    base64_decode(settings.getString(GAME_SETTING::ACCOUNT_HISTORY)),
                Not(HasSubstr("clear-key")));
}

TEST_F(AccountMgrTest, AnExitAfterAFailedStartLeavesTheStoredAccountAlone)
{
    AccountMgr::flushCurrentAccount(account(8));
    AccountMgr neverStarted;
    // This manager never read the settings, so writing its empty account on exit would erase
    // account 8.
    neverStarted.terminate();
    EXPECT_EQ(readBack().getCurrentAccount(), account(8));
}

TEST(ServerListMgrTest, EachWellFormedLineOfAUsableEntryIsTriedOnce)
{
    ServerListMgr servers;
    EXPECT_EQ(servers.getCurrServerInfo().host, "0.0.0.0");
    // Of the first entry only a:1 and b:2 are usable: the other lines have no port, port 0, a
    // second colon or a port above 65535. An entry with status 0 and a bare number are skipped,
    // and the status may be text or a number.
    servers.parseListFromJson(JsonValue::parse(R"([
        {"Status": "1", "LoginServer": "a:1\r\nno-port\r\n\r\nzero:0\r\ntwo:1:2\r\nlarge:70000\r\nb:2"},
        {"Status": "0", "LoginServer": "off:3"}, 7, {"Status": 1, "LoginServer": "c:3"}])"));

    std::vector<std::string> tried;
    // The first server is current before any step, so it has to be read before moving on.
    do
        tried.push_back(servers.getCurrServerInfo().host);
    while (servers.nextLoginServerAddrIndex());
    EXPECT_THAT(tried, testing::UnorderedElementsAre("a", "b", "c"));
}

}  // namespace
