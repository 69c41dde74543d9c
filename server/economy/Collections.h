#pragma once

#include "server/Feature.h"
#include "server/economy/Prize.h"

#include <map>
#include <vector>

struct MsgCollectionRewardReq;

namespace server {

struct BingoWon;
struct ItemGranted;
struct LoginRewardCounted;
struct PickPrizeDrawn;

/// Each room's sets of items, which are collected one after the other. Bingos and picks find the items of the room's
/// current set; a complete set pays once and adds to the daily reward for good, and the next begins the day after.
class Collections final : public Feature {
public:
    explicit Collections(World& world);

    void onLogin(Player& player) override;
    void onTick() override;

private:
    struct Set {
        std::vector<int32_t> items;
        uint16_t dailyGems = 0;
        Prize prize;

        void fields(auto& io) { io("items", items)("dailyGems", dailyGems)("prize", prize); }
    };

    struct Settings {
        int32_t bingosPerItem = 0;                 ///< Every so many bingos in a room find an item; 0 for never.
        int32_t missingItemPercent = 0;            ///< How often a find is made to be one that the set lacks.
        std::map<int32_t, std::vector<Set>> sets;  ///< By collection id.

        void fields(auto& io)
        {
            io("bingosPerItem", bingosPerItem)("missingItemPercent", missingItemPercent)("sets", sets);
        }
    };

    struct Standing {
        const Set& set;
        size_t index;
        bool claimed;
    };

    Standing standing(const Player& player, int32_t collectionId) const;
    int32_t collectionOfRoom(int32_t roomId) const;
    int32_t anyOpenCollection(const Player& player) const;
    int32_t drawItem(const Player& player, int32_t collectionId) const;
    void sendSets(Player& player) const;

    void onBingo(const BingoWon& event);
    void onPickPrizeDrawn(const PickPrizeDrawn& event);
    void onItemGranted(const ItemGranted& event);
    void onLoginRewardCounted(const LoginRewardCounted& event);
    void onClaim(Player& player, const MsgCollectionRewardReq& request);

    Settings m_settings;
    int32_t m_today;
};

}  // namespace server
