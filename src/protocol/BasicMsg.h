#pragma once

#include "protocol/IMsgLoc.h"
#include "protocol/MsgOrigin.h"
#include "protocol/Wire.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

/// Turns a struct with a `fields` list into a message: that one list drives both reading and writing.
///
///     struct MsgBingo final : ServerMsg<MsgBingo, 1027> {
///         int32_t card = 0;
///         void fields(auto& io) { io(card); }
///     };
///
/// The virtual operations are only declared here and are compiled once, in MsgCatalog.cpp, which keeps the message
/// headers cheap to include. A message that is missing from MsgCatalog.inc therefore fails to link.
template <class Base, class Derived, uint16_t Id>
class BasicMsg : public Base {
public:
    using Family = Base;
    static constexpr uint16_t kId = Id;
    /// Server messages come from the server and local ones from the host; a message that the game posts to itself
    /// says so by declaring its own `kOrigin`.
    static constexpr MsgOrigin kOrigin = std::is_same_v<Base, IMsg> ? MsgOrigin::Server : MsgOrigin::Host;

    BasicMsg() : Base(Id) {}

    /// A message with every field given, in wire order: `sendMessage(MsgMarkNumber::of(card, row, column))`.
    /// For messages made of numbers, strings and records; fill the others by name.
    template <class... Values>
    static Derived of(Values&&... values)
    {
        const auto assign = [&](auto&&... targets) {
            static_assert(sizeof...(targets) == sizeof...(Values), "give one value for each field");
            ((targets = std::forward<Values>(values)), ...);
        };
        Derived message;
        message.fields(assign);
        return message;
    }

    const MsgRtti& getRtti() const final;
    bool fromStream(StreamReader& reader) final;
    [[nodiscard]] bool toStream(StreamWriter& writer) const final;

    /// The list of a message without a body.
    void fields(auto&) {}
};

/// A message between the client and the login or game server.
template <class Derived, uint16_t Id>
using ServerMsg = BasicMsg<IMsg, Derived, Id>;

/// A message between the game and its host.
template <class Derived, uint16_t Id>
using LocalMsg = BasicMsg<IMsgLoc, Derived, Id>;
