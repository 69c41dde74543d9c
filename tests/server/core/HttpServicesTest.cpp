/*
 * Hands requests straight to the world's dispatch(), without sockets, and checks accounts, served
 * files and crash reports. Slow work comes in two stages: a response may carry a slowPart, which
 * can run on another thread and returns a second function that finishes the request and gives the
 * next response. get() runs both stages in place for tests that only want the outcome, while the
 * threading tests run slowPart with std::async and call the second function themselves. Tests
 * about storage then look into the data folder that the servers write.
 */
#include "base/FileUtil.h"
#include "base/JsonValue.h"
#include "base/Md5.h"
#include "server/DeploymentKeys.h"
#include "server/features/WebServices.h"
#include "support/ServerTest.h"

#include <fcntl.h>
#include <unistd.h>

#include <future>
#include <set>

using testing::HasSubstr;
using testing::Not;

namespace {

class HttpServicesTest : public ServerTest {
protected:
    server::HttpResponse get(const std::string& path, std::map<std::string, std::string> values = {})
    {
        server::HttpResponse response = server().world().dispatch({path, std::move(values)});
        // The first call does the slow work and the second finishes the request. The result may
        // have a slow part of its own, so this repeats until a response has none.
        while (response.slowPart)
            response = response.slowPart()();
        return response;
    }

    // Gives the whole answer, in which "errCode" stands beside "result"; a refused sign-in leaves
    // "result" false when tested.
    JsonValue account(const std::string& action, std::map<std::string, std::string> values)
    {
        return JsonValue::parse(get("/public/" + action, std::move(values)).body);
    }

    /// Every byte that the servers have saved.
    std::string savedBytes()
    {
        // Gives the servers a round to save in before the folder is read. The files are joined in
        // no particular order, so the result is fit only for searching.
        servers.poll();
        std::string bytes;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(servers.options.dataDir)) {
            if (entry.is_regular_file())
                bytes += FileUtil::readDiskFile(entry.path()).value_or("");
        }
        return bytes;
    }
};

TEST_F(HttpServicesTest, APasswordOpensItsOwnAccountAndIsNeverStored)
{
    // The & and the quote have a meaning in forms and in SQL, so a password pasted unescaped into
    // either would break.
    const std::string password = "pa&ss'word";
    const auto signUp = [&](const std::string& email) {
        return account("vorn_register", {{"email", email}, {"m_pass", password}, {"m_pass2", password}});
    };
    const auto signIn = [&](const std::string& name, const std::string& typed) {
        return account("vorn_login", {{"m_name", name}, {"m_pass", typed}})["result"];
    };
    const JsonValue created = signUp("ann@example.com")["result"];
    ASSERT_NE(created["vornid"].asInt64(), 0);
    // Differs from the first address only in case and must count as taken, just as the sign-in
    // below finds the account under ANN@.
    EXPECT_NE(signUp("Ann@example.com")["errCode"].asInt(), 0);
    EXPECT_NE(signUp("no address")["errCode"].asInt(), 0);
    // Without this guest there would be no account that an empty name and password could wrongly
    // match below.
    logIn("a guest, who has neither a name nor a password");

    EXPECT_EQ(signIn("ANN@example.com", password)["vornid"].asInt64(), created["vornid"].asInt64());
    EXPECT_FALSE(signIn("ann@example.com", "wrong"));
    EXPECT_FALSE(signIn("bob@example.com", password));
    EXPECT_FALSE(signIn("", ""));

    const std::string saved = savedBytes();
    // Finding the address shows that the search really covers the saved account, which gives the
    // two absences below their meaning.
    EXPECT_THAT(saved, HasSubstr("ann@example.com"));
    EXPECT_THAT(saved, Not(HasSubstr(password)));
    EXPECT_THAT(saved, Not(HasSubstr(created["access_key"].asString())));
}

