#include "game/effects/UnlockFunATL.h"

#include "game/effects/LightExplotionATL.h"
#include "game/effects/MovieClipATL.h"
#include "game/utils/TextColor.h"
#include "ui/timeline/TimeLines.h"

using engine::Ref;

namespace {

constexpr std::array<Point, 3> STAR_OFFSETS{{{-10, 10}, {20, 20}, {-20, -20}}};
constexpr std::array STAR_SCALES{0.25f, 0.5f, 0.4f};
constexpr std::array STAR_LOOPS{3, 3, 3};

}  // namespace

Ref<UnlockFunATL> UnlockFunATL::createATL(const INFO_tag& info, std::string name)
{
    return Ref<UnlockFunATL>::adopt(new UnlockFunATL(info, std::move(name)));
}

UnlockFunATL::UnlockFunATL(const INFO_tag& info, std::string name) : TimeLine(std::move(name)), m_info(info)
{
    const auto flash = atl::timed(this, 0.1f, &UnlockFunATL::flashAndEnable, "UnlockFunATL:FillingWhiteATL");
    flash->setOnStopOrAbort([this] {
        if (m_info.icon)
            m_info.icon->setColorTransform(std::nullopt);
    });
    addSubTimeLine(flash);
    TimeLine* burst = then(LightExplotionATL::createATL({.host = info.icon, .scale = 0.5f}));
    for (size_t i = 0; i < STAR_OFFSETS.size(); ++i) {
        const MovieClipATL::INFO_tag star{.file = "movie_clips/bingostar_1.png",
                                          .host = info.icon,
                                          .loops = STAR_LOOPS[i],
                                          .offset = STAR_OFFSETS[i],
                                          .scale = STAR_SCALES[i],
                                          .additive = true};
        addSubTimeLine(MovieClipATL::createATL(star, "UnlockFunATL:StarsATL"), burst);
    }
}

void UnlockFunATL::flashAndEnable()
{
    if (m_info.icon) {
        Matrix allWhite(0);
        allWhite[3] = {1, 1, 1, 1};
        m_info.icon->setColorTransform(allWhite);
        m_info.icon->setEnable(true);
    }
    if (m_info.label) {
        m_info.label->setEnable(true);
        m_info.label->setColorStyle(TextColor::TEXT_COLOR_YELLOW);
    }
    if (m_info.title)
        m_info.title->setEnable(true);
}
