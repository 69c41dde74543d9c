#pragma once

#include "ui/Panel.h"
#include "ui/action/ProtectedAction.h"

#include <array>
#include <cstdint>

class Picture;
class PictureRankInfoItem;

/// The round's bingos as a row of balls, which fly into the star meter from the right.
class PanelBingoRankInfo : public Panel {
public:
    bool postAttachedFromXml() override;

    void setupUi();
    void setBingoCount(int32_t count) { m_bingoCount = count; }
    /// After the last ball HandlerMiniGame's count for display catches up, and it raises its event.
    void playBingoBallAnimation(int32_t firstStar);
    void stop();

protected:
    /// It draws as a panel does: the balls move through their own positions.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBingoRankInfo>(); }

private:
    static constexpr int32_t kBalls = 4;

    void flyBall(int32_t bingo);
    ActionPtr closeRanks(int32_t gap);
    void onBallLanded(int32_t bingo);
    void dropCopy();

    std::array<PictureRankInfoItem*, kBalls> m_balls{};
    Point m_firstBallHome;
    int32_t m_bingoCount = 0;
    int32_t m_starIndex = -1;
    WeakRef<Picture> m_copy;
    ProtectedActionHandle m_flight{this};
};
