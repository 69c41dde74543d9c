#include "base/LogUtil.h"
#include "protocol/LoginMessages.h"
#include "protocol/RoomMessages.h"
#include "protocol/RoundMessages.h"
#include "server/net/Session.h"
#include "support/ServerTest.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <list>
#include <map>

namespace {

/// A bare connection that follows no protocol and never signs in.
class RawConnection {
public:
    /// `receiveBuffer`, when given, is what the system may hold of what the server sends.
    explicit RawConnection(uint16_t port, int receiveBuffer = 0)
        : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const int buffer = 1 << 20;
        setsockopt(m_socket, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
        if (receiveBuffer > 0)
            setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // The handshake is over when the call returns, before the server accepts.
        if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            abandonTest("cannot connect to port " + std::to_string(port));
        fcntl(m_socket, F_SETFL, O_NONBLOCK);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { close(m_socket); }

    /// Sends `frame` again and again, until the system takes no more or `mostBytes` have gone. Returns how many
    /// whole frames went.
    size_t flood(const std::vector<uint8_t>& frame, size_t mostBytes)
    {
        std::vector<uint8_t> frames;
        while (frames.size() < mostBytes)
            frames.insert(frames.end(), frame.begin(), frame.end());
        size_t sent = 0;
        for (ssize_t taken = 0; sent < frames.size() && taken >= 0; sent += static_cast<size_t>(std::max(taken, 0L)))
            taken = ::send(m_socket, frames.data() + sent, frames.size() - sent, MSG_NOSIGNAL);
        return sent / frame.size();
    }

    /// Whether the server has closed its end. What it sent before is skipped.
    bool isClosed()
    {
        std::array<uint8_t, 4096> skipped;
        ssize_t size = 0;
        do
            size = recv(m_socket, skipped.data(), skipped.size(), 0);
        while (size > 0);
        return size == 0 || errno != EAGAIN;
    }

    /// Whether the server has ended the connection in a way that shows without reading what it sent.
    bool isReset() const
    {
        pollfd state{.fd = m_socket, .events = 0, .revents = 0};
        return ::poll(&state, 1, 0) == 1 && (state.revents & (POLLERR | POLLHUP)) != 0;
    }

private:
    int m_socket;
};

/// Leaves the process exactly `spare` descriptors that it may still open, until it is destroyed.
///
/// The sanitizers open a pipe to check a type that they have not met before, so whatever runs while none are left
/// must have run once already: logging, for one.
class DescriptorLimit {
public:
    explicit DescriptorLimit(int spare)
    {
        getrlimit(RLIMIT_NOFILE, &m_before);
        int next = 0;
        for (int found = 0; found < spare; ++next)
            found += fcntl(next, F_GETFD) < 0 ? 1 : 0;
        LogUtil::info("test: the limit of descriptors is now %d", next);
        rlimit lowered = m_before;
        lowered.rlim_cur = static_cast<rlim_t>(next);
        if (setrlimit(RLIMIT_NOFILE, &lowered) != 0)
            abandonTest("cannot lower the limit of descriptors");
    }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &m_before); }

private:
    rlimit m_before{};
};

class HostileClientTest : public ServerTest {
protected:
    uint16_t gamePort() { return server().world().endpoints().gamePort; }

    /// The frames of that id that the server has handled, from anyone.
    size_t handled(uint16_t id)
    {
        const auto& frames = server().frames();
        for (; m_counted < frames.size(); ++m_counted) {
            if (frames[m_counted].fromClient)
                ++m_handled[frames[m_counted].id];
        }
        return m_handled[id];
    }

private:
    size_t m_counted = 0;
    std::map<uint16_t, size_t> m_handled;
};

TEST_F(HostileClientTest, AFloodIsTakenInTurnsWhileTheOthersAreServed)
{
    constexpr size_t kFloodBytes = 512 << 10;
    constexpr size_t kEnoughToShowBytes = 128 << 10;

    WireClient& honest = logIn("honest");
    RawConnection pinger(gamePort());
    RawConnection asker(gamePort());
    const std::vector<uint8_t> ping = encodeFrame(MsgPing{});
    const std::vector<uint8_t> ask = encodeFrame(MsgServerTime{});
    const size_t pings = pinger.flood(ping, kFloodBytes);
    const size_t asks = asker.flood(ask, kFloodBytes);
    if (std::min(pings * ping.size(), asks * ask.size()) < kEnoughToShowBytes)
        abandonTest("the system buffers too little to show a flood");

    honest.send(MsgPing::of(0, 7, 0));
    EXPECT_EQ(honest.take<MsgPong>().sentSeconds, 7u);
    EXPECT_LT(handled(MsgPing::kId), pings / 2) << "the answer waited for the flood";
    EXPECT_LT(handled(MsgServerTime::kId), asks / 2);

    // Each turn gives every connection a share of no more than the largest frame, and nothing that they sent is lost.
    size_t largestShare = 0;
    for (bool moved = true; moved;) {
        const size_t pingsBefore = handled(MsgPing::kId);
        const size_t asksBefore = handled(MsgServerTime::kId);
        servers.poll();
        const size_t pingBytes = (handled(MsgPing::kId) - pingsBefore) * ping.size();
        const size_t askBytes = (handled(MsgServerTime::kId) - asksBefore) * ask.size();
        largestShare = std::max({largestShare, pingBytes, askBytes});
        moved = pingBytes + askBytes > 0;
    }
    EXPECT_EQ(handled(MsgPing::kId), pings + 1);
    EXPECT_EQ(handled(MsgServerTime::kId), asks);
    EXPECT_LE(largestShare, static_cast<size_t>(kMaxFrameSize));
    EXPECT_TRUE(honest.isConnected());
}

