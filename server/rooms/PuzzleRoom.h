#pragma once

#include "server/Feature.h"
#include "server/bingo/Card.h"

#include <string>

namespace server {

/// The puzzle room: a letter hides under every cell, and a card wins as soon as all five of its word are uncovered.
class PuzzleRoom final : public Feature {
public:
    struct Puzzle {
        std::string word;
        std::string letters;  ///< By cell. Those of the word come twice each.
    };

    explicit PuzzleRoom(World& world);

    Puzzle puzzleOf(const Card& card) const;

private:
    struct Settings {
        std::vector<std::string> words;

        void fields(auto& io) { io("words", words); }
    };

    Settings m_settings;
};

}  // namespace server
