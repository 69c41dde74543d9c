#pragma once

#include "protocol/IMsg.h"

/// A message between the game and its host, or between the game's own threads.
class IMsgLoc : public IMsg {
public:
    static constexpr MsgRtti kRtti{"IMsgLoc", &IMsg::kRtti};

    /// Local messages carry a 64-bit number as a string of its decimal digits.
    static bool writeInt64ToString(int64_t value, StreamWriter& writer);
    /// Reads the leading number of the text, or 0 when there is none. Always succeeds.
    static bool readInt64FromString(int64_t& value, StreamReader& reader);

protected:
    using IMsg::IMsg;
};