TEST_F(HttpServicesTest, PasswordsAreHashedOffTheServersThreadAndStillAnsweredInTurn)
{
    const std::map<std::string, std::string> form = {{"email", "ann@example.com"}, {"m_pass", "pw"}, {"m_pass2", "pw"}};
    server::World& world = server().world();
    // Calling dispatch() directly, not get(), leaves the slow part unrun, so the test can see that
    // it exists and choose the thread for it.
    server::HttpResponse first = world.dispatch({"/public/vorn_register", form});
    server::HttpResponse second = world.dispatch({"/public/vorn_register", form});
    ASSERT_TRUE(first.slowPart && second.slowPart) << "the server's thread hashed the password itself";

    // Both are under way at once, and the one that ends first gets the address.
    auto firstHashed = std::async(std::launch::async, first.slowPart);
    auto secondHashed = std::async(std::launch::async, second.slowPart);
    // get() waits for the hash, and the second pair of parentheses finishes the registration on
    // this thread. That step claims the address, not the dispatch: the second request finishes
    // first and succeeds, and the first then gets 106 for an address already taken.
    const JsonValue secondAnswer = JsonValue::parse(secondHashed.get()().body);
    const JsonValue firstAnswer = JsonValue::parse(firstHashed.get()().body);
    EXPECT_EQ(secondAnswer["errCode"].asInt(), 0);
    EXPECT_EQ(firstAnswer["errCode"].asInt(), 106);

    server::HttpResponse signIn =
        world.dispatch({"/public/vorn_login", {{"m_name", "ann@example.com"}, {"m_pass", "pw"}}});
    ASSERT_TRUE(signIn.slowPart);
    auto signedIn = std::async(std::launch::async, signIn.slowPart).get();
    EXPECT_EQ(JsonValue::parse(signedIn().body)["result"]["vornid"].asInt64(),
              secondAnswer["result"]["vornid"].asInt64());
}

TEST_F(HttpServicesTest, ABoundGuestIsReachedThroughGoogleWhichBindsToNobodyElse)
{
    // Both guests present the same Google token, so the first to bind owns it: "1" for bound, "0"
    // for refused, and an empty string when the access key belongs to nobody.
    const auto bind = [&](const std::string& key) {
        return account("GuestBind3rdByKey", {{"access_key", key}, {"3rd_access_key", "token"}})["result"]["0"]["result"]
            .asString();
    };
    const WireClient guest(servers, "guest");
    const WireClient other(servers, "other");
    EXPECT_EQ(bind("no such key"), "");
    EXPECT_EQ(bind(guest.accessKey), "1");
    EXPECT_EQ(bind(other.accessKey), "0");

    const server::World& world = server().world();
    const auto signIn = [&](const std::string& key) {
        // The signature is the MD5 of the device, the signing key, the m_key value and the game
        // id, joined in that order without separators. A different order, or a "5" that does not
        // match m_key below, would be refused.
        const std::string signature = Md5::of("new-phone" + key + "5" + std::to_string(world.gameId()));
        return account("google_plus_login_vorn", {{"m_google_plus_token", "token"},
                                                  {"m_guest", "new-phone"},
                                                  {"m_key", "5"},
                                                  {"m_data", signature}})["result"]["0"];
    };
    EXPECT_FALSE(signIn("another key"));
    // The device is new, so the guest's id can only have been found through the Google token.
    EXPECT_EQ(signIn(world.state<server::DeploymentKeys>().signingKey)["vornid"].asInt64(), guest.playerId);
    EXPECT_FALSE(
        account("guest_user_login_vorn", {{"m_guest", "guest"}, {"m_key", "5"}, {"m_data", "forged"}})["result"]);
}

TEST_F(HttpServicesTest, OnlyFilesInsideTheServedFolderAreServed)
{
    EXPECT_THAT(get("/android/PatchList_5201.xml").body, HasSubstr("<Patch "));
    // A path made by std::filesystem's / drops its left side when the right one is absolute, so a
    // full path after /android/ is tried as well as the climbs with "..".
    const std::string rules = servers.options.contentDir / "server/rules.json";
    for (const std::string& path :
         std::vector<std::string>{"/android/../server/rules.json", "/photos/../../server/rules.json",
                                  "/android/" + rules, "/android/packages", "/android/", "/nothing"})
        EXPECT_EQ(get(path).status, 404) << path;
}

TEST_F(HttpServicesTest, ACrashReportIsKeptWithItsFields)
{
    // The dump itself is required; the other fields alone do not make a report.
    EXPECT_EQ(get("/game-api/dump_log.php", {{"ProName", "QV"}}).status, 400);
    EXPECT_EQ(get("/game-api/dump_log.php", {{"ProName", "QV"}, {"UpLoadFile", "the dump"}}).status, 200);
    EXPECT_THAT(savedBytes(), testing::AllOf(HasSubstr("the dump"), HasSubstr("ProName")));
}

