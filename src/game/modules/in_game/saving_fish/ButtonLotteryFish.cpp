/*
 * Slides a water picture into a cell from the left, the right or the top, and plays a splash over
 * it on request. The filled flag is set when the fill is asked for, not when the water arrives, so
 * a fill that is cut short needs settleWater to put the picture in place.
 */
#include "game/modules/in_game/saving_fish/ButtonLotteryFish.h"

#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Picture.h"

bool ButtonLotteryFish::postAttachedFromXml()
{
    m_PicWater = requireChild<Picture>("m_PanelWater/m_PicWater");
    m_PicWater->setVisible(false);
    return ButtonLottery::postAttachedFromXml();
}

void ButtonLotteryFish::reset()
{
    ButtonLottery::reset();
    m_filled = false;
    m_PicWater->setVisible(false);
}

engine::Ref<TimeLine> ButtonLotteryFish::fillWithWater(FILL_WATER_FROM from)
{
    const Size size = m_PicWater->getSize();
    // The water starts one picture size outside: with a picture 60 wide, LEFT starts at x -60 and
    // RIGHT at x 60, and both end at 0.
    const Point start = from == FILL_WATER_FROM::TOP
                            ? Point{0, -size.height}
                            : Point{from == FILL_WATER_FROM::LEFT ? -size.width : size.width, 0};
    m_filled = true;
    m_PicWater->setPosition(start);
    m_PicWater->setVisible(true);
    return atl::play(this, act::moveTo(m_PicWater, start, {0, 0}, 0.3f));
}

void ButtonLotteryFish::settleWater()
{
    m_PicWater->setPosition(0, 0);
}

void ButtonLotteryFish::playWaterMc()
{
    disposeWaterMc();
    m_splash.play(FILE_MC_WATER, this, 1);
    if (MovieClipParticle* clip = m_splash.get())
        clip->registerEvent(MovieClipParticleEvent::COMPLETE, this, &ButtonLotteryFish::onWaterMcComplete);
}

void ButtonLotteryFish::disposeWaterMc()
{
    m_splash.release();
}

void ButtonLotteryFish::onWaterMcComplete()
{
    disposeWaterMc();
}
