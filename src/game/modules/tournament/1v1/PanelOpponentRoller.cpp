/*
 * Supplies the rolling base class with user images and the system head ids to show on them.
 */
#include "game/modules/tournament/1v1/PanelOpponentRoller.h"

#include "game/custom_controls/UserImage.h"
#include "game/modules/role/HandlerHead.h"

bool PanelOpponentRoller::postAttachedFromXml()
{
    constexpr int32_t kHeadsWithoutConfig = 19;
    IconRoller::postAttachedFromXml();
    initIcons(kHeadsWithoutConfig, HandlerHead::getInstance().getSystemHeadIds());
    return true;
}

std::unique_ptr<Picture> PanelOpponentRoller::createIcon() const
{
    return std::make_unique<UserImage>();
}

void PanelOpponentRoller::showIcon(Picture& icon, int32_t id) const
{
    // The cast holds because createIcon makes nothing but UserImage objects.
    static_cast<UserImage&>(icon).setSystemHeadId(id);
}
