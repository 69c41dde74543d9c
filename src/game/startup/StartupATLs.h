#pragma once

#include "game/utils/PlatformUtil.h"
#include "game/utils/Tick.h"
#include "ui/timeline/TimeLine.h"

/// Everything between the loading scene and the lobby. One chain of steps leads from the server list through the
/// logins to the room list; four more run beside it, and nothing waits for those.
class StartupATLs : public TimeLine {
public:
    StartupATLs(LOGIN_PLATFORM platform, int32_t loginFlags);

private:
    void onStop() override { logDuration(); }
    void onAbort() override { logDuration(); }
    void logDuration() const;

    Tick m_tick;
};