TEST_F(HttpServicesTest, CrashReportsAreWrittenOffTheServersThreadEachUnderItsOwnName)
{
    std::vector<server::HttpResponse> uploads;
    // Both uploads are dispatched before either is written, so names taken from a coarse clock
    // alone would collide.
    for (const char* dump : {"first dump", "second dump"})
        uploads.push_back(server().world().dispatch({"/game-api/dump_log.php", {{"UpLoadFile", dump}}}));
    ASSERT_TRUE(uploads[0].slowPart && uploads[1].slowPart) << "the server's thread wrote the report itself";

    auto first = std::async(std::launch::async, uploads[0].slowPart);
    auto second = std::async(std::launch::async, uploads[1].slowPart);
    EXPECT_EQ(first.get()().status, 200);
    EXPECT_EQ(second.get()().status, 200);
    // The set sorts the dumps, because a folder is listed in no fixed order. If one report had
    // overwritten the other, only one would be left.
    std::set<std::string> dumps;
    for (const auto& entry : std::filesystem::directory_iterator(servers.options.dataDir / "crashes")) {
        if (entry.path().extension() == ".z")
            dumps.insert(FileUtil::readDiskFile(entry.path()).value_or("unreadable"));
    }
    EXPECT_THAT(dumps, testing::ElementsAre("first dump", "second dump"));
}

TEST_F(HttpServicesTest, OnlyTheNewestCrashReportsAreKept)
{
    const auto upload = [&](int number) {
        return get("/game-api/dump_log.php", {{"UpLoadFile", "dump " + std::to_string(number) + ";"}}).status;
    };
    // The newest reports are expected to outlive the restart below, so the count cannot be kept in
    // memory alone.
    for (int number = 1; number <= 25; ++number)
        ASSERT_EQ(upload(number), 200);
    servers.stop();  // Those of an earlier run count too.
    for (int number = 26; number <= 30; ++number)
        ASSERT_EQ(upload(number), 200);

    std::set<std::string> dumps;
    std::vector<std::string> expected;
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(servers.options.dataDir / "crashes")) {
        ++files;
        if (entry.path().extension() == ".z")
            dumps.insert(FileUtil::readDiskFile(entry.path()).value_or("unreadable"));
    }
    // The last kKeptCrashReports numbers up to 30: if 20 were kept, 11 to 30.
    for (int number = 31 - static_cast<int>(server::WebServices::kKeptCrashReports); number <= 30; ++number)
        expected.push_back("dump " + std::to_string(number) + ";");
    EXPECT_THAT(dumps, testing::UnorderedElementsAreArray(expected));
    // Counting files as well catches the fields of a deleted report left behind without their
    // dump.
    EXPECT_EQ(files, 2 * expected.size()) << "each with its fields";
}

TEST_F(HttpServicesTest, EveryFileThatTheServerKeepsIsForItsOwnerAlone)
{
    // The database and a crash report of an earlier version, which let anyone read them.
    const std::filesystem::path folder = servers.options.dataDir / "crashes";
    std::filesystem::create_directories(folder);
    // These must exist before the server first opens the folder. An empty file is a valid new
    // database to SQLite, so the server can take it over.
    for (const std::filesystem::path& file : {servers.options.dataDir / "players.sqlite", folder / "1-1.json"}) {
        close(open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
        // The mode given to open() is reduced by the process's umask, so it is set again to make
        // sure that the files start out readable by everyone.
        std::filesystem::permissions(file, std::filesystem::perms(0644));
    }

    WireClient& client = logIn();
    // Changes the player so that the database has something to write in the poll below.
    client.player().pay(server::Reward::coins(1));
    ASSERT_EQ(get("/game-api/dump_log.php", {{"UpLoadFile", "the dump"}}).status, 200);
    servers.poll();

    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(servers.options.dataDir)) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        // Keeps only the bits for group and others; what the owner may do is not checked.
        const auto shared =
            entry.status().permissions() & (std::filesystem::perms::group_all | std::filesystem::perms::others_all);
        EXPECT_EQ(shared, std::filesystem::perms::none) << entry.path().filename();
    }
    // Without a lower bound, the loop would also pass on a folder with hardly any files.
    EXPECT_GE(files, 5u) << "the database and its log, the deployment file and a crash report";
}

}  // namespace
