/*
 * Flies the round's bingos one by one into the star meter, counting down from the last to 0.
 * flyBall() sends a copy of a ball to the current star, and onBallLanded() raises the meter and
 * calls flyBall() for the next. Below 0 the chain ends by synchronizing HandlerMiniGame's count.
 * m_starIndex is the star aimed at, and m_copy the one copy in the air.
 */
#include "game/modules/room/summary/PanelBingoRankInfo.h"

#include "base/Format.h"
#include "game/effects/MovieClipParticle.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/room/PanelMiniGameStars.h"
#include "game/modules/room/PanelRoom.h"
#include "game/modules/room/RewardFlights.h"
#include "game/modules/room/summary/PictureRankInfoItem.h"
#include "ui/CoordinateUtil.h"
#include "ui/action/Actions.h"

using namespace act;

namespace {

constexpr float kBallPitch = 113;

void sparkleAt(Point screenPoint)
{
    const auto clip = MovieClipParticle::create("movie_clips/jihuo.plist", 2);
    if (!clip)
        return;
    clip->bindToWindow(&PanelRoom::getInstance());
    clip->setPosition(CoordinateUtil::uiPosition2ScenePosition(screenPoint));
    clip->play(0);
}

}  // namespace

bool PanelBingoRankInfo::postAttachedFromXml()
{
    for (int32_t i = 0; i < kBalls; ++i)
        m_balls[i] = requireChild<PictureRankInfoItem>(strformat("m_PicRankInfoItem%d", i));
    // Kept because closeRanks() moves the balls; setupUi() lays the row out from here again, with
    // ball 2 at 226 to the right.
    m_firstBallHome = m_balls.front()->getPosition();
    return true;
}

void PanelBingoRankInfo::setupUi()
{
    const std::vector<int32_t>& ranks = HandlerGame::getInstance().getBingoRank();
    for (size_t i = 0; i < m_balls.size(); ++i) {
        m_balls[i]->setPosition(m_firstBallHome + Point{kBallPitch * static_cast<float>(i), 0});
        m_balls[i]->setVisible(i < ranks.size());
        if (i < ranks.size())
            m_balls[i]->setRank(ranks[i]);
    }
}

void PanelBingoRankInfo::playBingoBallAnimation(int32_t firstStar)
{
    m_starIndex = firstStar;
    m_flight.run(sequence(delay(1), call([this] {
                              const int32_t shown = HandlerMiniGame::getInstance().getClientBingoTimesInfo().bingoCount;
                              PanelRoom::getInstance().getMiniGameStars().setBingoCount(shown, false, false);
                              // Bingos are numbered from 0. With none this passes -1, and the
                              // count is synchronized without a flight.
                              flyBall(m_bingoCount - 1);
                          })));
}

void PanelBingoRankInfo::stop()
{
    m_flight.cancel();
    dropCopy();
}

void PanelBingoRankInfo::flyBall(int32_t bingo)
{
    if (bingo < 0)
        return HandlerMiniGame::getInstance().synchronizeClientBingoTimesInfo();

    // A bingo beyond the fourth has no ball of its own: a copy of the last ball flies for it.
    const bool hasOwnBall = bingo < kBalls;
    // With six bingos, 5 and 4 both use ball 3, which stays visible; then 3 to 0 use and hide
    // their own.
    PictureRankInfoItem& ball = *m_balls[std::min(bingo, kBalls - 1)];
    PanelRoom& room = PanelRoom::getInstance();
    Picture* copy = liftCopy(ball, room);
    m_copy = copy;
    ball.setVisible(!hasOwnBall);

    const Point star = room.getMiniGameStars().getStarScreenCenterPosByIndex(m_starIndex);
    m_flight.run(sequence(
        hasOwnBall && bingo > 0 ? closeRanks(bingo) : nullptr,
        combine(moveTo(copy, copy->getPosition(), star - halfOf(copy->getSize()), 0.3f), alphaTo(copy, 1, 0, 0.3f)),
        call([star] { sparkleAt(star); }), combine(scaleTo(copy, 0, 1, 0.5f), alphaTo(copy, 0, 1, 0.5f)),
        call([this, bingo] { onBallLanded(bingo); })));
}

ActionPtr PanelBingoRankInfo::closeRanks(int32_t gap)
{
    auto moves = combine();
    // Each ball takes its right neighbour's place: once ball 3 has left, 0, 1 and 2 move to places
    // 1, 2 and 3. So the next ball also leaves from the right end.
    for (int32_t i = 0; i < gap; ++i)
        moves->addAction(moveTo(m_balls[i], m_balls[i]->getPosition(), m_balls[i + 1]->getPosition(), 0.2f));
    return moves;
}

void PanelBingoRankInfo::onBallLanded(int32_t bingo)
{
    const bool last = bingo == 0;
    // The meter takes a count, one more than the index: landing on star 1 sets it to 2.
    PanelRoom::getInstance().getMiniGameStars().setBingoCount(++m_starIndex, last, last);
    // Further balls keep landing on the last star once the meter is full.
    m_starIndex = std::min(m_starIndex, PanelMiniGameStars::kStars - 1);
    // Must come before flyBall(), which puts the next copy in m_copy.
    dropCopy();
    flyBall(bingo - 1);
}

void PanelBingoRankInfo::dropCopy()
{
    if (m_copy)
        m_copy->removeFromParent();
}
