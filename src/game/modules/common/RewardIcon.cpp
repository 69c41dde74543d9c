/*
 * Maps a reward's kind, and for boosts and collection pieces also its id, to the id of a picture.
 */
#include "game/modules/common/RewardIcon.h"

#include "game/modules/collection/HandlerCollection.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/utils/PieceInfoID.h"

std::string getRewardIcon(const _ST_REWARD& reward)
{
    switch (reward.type) {
    case RewardType::Coins: return PieceInfoID::ICON_COIN;
    case RewardType::Cash: return PieceInfoID::ICON_CASH;
    case RewardType::Boost:
        // Id 0 names no single boost, so it gets the random picture and skips the lookup by id.
        return reward.id == 0 ? PieceInfoID::ICON_RANDOM_PROP : HandlerProp::getInstance().getPropPieceId(reward.id);
    case RewardType::CollectionPiece: {
        const auto* item = HandlerCollection::getInstance().getCollectionCfgById(reward.id);
        // The lookup can come back null, and then the caller gets an empty string.
        return item ? item->imageId : std::string();
    }
    case RewardType::Ruby: return PieceInfoID::ICON_RUBY;
    case RewardType::JackpotTicket: return PieceInfoID::ICON_JACKPOT_TICKET;
    default: return {};
    }
}
