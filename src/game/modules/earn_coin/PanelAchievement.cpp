/*
 * Queues the ids of gained achievements and shows them one at a time as a short effect on the
 * particle screen. A gained task or the end of a round calls playNext, which takes ids until one
 * can be shown; the end of its effect detaches the panel and calls playNext again. Whether the
 * panel has a parent is the only sign that it is busy, so attaching and detaching steer the queue.
 */
#include "game/modules/earn_coin/PanelAchievement.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/modules/earn_coin/HandlerEarnCoin.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/CoinsUtil.h"
#include "game/utils/PieceInfoID.h"
#include "game/utils/Placeholder.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/layout/UiParser.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

namespace {

constexpr float kStartScale = 0.4f;
constexpr float kReadingTime = 1.2f;

bool isAchievement(TaskType type)
{
    // Relies on the order of the enum: a type added between these two would count as an
    // achievement too.
    return type >= TaskType::ReachLevel && type <= TaskType::PlayRounds;
}

}  // namespace

bool PanelAchievement::onCreated()
{
    return UiParser::getInstance().attachFromFile("ui/huds/1280x720/PanelAchievement.xml", this);
}

bool PanelAchievement::postAttachedFromXml()
{
    m_LblAchievementName = requireChild<Label>("m_LblAchievementName");
    m_PicAchievementReward = requireChild<Picture>("m_PicAchievementReward");
    m_LblAchievementRewardCount = requireChild<Label>("m_LblAchievementRewardCount");
    m_PicAcheivementIcon = requireChild<Picture>("m_PicAcheivementIcon");

    HandlerEarnCoin::getInstance().registerEvent(HandlerEarnCoinEvent::EVENT_ACHIEVEMENT_GAINED, this,
                                                 &PanelAchievement::onAchievementGained);
    // Starts the announcements that were held back during the round.
    HandlerGame::getInstance().registerEvent(HandlerGameEvent::EVENT_GAME_OVER, this, &PanelAchievement::playNext);
    return true;
}

void PanelAchievement::onAchievementGained(const HandlerEarnCoinEvent& event)
{
    // Queued in every case, so ids keep their order and one that arrives during an effect waits
    // for its end.
    m_waitingIds.push_back(event.taskId);
    if (!HandlerGame::getInstance().isGameStart())
        playNext();
}

// Refused ids are dropped and the loop goes on; playEffect attaches the panel and so ends it. With
// 4 and 7 waiting and 4 no achievement, 4 is discarded, 7 is shown and the loop stops.
void PanelAchievement::playNext()
{
    // The panel has a parent exactly while it is announcing.
    while (!getParent() && !m_waitingIds.empty()) {
        const int32_t taskId = m_waitingIds.front();
        m_waitingIds.pop_front();
        if (setupUi(taskId))
            playEffect();
    }
}

bool PanelAchievement::setupUi(int32_t taskId)
{
    const HandlerEarnCoin& tasks = HandlerEarnCoin::getInstance();
    // Only the id was queued, so the task is looked up now, with its present reward, and may be
    // gone since.
    const auto* task = tasks.getEarnCoinById(taskId);
    if (!task || !isAchievement(HandlerEarnCoin::typeOf(*task)))
        return false;

    const auto* texts = tasks.getEarnCoinLinkInfo(HandlerEarnCoin::typeOf(*task));
    m_LblAchievementName->setText(
        texts ? fillPlaceholder(locateGetTranslation(texts->des), std::to_string(task->target)) : "");
    if (texts)
        m_PicAcheivementIcon->setPieceInfo(strformat(PieceInfoID::EARN_COIN_TYPE_LOGO, texts->taskType));
    m_LblAchievementRewardCount->setText(task->rewardAmount > 0 ? CoinsUtil::format9DigitsCoinsStr(task->rewardAmount)
                                                                : "");
    m_PicAchievementReward->setPieceInfo(PieceInfoID::getRewardIcon(task->rewardType));
    return true;
}

void PanelAchievement::playEffect()
{
    using namespace act;
    // The panel is reused, and the last effect left it fully transparent and at full scale.
    setVisible(true);
    setScale(kStartScale);
    setAlpha(1);

    auto effect = atl::group("ATL_AchievementEffect");
    effect->addSubTimeLine(
        atl::play(this, eased(TweenUtil::TWEEN_TYPE_BACK, TweenUtil::EASE_OUT, scaleTo(this, kStartScale, 1, 0.3f))));
    effect->addSubTimeLine(atl::play(this, whiten(this, 0, 1, 0.15f)), nullptr, 0.16f);
    effect->then(atl::play(this, whiten(this, 1, 0, 0.37f)), 0.1f);
    // The delay of kReadingTime keeps the text readable before the panel fades out.
    effect->then(atl::play(this, alphaTo(this, 1, 0, 0.35f)), kReadingTime);
    atl::whenOver(*effect, this, &PanelAchievement::onEffectOver);

    SoundMgr::getInstance().playSfx(SoundConfig::SFX_GAIN_ACHIEVEMENT);
    // Gives the panel its parent, which keeps playNext from starting a second effect over this
    // one.
    UiSystem::getInstance().getParticleScreen()->addChild(this);
    m_effect.run(effect);
}

void PanelAchievement::onEffectOver()
{
    // Has to come before playNext, which would otherwise take the panel for busy and leave the
    // queue waiting.
    removeFromParent();
    playNext();
}
