#pragma once

#include "server/slots/SlotMachine.h"

namespace server {

/// A slot machine as the lobby lists it. Several may share their mathematics and their look.
struct SlotTheme {
    /// Numbered as the client knows them.
    enum class Lock : int8_t { Level = 0, SocialLogin = 1, Special = 3 };

    int32_t id = 0;
    std::string machine;
    int32_t resource = 0;
    int32_t miniGame = 1;
    Lock lock = Lock::Level;
    int32_t unlockLevel = 1;
    uint8_t kind = 0;  ///< 4 shows lightning on large bets.
    bool introduction = false;
    bool fixedBet = false;            ///< The client always plays all lines at the highest bet.
    std::map<int16_t, int32_t> bets;  ///< The coins per line, and the level from which each is offered.

    void fields(auto& io)
    {
        io("id", id)("machine", machine)("resource", resource)("miniGame", miniGame)("lock", lock);
        io("unlockLevel", unlockLevel)("kind", kind)("introduction", introduction)("fixedBet", fixedBet)("bets", bets);
    }
};

/// The section "slots" of the rules file.
struct SlotRules {
    std::map<std::string, SlotMachine> machines;
    std::vector<SlotTheme> themes;
    std::vector<int16_t> recommended;
    int32_t defaultBet = 0;
    int32_t bigWin = 0;  ///< In total bets.
    int32_t coinsPerExperience = 0;

    void fields(auto& io)
    {
        io("machines", machines)("themes", themes)("recommended", recommended)("defaultBet", defaultBet);
        io("bigWin", bigWin)("coinsPerExperience", coinsPerExperience);
    }
};

}  // namespace server
