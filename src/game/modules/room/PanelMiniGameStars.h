#pragma once

#include "game/effects/MovieClipParticle.h"
#include "ui/Panel.h"
#include "ui/timeline/TimeLineHandle.h"

#include <array>
#include <cstdint>

class Label;
class Picture;

struct PanelMiniGameStarsEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(REQUEST_MINI_GAME_START);
};

/// Lights a star for each bingo towards the room's bonus game. When full it flips over to a swirl with the button
/// that asks for the game. In a room without one it shows the room's tip.
class PanelMiniGameStars : public Panel {
public:
    static constexpr int32_t kStars = 6;
    static constexpr const char* DIAMOND_MC_FILE = "movie_clips/zhuangshi.xml";
    static constexpr Point DIAMOND_OFFSET{0, 35};

    bool postAttachedFromXml() override;

    /// A full meter turns over only with `flip`: slowly with `animate`, otherwise at once.
    void setBingoCount(int32_t count, bool animate, bool flip);
    /// From 0, the stars, to a half turn, the swirl.
    void setFlipRadian(float angle);

    /// An index beyond the stars stands for the last.
    Point getStarScreenPosByIndex(int32_t index) const;
    Point getStarScreenCenterPosByIndex(int32_t index) const;

protected:
    /// It draws as a panel does: it turns over through its own scale and its parts' clips.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelMiniGameStars>(); }

private:
    const Picture& getStar(int32_t index) const;
    engine::Ref<TimeLine> createFlipATL();
    engine::Ref<TimeLine> createSwirlATL();

    IWindow* m_PanelBalls = nullptr;
    Label* m_LblBallDesc = nullptr;
    std::array<Picture*, kStars> m_stars{};
    IWindow* m_PanelSwirl = nullptr;
    IWindow* m_PanelSwirlClipper = nullptr;
    Picture* m_PicSwirl = nullptr;
    IWindow* m_DiamondMask = nullptr;
    IWindow* m_PanelTip = nullptr;
    Label* m_LblTip = nullptr;

    std::array<engine::Ref<MovieClipParticle>, 2> m_diamonds{};  ///< Made once, and played by turns.
    TimeLineHandle m_bonusFace{this};
};
