#pragma once

#include "server/Feature.h"
#include "server/bingo/Card.h"

namespace server {

/// The saving-fish room: a card wins by itself when water gets to its bottom row. The classic patterns can be called
/// as well, since the client offers them.
class FishRoom final : public Feature {
public:
    explicit FishRoom(World& world);

    /// Water enters the daubed cells of the top row, and runs on sideways and down through daubed cells. It never
    /// rises.
    static bool waterReachesFish(const Card& card);
};

}  // namespace server
