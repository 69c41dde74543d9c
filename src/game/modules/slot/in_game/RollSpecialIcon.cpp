/*
 * Plays a flash or a card flip with two stacked icon faces and two clips of light.
 * setEffectsInfo() sets the faces and makes the clips, so it has to come before either animation.
 * The flip involves no rotation: the old face narrows to nothing, turnOver() swaps the faces, and
 * the new one widens. Each animation ends by dropping the surrounding clip, so the next needs
 * setEffectsInfo() again to have one.
 */
#include "game/modules/slot/in_game/RollSpecialIcon.h"

#include "game/modules/slot/in_game/RollIcon.h"
#include "game/utils/GameDefine.h"
#include "ui/action/Actions.h"

namespace {

constexpr Point kFlat{1, 1};
// No width at full height, like a card seen from its side.
constexpr Point kEdgeOn{0, 1};
constexpr float kHalfFlipTime = 0.2f;

// The movements of the surrounding light.
constexpr int kRoundTrigger = 0;
constexpr int kRoundNewIcon = 1;

RollIcon* addFace(IWindow& parent)
{
    auto* face = parent.createChild<RollIcon>();
    face->setSize(parent.getSize());
    face->setScaleMode(Picture::SCALE_MODE::STRETCH);
    return face;
}

}  // namespace

RollSpecialIcon::RollSpecialIcon()
{
    setSize(GameDefine::getIconSize(GameDefine::m_fScale));
    m_normalIcon = addFace(*this);
    m_newIcon = addFace(*this);
    m_newIcon->setVisible(false);
}

void RollSpecialIcon::setEffectsInfo(int32_t themeId, int32_t iconId)
{
    m_normalIcon->setIcon(themeId, iconId);
    m_newIcon->setVisible(false);
    // Overwriting the handles alone would skip the unbinding from this window that drop() does.
    removeTriggerMc();
    removeSurroundMc();
    m_trigger = SlotClips::create("wildspecial_1", this);
    m_surround = SlotClips::create("wildspecial_4", this);
}

void RollSpecialIcon::setEffectsInfo(int32_t themeId, int32_t oldIconId, int32_t newIconId)
{
    setEffectsInfo(themeId, oldIconId);
    m_newIcon->setIcon(themeId, newIconId);
    // turnOver() shows this face before it starts to widen, so it must have no width by then.
    m_newIcon->setScale(kEdgeOn);
}

void RollSpecialIcon::playSpecificAnim()
{
    using namespace act;
    // The ring starts at 0.3 seconds and is dropped at 2.8.
    m_flash.run(sequence(call([this] { SlotClips::playOnce(m_trigger); }), delay(0.3f),
                         call([this] { SlotClips::playOnce(m_surround, kRoundTrigger); }), delay(2.5f),
                         call([this] { removeSurroundMc(); })));
}

void RollSpecialIcon::playFlipCardAnim(ActionPtr then)
{
    using namespace act;
    auto close = combine(scaleTo(m_normalIcon, kFlat, kEdgeOn, kHalfFlipTime),
                         lerp(this, &RollSpecialIcon::setNormalIconBrightness, 0, 1, kHalfFlipTime));
    // The face reaches full width in 0.1 seconds but takes 0.2 to lose its white, so it is still
    // fading when it lies flat.
    auto open = combine(scaleTo(m_newIcon, kEdgeOn, kFlat, kHalfFlipTime / 2),
                        lerp(this, &RollSpecialIcon::setNewIconBrightness, 1, 0, kHalfFlipTime));
    // The faces change places 0.4 seconds in: 0.2 of delay and 0.2 of narrowing. The surrounding
    // clip is dropped only after `then`.
    m_flip.run(sequence(call([this] { SlotClips::playOnce(m_trigger); }), delay(0.2f), std::move(close),
                        call([this] { turnOver(); }), std::move(open), delay(1.5f), std::move(then),
                        call([this] { removeSurroundMc(); })));
}

void RollSpecialIcon::turnOver()
{
    // The old face has just reached zero width and the new one still has it, so the swap itself is
    // not seen.
    m_normalIcon->setVisible(false);
    m_newIcon->setVisible(true);
    SlotClips::playOnce(m_surround, kRoundNewIcon);
}

void RollSpecialIcon::setNormalIconBrightness(float brightness)
{
    ActionFillingWhite::setWndWhiteness(m_normalIcon, brightness);
}

void RollSpecialIcon::setNewIconBrightness(float brightness)
{
    ActionFillingWhite::setWndWhiteness(m_newIcon, brightness);
}
