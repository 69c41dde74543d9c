/*
 * Sends newbie steps through the shared handler as events and tells from the log whether a mask
 * was attempted. A step with a fixed place and no mask type must not try one; a named mask type or
 * a target window that can't be found must.
 */
#include "game/modules/newbie/MaskMgr.h"

#include "base/LogUtil.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/newbie/HandlerNewbieEvent.h"
#include "support/OfflineGame.h"

#include <gmock/gmock.h>

namespace {

using MASK_TYPE = _ST_NEWBIE::MASK_TYPE;

TEST(MaskMgrTest, AStepTriesAMaskWhenItNamesOneOrWhenItsTargetIsLost)
{
    OfflineGame game;
    struct Case {
        const char* step;
        bool atFixedPlace;
        MASK_TYPE mask;
        bool triesAMask;
    };
    const Case cases[] = {
        {"a hint at a fixed place", true, MASK_TYPE::NONE, false},
        {"a circle at a fixed place", true, MASK_TYPE::CIRCLE, true},
        {"a hint whose target is not on the screen", false, MASK_TYPE::NONE, true},
    };
    for (const Case& test : cases) {
        HandlerNewbieEvent event(HandlerNewbieEvent::NEWBIE_EVENT_SHOW_MASK_HINT);
        event.show = true;
        event.display = {.Locate = test.atFixedPlace, .TargetWindow = "m_NowhereToBeFound", .MaskType = test.mask};
        // Throws away what was logged so far, so that a line from an earlier case cannot count for
        // this one.
        LogUtil::getInstance().getLogs();
        HandlerNewbie::getInstance().dispatchEvent(event);
        const bool tried = LogUtil::getInstance().getLogs().find("showMask start:") != std::string::npos;
        EXPECT_EQ(tried, test.triesAMask) << test.step;
    }
    // The mask manager is shared by the process, so no mask may stay up for later tests.
    MaskMgr::getInstance().clearMask();
}

}  // namespace
