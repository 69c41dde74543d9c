#pragma once

#include "game/custom_controls/UserImage.h"
#include "game/modules/role/HandlerRole.h"

/// Shows the player's built-in head, or the account's photo when none is chosen.
inline void showOwnHead(UserImage& picture)
{
    const HandlerRole& role = HandlerRole::getInstance();
    if (role.getSystemHeadId() > 0)
        picture.setSystemHeadId(role.getSystemHeadId());
    else
        picture.setVornId(role.getVornId());
}
