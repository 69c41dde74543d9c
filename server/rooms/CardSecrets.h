#pragma once

#include "base/Random.h"
#include "server/bingo/Card.h"

namespace server {

/// The chance that decides what is hidden under a card's cells. It gives the same draws for the same card, so nothing
/// has to be kept: not for a client that restarts, nor for the bots.
inline Random secretsOf(const Card& card)
{
    Random random;
    for (const uint8_t number : card.numbers)
        random.seed(random.next() + number);
    return random;
}

}  // namespace server
