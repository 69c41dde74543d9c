/*
 * Plays the short effects that accompany daubs and boosts: flying icons, rising texts, coin
 * showers and their sounds. Pictures and labels are children of one effect layer and take
 * themselves off it when their action ends. The layer and ball list come from initialize and the
 * text model from setLableTemplate; until those are set, the effects that need them are skipped
 * silently. Boost use, the server's answer and the daub itself each enter through their own
 * method, and these share the coin shower and the rising text.
 */
#include "game/modules/in_game/InGameSupport.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/custom_controls/LabelBMFont.h"
#include "game/effects/FlopCoinParticle.h"
#include "game/effects/MovieClipParticle.h"
#include "game/modules/in_game/ButtonLottery.h"
#include "game/modules/in_game/PanelBallList.h"
#include "game/sound/SoundMgr.h"
#include "ui/CoordinateUtil.h"
#include "ui/action/Actions.h"
#include "ui/action/ProtectedAction.h"

using namespace act;

namespace {

constexpr float kFrame = GameDefine::SWF_FRAME_TIME;

// Null means that the effect has no sound of its own, and playBoom then shows the clip in silence.
const char* soundOfBoost(int32_t effect)
{
    switch (effect) {
    case ButtonLottery::EFFECT_AUTO_MARK: return SoundConfig::SFX_USE_BOOST_AUTO_MARK;
    case ButtonLottery::EFFECT_COINS: return SoundConfig::SFX_USE_BOOST_COIN;
    case ButtonLottery::EFFECT_DOUBLE_EXP: return SoundConfig::SFX_USE_BOOST_DOUBLE_EXP;
    case ButtonLottery::EFFECT_DOUBLE_PAYOUT: return SoundConfig::SFX_USE_BOOST_DOUBLE_PAYOUT;
    case ButtonLottery::EFFECT_BINGO: return SoundConfig::SFX_USE_BOOST_BINGO;
    default: return nullptr;
    }
}

// Removal is the last step of the same sequence, so the window stays exactly as long as its
// animation runs. The action must not be followed by steps that still use the window.
ActionPtr actWithAutoRemove(ActionPtr action, IWindow* window)
{
    return protect(sequence(std::move(action), call(window, [window] { window->removeFromParent(); })));
}

}  // namespace

InGameSupport& InGameSupport::getInstance()
{
    static InGameSupport support;
    return support;
}

void InGameSupport::initialize(Panel* effectLayer, PanelBallList* ballList)
{
    m_effectLayer = effectLayer;
    m_ballList = ballList;
}

void InGameSupport::setLableTemplate(LabelBMFont* model)
{
    m_labelModel = model;
}

void InGameSupport::doPreMarkEx(ButtonLottery* cell, int32_t card)
{
    if (!cell || !m_ballList)
        return;
    // The boost under the cell pays at once, while the coins of a special reward wait behind the
    // ball list's steps.
    payEffect(*cell);
    auto steps = sequence();
    // The ball list appends its own steps to the sequence, so this has to come before the coin
    // step is added.
    m_ballList->notifyMarked(cell->getBingoNumber(), *steps);
    const auto reward = HandlerProp::getInstance().getSpecialRewardValue(
        GameDefine::formatPrimaryKey(card, cell->getRow(), cell->getCol()));
    if (static_cast<PanelSpecialReward::KIND>(reward.type) == PanelSpecialReward::KIND::COINS)
        steps->addAction(call([this, cell, reward] { playGetCoinAct(cell, reward.value); }));
    runAction(cell, std::move(steps));
}

// Coins get a shower and a sound, the two doubling boosts share one sound, and other boosts do
// nothing at the moment of the daub.
void InGameSupport::payEffect(const ButtonLottery& cell)
{
    switch (cell.getPropEvent()) {
    case ButtonLottery::EFFECT_COINS:
        playGetCoinAct(&cell, 0);
        SoundMgr::getInstance().playSfx(SoundConfig::SFX_ACTIVE_BOOST_COINS);
        break;
    case ButtonLottery::EFFECT_DOUBLE_EXP:
    case ButtonLottery::EFFECT_DOUBLE_PAYOUT:
        SoundMgr::getInstance().playSfx(SoundConfig::SFX_ACTIVE_BOOST_EXP_PAYOUT);
        break;
    default: break;
    }
}

