/*
 * Plays a bonus game from deal to payment without a client. For the game of pairs it picks cards
 * from an imperfect memory on a clock of its own; the other types go straight to their finish. The
 * map of face-down cards carries what is remembered from turn to turn, and shrinks as pairs are
 * found.
 */
#include "server/mini_games/SimulatedPlayer.h"

#include "base/Random.h"

#include <algorithm>

namespace server {
namespace {

// Doubles as the mark for a forgotten card, so it relies on no pair having the rate 0.
constexpr int32_t kUnknown = 0;

/// The cards that lie face down, each with the rate that the player remembers of it.
using FaceDown = std::map<int32_t, int32_t>;

std::vector<int32_t> cardsOf(const FaceDown& cards, int32_t rate)
{
    std::vector<int32_t> found;
    for (const auto& [card, remembered] : cards) {
        if (remembered == rate)
            found.push_back(card);
    }
    return found;
}

int32_t chooseUnknown(const FaceDown& cards, Random& random)
{
    const std::vector unknown = cardsOf(cards, kUnknown);
    // The fallback takes the first card, so the map must not be empty.
    return unknown.empty() ? cards.begin()->first : random.pick(unknown);
}

int32_t chooseFirst(const FaceDown& cards, Random& random)
{
    for (const auto& [card, rate] : cards) {
        if (rate != kUnknown && cardsOf(cards, rate).size() > 1)
            return card;
    }
    return chooseUnknown(cards, random);
}

int32_t chooseSecond(const FaceDown& cards, int32_t firstRate, Random& random)
{
    const std::vector twins = cardsOf(cards, firstRate);
    return twins.empty() ? chooseUnknown(cards, random) : twins.front();
}

void findPairs(const SimulatedPlayer& player, MiniGame& game, size_t pairs, Random& random)
{
    FaceDown cards;
    while (cards.size() < 2 * pairs)
        cards.emplace(cards.size(), kUnknown);

    double now = 0;
    MsgMiniGamePlayAck answer;
    const auto turn = [&](int32_t card) {
        game.play(card, now += player.secondsPerCard, answer);
        // Taking the card out keeps the second pick from choosing it again. A rate already known
        // stays known; a new one is kept by chance.
        const bool kept = cards.extract(card).mapped() != kUnknown || random.chance(player.memory);
        return FaceDown::value_type{card, kept ? answer.findPair.pairValue : kUnknown};
    };
    while (!cards.empty()) {
        const auto first = turn(chooseFirst(cards, random));
        // Looks for the rate just shown, not the one remembered, so forgetting the first card
        // matters only after a mismatch.
        const auto second = turn(chooseSecond(cards, answer.findPair.pairValue, random));
        const FindPairGame::Result result{answer.findPair.result};
        // After a match both cards stay out of the map. If time runs out on the first card, the
        // second is refused, which also ends the loop.
        if (result == FindPairGame::Result::Mismatch)
            cards.insert({first, second});
        else if (result != FindPairGame::Result::Match)
            return;
    }
}

}  // namespace

int64_t SimulatedPlayer::play(const MiniGameRules& rules, int32_t miniGameId, int64_t stake, Random& random) const
{
    const MiniGameRules::Listing& listing = rules.games.at(miniGameId);
    const int32_t bet = listing.betFor(stake);
    const std::unique_ptr game = rules.deal(listing.type, bet, random);
    if (listing.type == MiniGameType::MODEL_FIND_PAIR)
        findPairs(*this, *game, rules.findPair.pairs.size(), random);
    return int64_t{game->finish()} * bet;
}

}  // namespace server
