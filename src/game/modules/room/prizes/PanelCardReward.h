#pragma once

#include "game/custom_controls/SoundPanel.h"
#include "game/modules/room/prizes/CollectionFlight.h"
#include "protocol/Reward.h"
#include "ui/action/ProtectedAction.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class Button;
class Label;
class PanelCollectionSummary;
class Picture;
struct HandlerGameEvent;

/// The page of five face-down cards, from which the player picks as many as the round granted. Then the others turn
/// over too, and it raises PanelCardInfoEvent::EVENT_FLIP_CARD_OVER.
class PanelCardReward : public SoundPanel {
public:
    bool postAttachedFromXml() override;

    void setupUi();
    /// For a player who leaves: claims the picks not made, and drops the animations.
    void stop();

protected:
    /// It draws as a panel does: the cards turn through their parts' scale, matrix and visibility.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCardReward>(); }

private:
    struct Slot {
        Button* back = nullptr;
        Picture* face = nullptr;
        Picture* shine = nullptr;
        Picture* icon = nullptr;
        Label* count = nullptr;
        bool requested = false;
        bool picked = false;
        bool filled = false;

        void show(const _ST_REWARD& reward);
        void setFaceUp(bool faceUp) const;
    };

    void setHintText(int32_t picksLeft);
    void pick(int32_t index);
    void fillOtherCards();
    void playFlipCard(Slot& slot, const _ST_REWARD& reward);
    void deliver(const Slot& slot, const _ST_REWARD& reward);
    void flyToAlbum(const Slot& slot, int32_t itemId);
    void turnOtherCards();
    void flipCard();

    void onGameOver();
    void onCardRewardAck(const HandlerGameEvent& event);

    std::array<Slot, 5> m_slots;
    Label* m_LblCardCount = nullptr;
    Label* m_LblCardCount2 = nullptr;
    Label* m_LblBingoCount = nullptr;
    Label* m_LblRevealBonus = nullptr;
    PanelCollectionSummary* m_PanelCollectionSummary = nullptr;
    std::optional<CollectionFlight> m_collectionFlight;

    int32_t m_picksGranted = 0;
    int32_t m_picksUnrequested = 0;
    /// The owner of the flips, which end with it. Null outside the picks.
    std::unique_ptr<IEventDispatcher> m_flips;
    ProtectedActionHandle m_hintPulse{this};
    ProtectedActionHandle m_ending{this};
};
