/*
 * Builds the whole animation of a found treasure in the constructor, as a chain of steps on one
 * picture that the timeline owns. The steps hold a plain pointer to that picture, so it has to
 * stay in m_info while they can run. onStart puts it under the parent, and stopping or aborting
 * takes it off again.
 */
#include "game/modules/in_game/treasure/TreasureChestATL.h"

#include "game/utils/GameDefine.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"

namespace {

constexpr float kFrame = GameDefine::SWF_FRAME_TIME;
constexpr float TIME_ATL0 = 4 * kFrame;
constexpr float TIME_ATL1_DELAY = kFrame;
constexpr float TIME_ATL2_DELAY = 6 * kFrame;
constexpr float TIME_ATL2 = 7 * kFrame;
constexpr float TIME_ATL3 = 10 * kFrame;
constexpr Point OFFSET1{0, -50};
constexpr Point OFFSET2{0, -75};
constexpr float SCALE1 = 1.6f;
constexpr float SCALE2 = 1.35f;
constexpr float ALPHA0 = 0.5f;
constexpr float ALPHA1 = 0.3f;

}  // namespace

engine::Ref<TreasureChestATL> TreasureChestATL::createATL(INFO_tag info, std::string name)
{
    return engine::Ref<TreasureChestATL>::adopt(new TreasureChestATL(std::move(info), std::move(name)));
}

TreasureChestATL::TreasureChestATL(INFO_tag info, std::string name) : TimeLine(std::move(name)), m_info(std::move(info))
{
    using namespace act;
    Picture* picture = m_info.picture.get();
    // Centres the picture on the given point: a centre of (100, 100) and a size of 40 by 40 start
    // it at (80, 80), from where it rises to y 30 and then to y 5.
    const Point start = m_info.centre - halfOf(picture->getSize());
    picture->setPosition(start);
    picture->setAlpha(ALPHA0);

    auto popOut = combine(alphaTo(picture, ALPHA0, 1, TIME_ATL0), scaleTo(picture, 1, SCALE1, TIME_ATL0));
    auto driftOff =
        combine(moveTo(picture, start + OFFSET1, start + OFFSET2, TIME_ATL3), alphaTo(picture, 1, ALPHA1, TIME_ATL3));
    then(atl::play(picture, std::move(popOut), "TreasureChestATL0"));
    then(atl::call(picture, [picture] { picture->setScale(SCALE2); }, "TreasureChestATL:ATL1"), TIME_ATL1_DELAY);
    then(atl::play(picture, moveTo(picture, start, start + OFFSET1, TIME_ATL2), "TreasureChestATL:ATL2"),
         TIME_ATL2_DELAY);
    then(atl::play(picture, std::move(driftOff), "TreasureChestATL:ATL3"));
}

void TreasureChestATL::onStart()
{
    // The parent is held weakly and may be gone by now; the steps then play on a picture without a
    // parent.
    if (m_info.parent)
        m_info.parent->addChild(m_info.picture.get());
}
