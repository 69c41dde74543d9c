#pragma once

#include <cstdint>
#include <map>
#include <memory>

class IMsg;

/// The registry of message classes by id. It holds the whole catalogue from its first use, and may be read from any
/// thread.
class MsgCreatorSet {
public:
    using Creator = std::unique_ptr<IMsg> (*)();
    using Creators = std::map<uint16_t, Creator>;

    /// The first creator of an id stays. Call it before any other thread decodes. Always true.
    static bool AddCreator(uint16_t id, Creator creator);
    static const Creators& getCreatorSet();

    /// A new message with its defaults, or null for an id without a class.
    static std::unique_ptr<IMsg> create(uint16_t id);
};
