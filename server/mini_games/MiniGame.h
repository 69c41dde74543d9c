#pragma once

#include "protocol/MiniGameMessages.h"

#include <cstdint>
#include <optional>

namespace server {

/// One bonus game in play. It wins a rate, which multiplies the bet. docs/scripting.md says what its answers mean.
class MiniGame {
public:
    virtual ~MiniGame() = default;

    /// Fills the answer's record of this game's type. A step after the end wins nothing. `now` is in seconds.
    virtual void play(int32_t step, double now, MsgMiniGamePlayAck& answer) = 0;
    /// True, with the answer filled, when the game has something to say unasked.
    virtual bool tick(double /*now*/, MsgMiniGamePlayAck& /*answer*/) { return false; }
    /// Ends the game and gives its rate. What needs no skill is played out for a player who leaves early.
    virtual int32_t finish() = 0;
};

}  // namespace server
