#pragma once

#include "protocol/BasicMsg.h"

// The guide for new players.

/// Which parts of the guide are still to be shown.
struct MsgNewbiesHelp final : ServerMsg<MsgNewbiesHelp, 1112> {
    std::array<uint32_t, 2> unused1{};
    uint8_t mainGuide = 0;
    uint8_t lucky7Guide = 0;
    uint8_t taskGuide = 0;
    uint8_t unused2 = 0;

    void fields(auto& io) { io(unused1, mainGuide, lucky7Guide, taskGuide, unused2); }
};

/// A part of the guide has ended.
struct MsgNewbiesHelpOver final : ServerMsg<MsgNewbiesHelpOver, 1113> {
    enum class Step : uint32_t {
        Skipped = 1,
        MainOver = 2,
        Lucky7Over = 3,
        BoostOver = 4,
        TaskOver = 5,
    };

    Step step{};

    void fields(auto& io) { io(step); }
};

/// The server has taken note of the guide's end.
struct MsgNewbiesHelpResult final : ServerMsg<MsgNewbiesHelpResult, 1114> {
    std::array<uint32_t, 2> values{};  ///< Only logged.
    uint32_t kind = 2;                 ///< 2 offers the free star time.

    void fields(auto& io) { io(values, kind); }
};
