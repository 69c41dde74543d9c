/*
 * Writes HTTP requests by hand over real loopback sockets and checks how the server bounds what
 * its clients can cost it in time, memory, requests per round and password hashing. Each
 * RawConnection gathers everything it is sent in `received`, and nothing clears that between
 * reads. The intake has to work by itself: isClosedBy() never polls the servers, so cutting off a
 * connection may not depend on servers.poll(). Answers are awaited with answer(), which polls the
 * servers and reads in turn until the server closes, so each connection carries one request.
 */
#include "base/Format.h"
#include "base/JsonValue.h"
#include "server/net/HttpListener.h"
#include "server/net/HttpWire.h"
#include "support/ServerTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

using server::HttpListener;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// A connection to the HTTP services that the test writes by hand, byte by byte if it likes.
class RawConnection {
public:
    explicit RawConnection(uint16_t port) : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // The system completes a connection as soon as it is queued for the listener, so success
        // here does not show that the server has accepted it yet.
        if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            abandonTest("the HTTP services refuse connections");
    }
    // The destructor closes the descriptor, so a copy would close it twice. With no move either,
    // the tests keep their crowds in std::list, which builds each connection in place and never
    // relocates it.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { close(m_socket); }

    // MSG_NOSIGNAL keeps a write to a connection that the server has closed from ending the test
    // process with SIGPIPE. The result is dropped, so a cut-off shows only in a later read().
    void send(std::string_view bytes) { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Takes what has come, waiting up to `patience` for something; false once the server has closed its end.
    bool read(std::chrono::milliseconds patience = {})
    {
        pollfd ready{m_socket, POLLIN, 0};
        // Silence counts as open: true means "not known to be closed", not that bytes came.
        if (poll(&ready, 1, static_cast<int>(patience.count())) <= 0)
            return true;
        std::array<char, 65536> chunk;
        const ssize_t size = recv(m_socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (size > 0)
            received.append(chunk.data(), static_cast<size_t>(size));
        // A size of 0 is the server's orderly close. EAGAIN means that nothing was there after
        // all, while another error, such as a reset, counts as closed.
        return size > 0 || (size < 0 && errno == EAGAIN);
    }

    /// Whether the server closes its end soon; it should already have.
    bool isClosedBy()
    {
        // A silent connection gets about two seconds, 100 waits of 20 ms; arriving data ends a
        // wait sooner.
        for (int round = 0; round < 100; ++round) {
            if (!read(std::chrono::milliseconds(20)))
                return true;
        }
        return false;
    }

    /// Polls the servers, without moving the clock, until they have answered and closed; what they sent.
    std::string answer(LocalServers& servers)
    {
        for (int round = 0; round < 300; ++round) {
            servers.poll(std::chrono::milliseconds(10));
            // Starting from SIZE_MAX forces a first read. The loop then drains until a read adds
            // nothing, since one read takes at most 64 KiB and a large answer needs many of them
            // before the next poll.
            for (size_t before = SIZE_MAX; before != received.size();) {
                before = received.size();
                if (!read())
                    return received;
            }
        }
        ADD_FAILURE() << "no answer came; so far: " << received;
        return received;
    }

    std::string received;

private:
    int m_socket;
};

class HttpIntakeTest : public ServerTest {
protected:
    uint16_t port() { return server().world().endpoints().httpPort; }
};

// A whole request without a body, so it can be answered as soon as it is read; its usual answer
// contains "list".
constexpr std::string_view kNews = "GET /event/?action=get_count HTTP/1.1\r\nHost: test\r\n\r\n";

TEST_F(HttpIntakeTest, AnUploadThatTricklesInIsCutOffWhenItsTimeIsUp)
{
    RawConnection slow(port());
    slow.send("POST /game-api/dump_log.php HTTP/1.1\r\nHost: test\r\nContent-Length: 100\r\n"
              "Content-Type: application/x-www-form-urlencoded\r\nExpect: 100-continue\r\n\r\n");
    for (int round = 0; round < 300 && slow.received.empty() && slow.read(std::chrono::milliseconds(10)); ++round)
        servers.poll();  // Once it has been asked to go on, the server has seen it come.
    ASSERT_THAT(slow.received, StartsWith("HTTP/1.1 100 Continue"));

    // Bytes go out at 0, 1/4, 1/2 and 3/4 of the allowed time, and the fourth step uses up the
    // rest. No gap is longer than a quarter, so a limit that each byte renewed would never run out
    // here.
    const double step = std::chrono::duration<double>(HttpListener::kRequestTime).count() / 4;
    for (int byte = 1; byte < 4; ++byte) {
        slow.send("x");
        skipTime(step);
        ASSERT_TRUE(slow.read()) << "cut off after " << byte << " bytes, well within its time";
    }
    slow.send("x");
    skipTime(step);
    EXPECT_TRUE(slow.isClosedBy());
    EXPECT_THAT(server().requests("/game-api/"), testing::IsEmpty());
}

TEST_F(HttpIntakeTest, ACrowdOfSlowClientsDoesNotShutOutAnHonestOne)
{
    std::list<RawConnection> crowd;
    // Each head stops in the middle of a line, so none of these requests can ever be complete, and
    // there are twice as many as may be read at once.
    for (size_t slow = 0; slow < 2 * HttpListener::kMaxReading; ++slow)
        crowd.emplace_back(port()).send("GET /event/ HTTP/1.1\r\nHost: te");

    RawConnection honest(port());
    honest.send(kNews);
    EXPECT_THAT(honest.answer(servers), HasSubstr("\"list\""));
    EXPECT_TRUE(crowd.back().read()) << "the newest of the crowd is still served";
}

TEST_F(HttpIntakeTest, UploadsThatHoldTooMuchTogetherEndOldestFirst)
{
    // Each upload announces one byte more than it sends, so it stays unfinished while holding
    // nearly the largest body.
    const size_t share = server::kMaxHttpBodyBytes - 1;
    std::list<RawConnection> uploads;
    // Stops at the first total above the limit: with a share of 9 and a limit of 30, that would be
    // four uploads holding 36.
    while (uploads.size() * share <= HttpListener::kMaxReadingBytes) {
        RawConnection& upload = uploads.emplace_back(port());
        upload.send(
            StringUtil::strformat("POST /game-api/dump_log.php HTTP/1.1\r\nContent-Length: %zu\r\n\r\n", share + 1));
        upload.send(std::string(share, 'x'));
    }
    EXPECT_TRUE(uploads.front().isClosedBy());
    EXPECT_TRUE(uploads.back().read());
}

TEST_F(HttpIntakeTest, AnswersThatAreNotTakenHoldTooMuchTogetherEndOldestFirst)
{
    // Far more than the system's buffers take for a client that does not read.
    const std::string answer(server::kMaxHttpBodyBytes, 'x');
    server().answerUrl("/event/", 200, answer);
    std::list<RawConnection> idle;
    // Counting only half of each answer opens about twice as many connections as the limit alone
    // calls for, so the limit is passed even if the system's buffers take up to half. With answers
    // of 10 and a limit of 50, that is 11 connections.
    while (idle.size() * answer.size() / 2 <= HttpListener::kMaxUnsentBytes) {
        idle.emplace_back(port()).send(kNews);
        servers.poll(std::chrono::milliseconds(10));
    }
    for (int round = 0; round < 20; ++round)
        servers.poll(std::chrono::milliseconds(10));

    // The size includes the response head, so falling short of the body alone proves that the
    // answer was cut.
    EXPECT_LT(idle.front().answer(servers).size(), answer.size()) << "the oldest was given all its answer";
    EXPECT_THAT(idle.back().answer(servers), testing::EndsWith(answer));
}

TEST_F(HttpIntakeTest, AFloodOfRequestsIsAnsweredAFewInEachRoundAndAllInTheEnd)
{
    constexpr size_t kFlood = 40;
    server().stallUrl("/event/");
    std::list<RawConnection> flood;
    for (size_t request = 0; request < kFlood; ++request)
        flood.emplace_back(port()).send(kNews);
    // All the requests must be waiting at the same moment; otherwise a single round that answers
    // only some of them would prove nothing.
    for (int round = 0; round < 300 && server().stalledRequestCount() < kFlood; ++round)
        servers.poll(std::chrono::milliseconds(10));
    ASSERT_EQ(server().stalledRequestCount(), kFlood);

    server().restoreUrl("/event/");
    servers.poll();
    // The drop in the stalled count after exactly one poll is what that round answered.
    const size_t answered = kFlood - server().stalledRequestCount();
    EXPECT_GT(answered, 0u);
    EXPECT_LT(answered, kFlood) << "one round answered every request that had come, however long that took";
    for (RawConnection& client : flood)
        EXPECT_THAT(client.answer(servers), HasSubstr("\"list\""));
}

TEST_F(HttpIntakeTest, WhatCannotBeTakenIsRefusedWithItsReason)
{
    // One byte over the limit, and sent without the blank line that ends a head, so the refusal
    // has to come before the head is complete.
    const std::string longHead(server::kMaxHttpHeadBytes + 1, 'a');
    // The refused uploads send no body, so their heads alone must decide. The last case is the
    // counterpart that is accepted: its body is exactly the 26 bytes announced.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"NONSENSE\r\n\r\n", "HTTP/1.1 400 "},
        {"POST /game-api/dump_log.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 411 "},
        {"POST /game-api/dump_log.php HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "HTTP/1.1 413 "},
        {"POST /game-api/dump_log.php HTTP/1.1\r\nContent-Length: 12x\r\n\r\n", "HTTP/1.1 400 "},
        {"GET /event/ HTTP/1.1\r\nX-Long: " + longHead, "HTTP/1.1 431 "},
        {"POST /game-api/dump_log.php HTTP/1.1\r\nContent-Length: 26\r\n"
         "Content-Type: application/x-www-form-urlencoded\r\n\r\nUpLoadFile=dump&ProName=QV",
         "HTTP/1.1 200 "},
    };
    for (const auto& [request, status] : cases) {
        RawConnection client(port());
        client.send(request);
        EXPECT_THAT(client.answer(servers), StartsWith(status)) << request.substr(0, 80);
    }
}

TEST_F(HttpIntakeTest, SignInsBeyondWhatTheHashingThreadsCanSoonTakeAreToldTheServerIsBusy)
{
    std::list<RawConnection> flood;
    // All 64 are sent before the servers are polled, so they compete for the hashing threads
    // together. No such account is registered here, yet a sign-in that had its turn is answered
    // with status 200; only one turned away gets 503.
    for (int signIn = 0; signIn < 64; ++signIn)
        flood.emplace_back(port()).send("GET /public/vorn_login?m_name=a%40b.c&m_pass=x HTTP/1.1\r\nHost: t\r\n\r\n");
    size_t busy = 0;
    for (RawConnection& client : flood) {
        const std::string reply = client.answer(servers);
        EXPECT_THAT(reply, testing::AnyOf(StartsWith("HTTP/1.1 200 "), StartsWith("HTTP/1.1 503 ")));
        busy += reply.starts_with("HTTP/1.1 503 ");
    }
    EXPECT_GT(busy, 0u) << "every sign-in waited its turn, however many came before it";

    RawConnection honest(port());
    honest.send("GET /public/vorn_login?m_name=a%40b.c&m_pass=x HTTP/1.1\r\nHost: t\r\n\r\n");
    EXPECT_THAT(honest.answer(servers), StartsWith("HTTP/1.1 200 ")) << "once the flood has passed";
}

TEST_F(HttpIntakeTest, APasswordSignInIsAnsweredRightAfterItsHashIsDone)
{
    // Since answer() does not move the clock, a reply that waited for game time to pass would
    // never come. The JSON starts after the blank line, hence the 4 for its two line ends.
    const auto ask = [&](const std::string& pathAndQuery) {
        RawConnection client(port());
        client.send("GET " + pathAndQuery + " HTTP/1.1\r\nHost: test\r\n\r\n");
        const std::string reply = client.answer(servers);
        return JsonValue::parse(reply.substr(reply.find("\r\n\r\n") + 4));
    };
    const JsonValue created = ask("/public/vorn_register?m_pass=secret&m_pass2=secret&email=ann%40example.com");
    ASSERT_EQ(created["errCode"].asInt(), 0);
    EXPECT_EQ(ask("/public/vorn_login?m_name=ann%40example.com&m_pass=wrong")["errCode"].asInt(), 104);

    const JsonValue signedIn = ask("/public/vorn_login?m_name=ann%40example.com&m_pass=secret")["result"];
    EXPECT_EQ(signedIn["vornid"].asInt64(), created["result"]["vornid"].asInt64());
    // The id and key from the web sign-in must also open a game session, where logIn() returns 0
    // for success.
    WireClient ann(servers);
    ann.playerId = signedIn["vornid"].asInt64();
    ann.accessKey = signedIn["access_key"].asString();
    EXPECT_EQ(ann.logIn(), 0u);
}

}  // namespace
