/*
 * Shows one prize card and drives its light. Every change of the light goes through
 * `setLightVisible`, which first ends the fade that is running, so two animations never work on
 * the light at once.
 */
#include "game/modules/game_events/gems_tree/PanelGemsCard.h"

#include "game/effects/UiAnimationUtil.h"
#include "game/utils/TextColor.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Label.h"

bool PanelGemsCard::postAttachedFromXml()
{
    m_PanelGemBg = requireChild("m_PanelGemBg");
    m_LblGems = requireChild<Label>("m_Picture11/m_LblGems");
    m_PicLight = requireChild("m_PicLight");
    setGemsCardState(CARD_STATE::ORDINARY);
    return SoundPanel::postAttachedFromXml();
}

void PanelGemsCard::setGemsCardState(CARD_STATE state)
{
    const bool best = state == CARD_STATE::BEST;
    setLightVisible(false);
    m_PanelGemBg->setBgStyle(best ? "bs_formal_panel__a61" : "bs_formal_panel__a62");
    m_LblGems->setColorStyle(best ? "cs_line_color_10" : TextColor::TEXT_COLOR_WHITE);
}

void PanelGemsCard::setGems(int32_t gems)
{
    m_LblGems->setInt(gems);
}

void PanelGemsCard::setLightVisible(bool visible)
{
    // A fade left running would go on changing the light after this call. The alpha is restored
    // because `playLightAction` fades it to 0, and a light made visible again would otherwise stay
    // unseen.
    m_fade.cancel();
    m_PicLight->setAlpha(1);
    m_PicLight->setVisible(visible);
}

void PanelGemsCard::playLightAction()
{
    setLightVisible(true);
    m_fade.run(act::alphaTo(m_PicLight, 1, 0, 0.2f));
}

void PanelGemsCard::playLightShine()
{
    constexpr int kFlashes = 3;
    setLightVisible(true);
    m_fade.run(UiAnimationUtil::actScaleAndAlpha(m_PicLight, 1, 0, kFlashes, 0, 0.4f, 0.4f, 0, {1, 1}, {1, 1}));
}
