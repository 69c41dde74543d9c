/*
 * Builds the opening of one egg as a group of timed steps hung on each other. setupUi restores the
 * whole picture and hides the reward and its shine, setReward picks the icon, and createATL then
 * returns the timeline for the caller to run. The picture members are bound in
 * postAttachedFromXml, so that must run before the rest.
 */
#include "game/modules/in_game/easter/PanelEasterEgg.h"

#include "game/effects/Effect.h"
#include "game/modules/common/RewardIcon.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Picture.h"

bool PanelEasterEgg::postAttachedFromXml()
{
    m_PicEgg = requireChild<Picture>("m_PicEgg");
    m_PicShine = requireChild<Picture>("m_PicShine");
    m_PicReward = requireChild<Picture>("m_PicReward");
    return true;
}

void PanelEasterEgg::setupUi(std::string_view piece)
{
    m_PicEgg->setPieceInfo(piece);
    m_PicReward->setVisible(false);
    m_PicShine->setVisible(false);
}

void PanelEasterEgg::setReward(const _ST_REWARD& reward)
{
    const std::string icon = getRewardIcon(reward);
    m_PicReward->setPieceInfo(icon.empty() ? "null" : icon);
}

engine::Ref<TimeLine> PanelEasterEgg::createATL()
{
    using namespace act;
    const auto opening = atl::group("PanelEasterEgg::createATL");
    // Adds an action that starts when the given step ends; a null step means the start of the
    // group.
    const auto after = [&](TimeLine* step, ActionPtr action) {
        return opening->addSubTimeLine(atl::play(this, std::move(action)), step);
    };
    const auto springUp = [](Picture* picture) {
        picture->setScale(0);
        picture->setVisible(true);
        return eased(TweenUtil::TWEEN_TYPE_BACK, TweenUtil::EASE_OUT, scaleTo(picture, 0, 1, 0.3f));
    };

    // Swell and crack take 0.125 + 0.167 = 0.292, and the fade, the burst, the reward and the
    // shine all hang on that same moment.
    TimeLine* swell = after(nullptr, scaleTo(m_PicEgg, 1, 1.2f, 0.125f));
    TimeLine* crack = after(swell, scaleTo(m_PicEgg, 1.2f, 1, 0.167f));
    after(crack, alphaTo(m_PicEgg, 1, 0, 0.5f));
    opening->addSubTimeLine(atl::call(this, &PanelEasterEgg::burst), crack);
    after(crack, springUp(m_PicReward));
    TimeLine* light = after(crack, springUp(m_PicShine));
    TimeLine* turn = after(light, rotateBy(m_PicShine, 3.14f, 1));
    after(turn, alphaTo(m_PicReward, 1, 0, 0.5f));
    after(turn, alphaTo(m_PicShine, 1, 0, 0.5f));
    atl::whenOver(*opening, this, [this] { m_burst.clear(); });
    return opening;
}

void PanelEasterEgg::burst()
{
    constexpr float kEmitTime = 0.15f;
    m_burst.attach(this, EffectParts::emitter("particles/bomb.plist", kEmitTime), Effect::kFollowing);
}
