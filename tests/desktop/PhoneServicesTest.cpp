/*
 * Sends encoded messages to the phone services and checks the decoded answers, with a local HTTP
 * server in place of the real one. The server runs on its own thread, and the answer to a request
 * reaches the test through a promise. One case sends a message that needs no answer and looks at
 * the host's log instead.
 */
#include "phone/PhoneServices.h"

#include "protocol/LocalMessages.h"
#include "protocol/MsgFrame.h"
#include "support/DeploymentFile.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace {

class Phone : public testing::Test {
protected:
    Phone()
    {
        m_server.Get("/sandbox/purchase", [](const httplib::Request& request, httplib::Response& response) {
            // The product matches only if the client escaped its "&"; otherwise the parameter
            // would end after "a".
            const bool known = request.get_param_value("m_id") == "42" && request.get_param_value("product") == "a&b";
            response.status = known ? 200 : 404;
        });
        m_server.Get("/bytes/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
            response.body.assign(std::stoul(request.matches[1]), 'x');
        });
        m_listener = std::jthread([this] { m_server.listen_after_bind(); });
        // httplib's stop() acts only on a running server, so without this wait a short test could
        // leave the listener running and its join waiting forever.
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~Phone() override { m_server.stop(); }

    template <class Answer>
    Answer ask(const IMsg& request)
    {
        // The promise must be in place before the request goes out, since the callback fulfils it.
        // An answer of another type makes the cast throw.
        m_answer = std::make_shared<Promise>();
        phone.receive(encodeFrame(request));
        return dynamic_cast<Answer&>(*m_answer->get_future().get());
    }

private:
    using Promise = std::promise<std::unique_ptr<IMsg>>;

    httplib::Server m_server;
    std::jthread m_listener;
    std::shared_ptr<Promise> m_answer;

protected:
    RecordingHost host;
    // Binding happens here, after the server and before the phone services, which need the port in
    // their deployment file. Keep the members in this order.
    const std::string base = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
    desktop::PhoneServices phone{writeDeploymentFile(host.dataDirectory(), base), "device", [this](auto frame) {
                                     // The copy keeps the promise alive until set_value() returns,
                                     // as the waiting test may already have replaced m_answer in
                                     // its next ask().
                                     std::shared_ptr(m_answer)->set_value(decodeFrame(frame).message);
                                 }};
};

}  // namespace

TEST_F(Phone, APurchaseSucceedsOnlyWhenTheServerTookIt)
{
    // No player is logged in yet, so the server answers 404 and the result is 1, a failure.
    EXPECT_EQ(ask<MsgBillingResponse>(MsgBillingRequest::of("a&b")).result, 1u);

    MsgRoleInfo role;
    role.kind = MsgRoleInfo::Kind::LoggedIn;
    role.storePlayerId = 42;
    phone.receive(encodeFrame(role));
    EXPECT_EQ(ask<MsgBillingResponse>(MsgBillingRequest::of("a&b")).result, 0u);
}

TEST_F(Phone, FetchesOnlyWebPagesThatFitAMessage)
{
    const auto fetch = [&](const std::string& url) {
        return ask<MsgNativeLoaderResponse>(MsgNativeLoaderRequest::of(7u, url));
    };
    const auto longest = fetch(base + "/bytes/2044");
    EXPECT_EQ(longest.requestId, 7u);
    EXPECT_EQ(longest.body.size(), 2044u);
    EXPECT_EQ(fetch(base + "/bytes/2045").state, LoadingState::Failed);
    EXPECT_EQ(fetch("file://" + (host.dataDirectory() / "deployment.json").string()).state, LoadingState::Failed);
}

TEST_F(Phone, LogsAPageWithoutItsQuery)
{
    phone.receive(encodeFrame(MsgShowView::of("https://example.com/faq?signed_key=secret")));
    EXPECT_THAT(host.logLines(), testing::ElementsAre("web view: https://example.com/faq"));
}