TEST_F(HostileClientTest, OutOfDescriptorsItServesThoseThatItHasAndClosesIdleOnesOnTime)
{
    constexpr int kSpare = 4;
    constexpr size_t kIdle = 3 * kSpare;

    WireClient& honest = logIn("honest");
    honest.send(MsgPing::of(0, 1, 0));
    EXPECT_EQ(honest.take<MsgPong>().sentSeconds, 1u);
    std::list<RawConnection> idle;
    while (idle.size() < kIdle)
        idle.emplace_back(gamePort());
    const auto closedCount = [&] { return std::ranges::count_if(idle, &RawConnection::isClosed); };

    const DescriptorLimit limit(kSpare);
    servers.poll();
    const size_t accepted = server().connectionCount() - 1;
    EXPECT_GE(accepted, 1u);
    EXPECT_LE(accepted, static_cast<size_t>(kSpare));
    honest.send(MsgPing::of(0, 2, 0));
    EXPECT_EQ(honest.take<MsgPong>().sentSeconds, 2u);

    // A minute after it came, each is closed, and makes room for one that waits.
    skipTime(61);
    EXPECT_EQ(closedCount(), static_cast<std::ptrdiff_t>(accepted));
    for (size_t leap = 0; leap < 4 * kIdle && closedCount() < std::ssize(idle); ++leap)
        skipTime(61);
    EXPECT_EQ(closedCount(), std::ssize(idle));

    honest.send(MsgPing::of(0, 3, 0));
    EXPECT_EQ(honest.take<MsgPong>().sentSeconds, 3u);
    EXPECT_TRUE(honest.player().isOnline());
}

TEST_F(HostileClientTest, AConnectionThatReadsNothingIsStillClosedOnTime)
{
    // Each request gets a check text. The system holds a few megabytes of them, and the rest waits to be sent.
    constexpr size_t kAnswerBytes = 5 << 20;
    const size_t answerSize =
        encodeFrame(MsgLoginServerValidate::of("127.0.0.1", gamePort(), std::string(32, 'x'), 1, 0)).size();
    const std::vector<uint8_t> ask = encodeFrame(MsgClientLoginToL::of(1, "", ""));

    RawConnection lurker(server().world().endpoints().loginPort, 4096);
    while (handled(MsgClientLoginToL::kId) * answerSize < kAnswerBytes) {
        lurker.flood(ask, 64 << 10);
        servers.poll();
    }
    servers.poll();
    ASSERT_EQ(server().connectionCount(), 1u);
    ASSERT_FALSE(lurker.isReset());

    skipTime(61);
    EXPECT_EQ(server().connectionCount(), 0u);
    skipTime(server::TcpHub::kClosingPatienceSeconds + 1);
    EXPECT_TRUE(lurker.isReset()) << "what it was sent keeps it open";
}

TEST_F(HostileClientTest, ChatterToABrokenSessionEndsItOnceItHasMissedTooMuch)
{
    const std::string line(2000, 'x');
    const size_t lineBytes = encodeFrame(MsgTalk::of(0, 0, "", line)).size();
    const struct {
        size_t lines;
        bool comesBack;
    } cases[] = {
        {server::Session::kMaxKeptBytes / 2 / lineBytes, true},
        {server::Session::kMaxKeptBytes * 2 / lineBytes, false},
    };
    for (const auto& [lines, comesBack] : cases) {
        SCOPED_TRACE(lines);
        WireClient& away = logIn("away-" + std::to_string(lines));
        WireClient& talker = logIn("talker-" + std::to_string(lines));
        for (WireClient* client : {&away, &talker}) {
            client->send(MsgEnterRoom::of(1));
            ASSERT_EQ(client->take<MsgEnterRoomAck>().result, 0u);
        }
        away.hangUp();
        away.clear();
        for (size_t said = 0; said < lines; ++said)
            talker.send(MsgTalk::of(0, 0, "", line));

        EXPECT_EQ(away.resume(), comesBack);
        EXPECT_EQ(away.player().isOnline(), comesBack);
        EXPECT_EQ(away.takeAll<MsgTalk>().size(), comesBack ? lines : 0);
        EXPECT_TRUE(talker.isConnected());
    }
}

}  // namespace
