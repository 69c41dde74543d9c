#pragma once

#include "game/utils/PlatformUtil.h"
#include "ui/timeline/TimeLine.h"

#include <cstdint>
#include <string>

struct HandlerPlatformLoginEvent;
class MsgBoxEvent;

/// The step that signs in with the account service, and offers a retry until that succeeds or the player gives up.
class HandlerPlatformLoginATL final : public TimeLine {
public:
    // The step's own flags.
    static constexpr int32_t CANCEL_IS_FAILURE = 1;
    static constexpr int32_t SHOW_PROGRESS = 2;
    static constexpr int32_t RESTART_ON_SUCCESS = 4;
    static constexpr int32_t MAY_GIVE_UP = 8;  ///< Without it, declining the retry ends the game.

    /// `loginFlags` are `LoginFlag` bits.
    HandlerPlatformLoginATL(LOGIN_PLATFORM platform, int32_t loginFlags, int32_t stepFlags,
                            std::string name = "HandlerPlatformLoginATL");

    /// A step for the root timeline that signs in afresh while the game runs, and then restarts the game.
    static engine::Ref<TimeLine> switchAccount(LOGIN_PLATFORM platform);

private:
    void onStart() override;
    bool onInternalUpdate(float /*dt*/) override { return m_working; }
    void onInternalStop() override { closeRetryBox(); }
    void onInternalAbort() override { closeRetryBox(); }

    void onPlatformLoginResponse(const HandlerPlatformLoginEvent& event);
    void onSignedIn();
    void onMsgBoxLoginFailedClosed(const MsgBoxEvent& event);
    void closeRetryBox();

    LOGIN_PLATFORM m_platform;
    int32_t m_loginFlags;
    int32_t m_stepFlags;
    bool m_working = true;
    bool m_retryOffered = false;
};
