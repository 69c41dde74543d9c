#pragma once

#include "protocol/MsgOrigin.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

class IMsg;

/// The registry of message classes by id. It holds the whole catalogue from its first use, and may be read from any
/// thread.
class MsgCreatorSet {
public:
    using Creator = std::unique_ptr<IMsg> (*)();
    using Creators = std::map<uint16_t, Creator>;

    /// The first creator of an id stays. Call it before any other thread decodes. Always true.
    static bool AddCreator(uint16_t id, Creator creator, MsgOrigin origin = MsgOrigin::Server);
    static const Creators& getCreatorSet();

    /// A new message with its defaults, or null for an id without a class.
    static std::unique_ptr<IMsg> create(uint16_t id);
    /// The side that may send the id's class; nothing for an id without a class.
    static std::optional<MsgOrigin> originOf(uint16_t id);
};
