/*
 * Shows one winner as a head picture and a place number, and animates the arrival. setPlayerInfo()
 * fills the icon, and playAnimIn() fades and bounces it in and then raises EVENT_RANK_CHANGE, on
 * which the owner can call playChangeParticle() for a sparkle.
 */
#include "game/modules/in_game/PanelRankIcon.h"

#include "base/LogUtil.h"
#include "game/custom_controls/LabelBMFont.h"
#include "game/custom_controls/UserImage.h"
#include "game/effects/BonusIconParticle.h"
#include "game/utils/GameDefine.h"
#include "game/utils/PieceInfoID.h"
#include "ui/action/Actions.h"

using namespace act;

bool PanelRankIcon::postAttachedFromXml()
{
    m_PicHeadIcon = requireChild<UserImage>("m_PicHeadIcon");
    m_LblRank = requireChild<LabelBMFont>("m_LblRank");
    m_LblRank->setFontName("fonts/blue.fnt");
    m_LblRank->setVisible(false);
    // The table shows neither a winner's id nor a picture of the place.
    requireChild<Label>("m_LblUserId")->setText("");
    requireChild<Picture>("m_PicRank")->setPieceInfo("null");
    return true;
}

void PanelRankIcon::setPlayerInfo(int64_t playerId, int32_t rank, int32_t headId)
{
    m_playerId = playerId;
    m_rank = rank;
    m_LblRank->setInt(rank);
    m_LblRank->setVisible(true);
    if (headId < 1)
        m_PicHeadIcon->setVornId(playerId);
    else
        m_PicHeadIcon->setSystemHeadId(headId);
}

void PanelRankIcon::clear()
{
    // Changes the picture and the text alone; getPlayerId() and getRank() still return the last
    // player's values.
    m_PicHeadIcon->setUserImagePiece(PieceInfoID::DEFAULT_PIC_ID);
    m_LblRank->setText("");
}

void PanelRankIcon::playAnimIn()
{
    constexpr float kFrame = GameDefine::SWF_FRAME_TIME;
    const auto slowly = [](ActionPtr action) {
        return eased(TweenUtil::TWEEN_TYPE_QUARTIC, TweenUtil::EASE_IN, std::move(action));
    };
    setAlpha(0);
    // The icon grows past its size to 1.3, drops to 0.94 and settles at 1. That takes 12 + 9 + 2 =
    // 23 frames, and the event comes after them.
    m_entry.run(sequence(combine(slowly(alphaTo(this, 0, 1, 12 * kFrame)), slowly(scaleTo(this, 1, 1.3f, 12 * kFrame))),
                         scaleTo(this, 1.3f, 0.94f, 9 * kFrame), scaleTo(this, 0.94f, 1, 2 * kFrame),
                         call([this] { dispatchEvent(PanelRankIconEvent(PanelRankIconEvent::EVENT_RANK_CHANGE)); })));
}

void PanelRankIcon::playChangeParticle(bool inView)
{
    constexpr uint32_t kTag = 1;
    constexpr float kSparkleTime = 3;
    if (!inView) {
        LogUtil::debug("not in screen");
        return;
    }
    if (const auto effect = BonusIconParticle::create(this, kTag, NODE_LAYER_FLAG_FRONT))
        effect->setScale(0.5f);
    // The effect stays for three seconds and is then found again by its tag, so no pointer to it
    // is kept.
    m_sparkle.run(sequence(delay(kSparkleTime), call([this] { removeAllNodesWithTag(kTag); })));
}
