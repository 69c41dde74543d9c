/*
 * Checks that loadBaseFiles() still reads the colour styles of a folder whose icon list cannot be
 * read.
 */
#include "game/startup/LoadBasePatchFileATL.h"

#include "engine/Files.h"
#include "support/ContentReader.h"
#include "support/OfflineGame.h"
#include "ui/resources/ColorStyle.h"
#include "ui/resources/UiResMgr.h"

#include <gtest/gtest.h>

namespace {

TEST(LoadBasePatchFileATL, AnIconListThatCannotBeReadLeavesTheOthersOfItsFolder)
{
    OfflineGame game;
    const ReplacedContentReader content([](const std::string& path) -> std::string {
        if (path == "collection_icons/ImagePieceList.xml")
            return "";
        // The id exists in this text alone, so finding it later proves that the list was read.
        if (path == "collection_icons/ColorStyleList.xml")
            return R"(<Root><ColorStyle id="cs_probe"><normal value="FF8000"/></ColorStyle></Root>)";
        // Other paths get the game's real content, so the rest loads as usual.
        return engine::Files::getInstance().read(path).value_or("");
    });
    LoadBasePatchFileATL::loadBaseFiles();
    EXPECT_EQ(UiResMgr::getInstance().findColorStyle("cs_probe")->getId(), "cs_probe");
}

}  // namespace
