/*
 * Requests photos for numbered players and reads the log to see when the head image manager
 * reports how many it holds.
 */
#include "game/modules/lobby/head_image/HeadImageMgr.h"

#include "base/Format.h"
#include "base/LogUtil.h"
#include "support/OfflineGame.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* kCacheSizeLine = "current head piece info num is";

TEST(HeadImageMgrTest, ACacheOfMoreThanElevenPhotosTellsItsSizeWithEachNewOne)
{
    OfflineGame game;
    HeadImageMgr& heads = HeadImageMgr::getInstance();
    const auto use = [&](int player) {
        heads.getHeadImagePieceInfo(strformat("vorn/%d.png", player), "http://127.0.0.1:9/photo.png");
        return LogUtil::getInstance().getLogs();
    };
    // This discards earlier log text. Each later read must return only what was written since the
    // one before, or an old size line would be found again.
    LogUtil::getInstance().getLogs();
    for (int player = 1; player < 11; ++player)
        use(player);

    EXPECT_THAT(use(11), Not(HasSubstr(kCacheSizeLine)));
    EXPECT_THAT(use(12), HasSubstr(strformat("%s 12\n", kCacheSizeLine)));
    EXPECT_THAT(use(12), Not(HasSubstr(kCacheSizeLine)));  // Another use of a photo already held.
    heads.decreasePieceUseTime("vorn/1.png");
    // Releasing photo 1 makes room for photo 13, so the size is 12 - 1 + 1 = 12.
    EXPECT_THAT(use(13), HasSubstr(strformat("%s 12\n", kCacheSizeLine)));
}

}  // namespace
