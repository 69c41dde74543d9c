/*
 * Runs the socket client against a real listener on the loopback interface. The peer plays the
 * server and works with raw bytes in hex; the client wrapper pumps the message queue on the test's
 * thread and collects connection states and rooms until enough have arrived. The tests follow a
 * connection through connecting, exchanging frames, breaking and reconnecting, with receive errors
 * injected through a replaceable receive function.
 */
#include "Subscriber.h"
#include "base/Hex.h"
#include "game/net/MsgMgr_Impl_Android.h"
#include "protocol/RoomMessages.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <netinet/in.h>
#include <unistd.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

constexpr auto kConnecting = CONNECTION_STATE_CONNECTING;
constexpr auto kConnected = CONNECTION_STATE_CONNECTED;
constexpr auto kFailed = CONNECTION_STATE_CONNECT_FAILED;
constexpr auto kBreak = CONNECTION_STATE_CONNECTION_BREAK;

/// A port on the loopback interface, which refuses connections until it listens.
class Peer {
public:
    Peer()
    {
        // The port is left at 0, so the system picks a free one; getsockname then reads back which
        // it was.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    ~Peer()
    {
        hangUp();
        close(m_listener);
    }

    uint16_t port() const { return m_port; }
    void listen(int backlog = 512) { ::listen(m_listener, backlog); }
    // Blocks until a connection is waiting, so the client has to start connecting first.
    void accept() { m_connection = ::accept(m_listener, nullptr, nullptr); }
    // The exchange forgets the descriptor as it is closed. A later hangUp, such as the
    // destructor's, then closes -1, which merely fails, instead of a number that may since have
    // been reused.
    void hangUp() { close(std::exchange(m_connection, -1)); }

    void send(std::string_view hex)
    {
        const auto bytes = *fromHex(hex);
        ::send(m_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    std::string receive(size_t size)
    {
        std::vector<uint8_t> bytes(size);
        // MSG_WAITALL waits for the full size even if the bytes arrive in pieces; if the
        // connection ends early, the rest of the result stays zero.
        recv(m_connection, bytes.data(), size, MSG_WAITALL);
        return toHex(bytes);
    }

private:
    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_connection = -1;
    uint16_t m_port = 0;
};

// Polls once a millisecond for up to 20 seconds. The condition is called many times and may do
// work of its own, as await's does.
template <class Condition>
bool eventually(Condition holds)
{
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

struct Client {
    explicit Client(MsgMgr_Impl_Android::ReceiveFunction receive = &::recv) : manager(receive)
    {
        manager.initialize();
        subscriber.on<MsgConnectionState>(manager, [this](const auto& message) { states.push_back(message.state); });
        subscriber.on<MsgEnterRoom>(manager, [this](const auto& message) { rooms.push_back(message.roomId); });
    }

    void connect(const Peer& peer) { EXPECT_TRUE(manager.connectToServer("127.0.0.1", peer.port())); }

    template <class Item>
    const std::vector<Item>& await(const std::vector<Item>& items, size_t count)
    {
        // Handlers run inside this dispatch, on the calling thread, so the two vectors need no
        // lock. Waiting stops at count or more; an exact match on the result then also catches
        // surplus entries.
        EXPECT_TRUE(eventually([&] {
            manager.dispatchMessageQueue();
            return items.size() >= count;
        }));
        return items;
    }
    const std::vector<CONNECTION_STATE>& awaitStates(size_t count) { return await(states, count); }

    MsgMgr_Impl_Android manager;
    // Declared after the manager, so it is destroyed first, while the manager still exists.
    Subscriber subscriber;
    std::vector<CONNECTION_STATE> states;
    std::vector<int32_t> rooms;
};

std::ptrdiff_t countEntries(const char* directory)
{
    return std::distance(std::filesystem::directory_iterator(directory), {});
}

/// Fails `Count` times with `Error` before it begins to receive.
template <int Error, int Count>
ssize_t failFirst(int socket, void* buffer, size_t size, int flags)
{
    // The count is separate for each thread and each pair of template arguments, so a new
    // receiving thread begins again at zero.
    static thread_local int failures = 0;
    if (failures == Count)
        return recv(socket, buffer, size, flags);
    ++failures;
    errno = Error;
    return -1;
}

}  // namespace

TEST(SocketClient, TalksUntilThePeerCloses)
{
    Peer peer;
    peer.listen();
    Client client;
    client.connect(peer);
    peer.accept();
    client.awaitStates(2);

    EXPECT_TRUE(client.manager.sendMessage(MsgBuyCard::of(2)));
    EXPECT_EQ(peer.receive(8), "0800fb0302000000");

    // One whole frame and the first 3 bytes of the next. Room 7 must arrive without waiting for
    // the remaining 5 bytes, which then complete room 8.
    peer.send("0800f703 07000000 0800f7");
    client.await(client.rooms, 1);
    peer.send("03 08000000");
    peer.hangUp();
    // The peer hangs up right behind its last bytes; room 8 must still be delivered.
    EXPECT_THAT(client.awaitStates(3), ElementsAre(kConnecting, kConnected, kBreak));
    EXPECT_THAT(client.rooms, ElementsAre(7, 8));
    EXPECT_FALSE(client.manager.sendMessage(MsgBuyCard::of(2)));
}

TEST(SocketClient, ReportsARefusal)
{
    // The port is bound but not listening, so the connection is refused.
    const Peer peer;
    Client client;
    client.connect(peer);
    EXPECT_THAT(client.awaitStates(2), ElementsAre(kConnecting, kFailed));
}

TEST(SocketClient, AnImpossibleFrameLengthBreaksTheConnectionAndTheNextStartsClean)
{
    Peer peer;
    peer.listen();
    Client client;
    client.connect(peer);
    peer.accept();
    // A length of 3 cannot even cover the 4 bytes of length and id. Room 7 before it is delivered,
    // and room 8 behind it is not.
    peer.send("0800f703 07000000 0300 0800f703 08000000");
    EXPECT_THAT(client.awaitStates(3), ElementsAre(kConnecting, kConnected, kBreak));

    peer.hangUp();
    client.connect(peer);
    peer.accept();
    // Had bytes of the broken stream been kept, they would be read in front of this frame; room 9
    // must come straight after room 7.
    peer.send("0800f703 09000000");
    EXPECT_THAT(client.await(client.rooms, 2), ElementsAre(7, 9));
}

TEST(SocketClient, TheEndOfOneConnectionDoesNotEndTheNext)
{
    Peer peer;
    peer.listen();
    Client client;
    Subscriber login;
    login.on<MsgEnterRoom>(client.manager, [&](const auto&) { client.connect(peer); });
    client.manager.addDispatchMessage(std::make_unique<MsgEnterRoom>(), {}, IMsgMgr::MSG_SOURCE_SERVER);
    // This break is queued behind the message whose handler connects, so it comes up once the new
    // attempt has begun. It must be neither reported nor allowed to close the new connection.
    client.manager.addDispatchMessage(std::make_unique<MsgConnectionState>(MsgConnectionState::of(kBreak)));

    EXPECT_THAT(client.awaitStates(2), ElementsAre(kConnecting, kConnected));
    EXPECT_TRUE(client.manager.sendMessage(MsgBuyCard::of(2)));
}

TEST(SocketClient, SurvivesInterruptionsAndNineResetsButNotTen)
{
    // The second value is the error expected to end the connection, 0 if it should survive. Fifty
    // interruptions and nine resets are ridden out, the tenth reset is fatal, and EIO is fatal at
    // once.
    const std::pair<MsgMgr_Impl_Android::ReceiveFunction, int> cases[] = {{failFirst<EINTR, 50>, 0},
                                                                          {failFirst<ECONNRESET, 9>, 0},
                                                                          {failFirst<ECONNRESET, 10>, ECONNRESET},
                                                                          {failFirst<EIO, 1>, EIO}};
    for (const auto& [receive, fatalError] : cases) {
        Peer peer;
        peer.listen();
        Client client(receive);
        client.connect(peer);
        peer.accept();
        peer.send("0800f703 07000000");
        if (fatalError) {
            EXPECT_THAT(client.awaitStates(3), ElementsAre(kConnecting, kConnected, kBreak));
            EXPECT_EQ(client.manager.getLastErrorNo(), fatalError);
        } else {
            EXPECT_THAT(client.await(client.rooms, 1), ElementsAre(7));
        }
    }
}

TEST(SocketClient, ADisconnectEndsAConnectThatHangs)
{
    // With its backlog full, the peer lets further attempts go unanswered.
    Peer peer;
    peer.listen(0);
    Client first;
    first.connect(peer);
    // The system completes the handshake without an accept, so the first client connects and takes
    // up the backlog.
    first.awaitStates(2);

    Client second;
    second.connect(peer);
    second.awaitStates(1);
    const auto start = std::chrono::steady_clock::now();
    second.manager.disconnect();
    // The limit shows that disconnect cuts the attempt short instead of waiting for it to time
    // out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    second.manager.dispatchMessageQueue();
    // A connect ended by the client itself is not reported as failed or broken.
    EXPECT_THAT(second.states, ElementsAre(kConnecting));
}

TEST(SocketClient, QuickConnectsAndDisconnectsLeaveNothingBehind)
{
    Peer peer;
    peer.listen();
    Client client;
    client.connect(peer);
    client.awaitStates(2);
    // Counted with one connection up, because a sanitizer starts a thread of its own along with the first.
    const auto threads = countEntries("/proc/self/task") - 1;
    // One is taken off for the connection that is up, leaving the level expected after the last
    // disconnect. Reading the directory opens a descriptor too, but it is in both counts.
    const auto descriptors = countEntries("/proc/self/fd") - 1;

    // The peer accepts none of these connections; its backlog of 512 has room for them. The yield
    // in odd rounds varies how far a connect has come when the disconnect arrives.
    for (int i = 0; i < 200; ++i) {
        client.connect(peer);
        if (i % 2)
            std::this_thread::yield();
        client.manager.disconnect();
        client.manager.dispatchMessageQueue();
    }
    EXPECT_THAT(client.states, testing::Each(testing::AnyOf(kConnecting, kConnected)));
    EXPECT_EQ(countEntries("/proc/self/fd"), descriptors);
    // Threads are polled for, because the system may still list one for a moment after it has
    // ended.
    EXPECT_TRUE(eventually([&] { return countEntries("/proc/self/task") == threads; }));
}