// Two copies of the icon lie over the cell: one fades in as it grows, the other is tinted to make
// it flash. The growth takes 7 frames, then come the burst and 5 frames of shrinking, after which
// the flash copy is removed. The remaining copy fades out over 11 frames while the cell's own icon
// fades in, starting 2 frames later.
void InGameSupport::onUseProp(ButtonLottery* cell, int32_t effect, std::string_view icon)
{
    constexpr float kPeak = 1.53f;
    constexpr Color kUnseen{2, 2, 2, 0};
    constexpr Color kGlare{2, 2, 2, 0.3f};
    if (!cell || !m_effectLayer || icon.empty())
        return;
    const auto copyOfIcon = [&] {
        Picture* copy = m_effectLayer->addChild(cell->duplicatePicture(icon));
        CoordinateUtil::alignCenterPoint(copy, cell);
        // Both copies start invisible, so nothing shows before the first step runs.
        copy->setAlpha(0);
        return copy;
    };
    Picture* plain = copyOfIcon();
    Picture* glare = copyOfIcon();

    auto swell = combine(alphaTo(plain, 0, 1, 7 * kFrame), scaleTo(plain, 1, kPeak, 7 * kFrame),
                         tintTo(glare, kUnseen, kGlare, 7 * kFrame), scaleTo(glare, 1, kPeak, 7 * kFrame));
    // The centre is taken now and not when the burst plays, so the burst appears where the cell
    // was when the boost was used.
    auto boom = call([this, centre = cell->getScreenPositionCenter(), effect] { playBoom(centre, effect); });
    auto settle = combine(tintTo(glare, kGlare, kUnseen, 5 * kFrame), scaleTo(glare, kPeak, 1, 5 * kFrame),
                          scaleTo(plain, kPeak, 1, 5 * kFrame));
    auto handOver =
        combine(alphaTo(plain, 1, 0, 11 * kFrame), sequence(delay(2 * kFrame), cell->getStateIconFadeIn(effect, 0.2f)));
    runAction(m_effectLayer.get(),
              sequence(std::move(swell), std::move(boom), actWithAutoRemove(std::move(settle), glare),
                       actWithAutoRemove(std::move(handOver), plain)));
}

void InGameSupport::playBoom(Point centre, int32_t effect)
{
    // The clip may fail to load; the sound below plays regardless.
    if (const auto clip = MovieClipParticle::create("movie_clips/bingo_ingame_1.xml", 17 * kFrame)) {
        clip->bindToWindow(m_effectLayer.get());
        clip->setPosition(CoordinateUtil::uiPosition2ScenePosition(centre));
        clip->play(0);
    }
    if (const char* sound = soundOfBoost(effect))
        SoundMgr::getInstance().playSfx(sound);
}

void InGameSupport::notifyPropResp(const ButtonLottery* cell, const HandlerProp::PROP_EFFECT_tag* effect)
{
    // Other kinds of effect pass through without any display.
    if (!cell || !effect)
        return;
    if (effect->kind == ButtonLottery::EFFECT_COINS)
        risingText(cell, strformat("+ Coins %d", effect->value), 1);
    else if (effect->kind == ButtonLottery::EFFECT_DOUBLE_EXP)
        cell->playSpecialRewardEffect({.kind = PanelSpecialReward::KIND::CASH, .bonus = effect->value, .won = false});
}

void InGameSupport::playAddExpAct(const ButtonLottery* cell, int32_t exp)
{
    // The translated text is used as a format, so each translation must keep its %d.
    if (exp != 0)
        risingText(cell, strformat(locateGetTranslation("+%d XP"), exp), 0);
}

void InGameSupport::risingText(const ButtonLottery* cell, const std::string& text, float delay)
{
    constexpr Size kSize{208, 92};
    if (!cell || !m_effectLayer || !m_labelModel)
        return;
    // Centres the label on the cell. For a cell 100 wide the offset is (100 - 208) / 2 = -54, so
    // the label begins 54 to the left.
    const Point start = cell->getScreenPosition() + Point{(cell->getSize().width - kSize.width) / 2, 0};
    LabelBMFont* label = m_effectLayer->addChild(cloneWindow(*m_labelModel));
    label->setText(text);
    label->setLabelState(Label::LABEL_STATE_BOLD | Label::LABEL_STATE_CENTER, true);
    label->setSize(kSize);
    label->setPosition(start);
    label->setScale(1.5f);
    // Keeps the text hidden through the delay, until the first rise fades it in.
    label->setAlpha(0);

    // Heights are subtracted because y grows downwards. The parameters hide the actions of the
    // same name, hence the act:: prefixes.
    const auto rise = [label, start](float from, float to, float alphaFrom, float alphaTo, float frames) {
        return combine(moveTo(label, start - Point{0, from}, start - Point{0, to}, frames * kFrame),
                       act::alphaTo(label, alphaFrom, alphaTo, frames * kFrame));
    };
    // Each rise starts at the height and alpha where the one before ended, so the label never
    // jumps: 60 up in 7 frames, a near halt of 7 in 4, then 50 more in 10 while it fades. Without
    // the delay that is 21 frames.
    auto flight = sequence(delay > 0 ? act::delay(delay) : nullptr, rise(0, 60, 0, 1, 7), rise(60, 67, 1, 1, 4),
                           rise(67, 117, 1, 0, 10));
    runAction(label, actWithAutoRemove(std::move(flight), label));
}

void InGameSupport::playGetCoinAct(const ButtonLottery* cell, int64_t amount)
{
    constexpr uint32_t kCoinsTag = 105;
    if (!cell || !m_effectLayer)
        return;
    const Point from = CoordinateUtil::uiPosition2ScenePosition(cell->getScreenPositionCenter());
    // Coins land at the layer's lower edge. Both points are converted, since the particles work in
    // scene and not in UI coordinates.
    const Point floor = CoordinateUtil::uiPosition2ScenePosition({0, m_effectLayer->getSize().height});
    if (const auto coins = FlopCoinParticle::create(from, floor, amount, m_effectLayer.get()))
        m_effectLayer->setNodeTag(coins.get(), kCoinsTag);
}
