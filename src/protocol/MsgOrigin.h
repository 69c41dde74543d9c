#pragma once

#include <cstdint>

/// The one side that may send a message of a class into the game. A message that arrives from any other side is
/// dropped where it is created or queued, so that no handler has to ask where its message came from.
enum class MsgOrigin : uint8_t {
    Server,   ///< The login or game server, over the connection.
    Host,     ///< The host (the Java side, the desktop), through the bridge.
    Process,  ///< The game's own threads: the network thread's connection states, the loader's results.
};
