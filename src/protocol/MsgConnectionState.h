#pragma once

#include "protocol/BasicMsg.h"

enum class CONNECTION_STATE : uint32_t {
    CONNECTION_STATE_IDLE = 1,  ///< Never posted.
    CONNECTION_STATE_CONNECTING = 2,
    CONNECTION_STATE_CONNECTED = 3,
    CONNECTION_STATE_CONNECT_FAILED = 4,
    CONNECTION_STATE_CONNECTION_BREAK = 5,  ///< The connection ended, and nobody had asked for that.
};
using enum CONNECTION_STATE;

/// How the network thread tells the main thread about the connection. It never leaves the process.
struct MsgConnectionState final : BasicMsg<IMsg, MsgConnectionState, 1> {
    static constexpr MsgOrigin kOrigin = MsgOrigin::Process;  ///< The network thread's only.

    CONNECTION_STATE state = CONNECTION_STATE_IDLE;

    CONNECTION_STATE getState() const { return state; }
    void fields(auto& io) { io(state); }
};
