#pragma once

#include "game/custom_controls/PictureLightSweep.h"
#include "game/effects/MovieClipParticle.h"
#include "game/modules/in_game/PictureShine.h"
#include "ui/timeline/TimeLine.h"

/// The celebration of a card that has won: the bingo clip, a shake, two turning shines, a light round the card, and
/// last the badge with the player's place.
class BingoATL final : public TimeLine {
public:
    static constexpr const char* FILE_BING_MC = "movie_clips/bingo.xml";

    struct INFO_tag {
        WeakRef<PictureLightSweep> rankBadge;
        WeakRef<IWindow> clipHost;
        WeakRef<IWindow> outlined;
        WeakRef<PictureShine> firstShine;  ///< Without both shines there is no light.
        WeakRef<PictureShine> secondShine;
        engine::Ref<MovieClipParticle> bingoClip;  ///< Both clips stay on their host afterwards.
        engine::Ref<MovieClipParticle> fireworkClip;
        WeakRef<IWindow> shaken;
        Point shakeCentre;
        Point clipOffset;  ///< From the host's centre, y up.
        int32_t bingoType = 0;
    };

    static engine::Ref<BingoATL> createATL(const INFO_tag& info, std::string name = "BingoATL");

    [[nodiscard]] int32_t getBingoType() const { return m_bingoType; }

private:
    BingoATL(const INFO_tag& info, std::string name);

    void createSubTimeLines(const INFO_tag& info);
    void onStart() override;

    int32_t m_bingoType;
};
