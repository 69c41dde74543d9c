#pragma once

#include "phone/HttpWorker.h"

#include <cstdint>
#include <span>

class IMsg;
struct MsgBillingRequest;
struct MsgNativeLoaderRequest;

namespace desktop {

/// Answers the game's local messages as a phone would, with a sandbox store that charges nothing and stand-ins for
/// the third-party sign-ins; both need the "/sandbox/" endpoints of the local servers. Pages, e-mails and offers
/// are only written to the log, without their queries.
class PhoneServices {
public:
    /// Takes the frame of an answer, on any thread.
    using Reply = std::function<void(std::span<const uint8_t> frame)>;

    /// The Google account that the device is said to know.
    static constexpr const char* kGoogleAccount = "player@example.com";

    /// `deviceId` names the device's Game Center player.
    PhoneServices(const std::string& deploymentFile, std::string deviceId, Reply reply);

    /// Takes one frame from the game.
    void receive(std::span<const uint8_t> frame);

    /// Whether the game has asked for the busy indicator.
    bool isBusy() const { return m_busy; }
    /// The requests to the servers whose answers the game has yet to be given.
    size_t runningRequests() const { return m_http.runningCount(); }

private:
    bool answer(const IMsg& message);
    bool takeNote(const IMsg& message);
    void purchase(const MsgBillingRequest& request);
    void fetch(const MsgNativeLoaderRequest& request);
    void signInWithGameCenter();
    void send(const IMsg& message) const;

    std::string m_accountService;
    std::string m_paymentService;
    std::string m_deviceId;
    Reply m_reply;
    int64_t m_playerId = 0;
    bool m_busy = false;
    HttpWorker m_http;  ///< Last, so that its threads end before what they use.
};

}  // namespace desktop
