#pragma once

#include "game/modules/lobby/pop_up/NotifyPopupMgr.h"

/// The game's pop-up of that type; null when there is none.
std::unique_ptr<IPopUp> createPopUp(NotifyPopupMgr::NOTIFY_TYPE type);
