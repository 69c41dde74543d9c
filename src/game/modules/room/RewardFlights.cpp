/*
 * Helpers for showing rewards in motion: one lifts a picture onto another layer at the same screen
 * position, the other sends money particles to the matching counter of the lobby's top bar.
 */
#include "game/modules/room/RewardFlights.h"

#include "game/custom_controls/PanelTopRoleInfo.h"
#include "game/effects/FlyCoinParticle.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/lobby/PanelLobby.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/widgets/Picture.h"

Picture* liftCopy(const Picture& picture, IWindow& layer)
{
    Picture* copy = UiAnimationUtil::dupatePicture(&picture, &layer);
    copy->setVisible(true);
    copy->setWindowState(IWindow::WINDOW_STATE_VIRTUAL, true);
    // Placed by screen position, since the layer may have another origin than the picture's own
    // parent.
    CoordinateUtil::setScreenPosition(copy, picture.getScreenPosition());
    return copy;
}

void flyMoneyToTopBar(RewardType type, int64_t amount, const IWindow& source)
{
    using PARTICLE = FlyCoinParticle::PARTICLE_TYPE;
    // Every type other than Coins takes the cash branch, for both the target and the particle.
    const bool coins = type == RewardType::Coins;
    const PanelTopRoleInfo& topBar = PanelLobby::getInstance().getPanelTopRoleInfo();
    const Point to = coins ? topBar.getPicCoinCenterPos() : topBar.getPicCashScreenPos();
    FlyCoinParticle::create(CoordinateUtil::uiPosition2ScenePosition(source.getScreenPositionCenter()),
                            CoordinateUtil::uiPosition2ScenePosition(to), amount,
                            UiSystem::getInstance().getParticleScreen(), coins ? PARTICLE::COINS : PARTICLE::GEMS);
}
