#pragma once

#include "base/IEvent.h"
#include "game/modules/newbie/NewbieScript.h"

/// Raised on HandlerNewbie.
struct HandlerNewbieEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(NEWBIE_EVENT_OFFERED);  ///< The server wants the player asked.
    EVENT_ID(NEWBIE_EVENT_CONTINUE);
    EVENT_ID(NEWBIE_EVENT_CANCEL);
    EVENT_ID(NEWBIE_EVENT_SHOW_MASK_HINT);
    EVENT_ID(NEWBIE_EVENT_SHOW_HINT);
    EVENT_ID(NEWBIE_EVENT_SHOW_CARD_NUM);
    EVENT_ID(NEWBIE_EVENT_SHOW_BINGO_NUM);
    EVENT_ID(NEWBIE_EVENT_HIDE_INGAME_HINT);
    EVENT_ID(NEWBIE_EVENT_HIDE_NEW_NUM_HINT);
    EVENT_ID(NEWBIE_EVENT_SHOW_QUICK_BAR);
    EVENT_ID(NEWBIE_EVENT_SHOW_UPGRADE_NUM);
    EVENT_ID(NEWBIE_EVENT_SHOW_TASK_HINT);
    EVENT_ID(NEWBIE_EVENT_SHOW_LUCKY7_HINT);

    bool show = false;
    int32_t step = 0;
    _ST_NEWBIE display;  ///< What a mask or a hint is to show, with its position adjusted.
};
