#include "game/startup/LoadBasePatchFileATL.h"

#include "base/StringUtil.h"
#include "game/app/Tables.h"
#include "ui/resources/UiResMgr.h"

namespace {

/// Each list on its own: a broken one costs only what it holds.
void loadIconLists(const std::string& folder)
{
    UiResMgr& resources = UiResMgr::getInstance();
    const auto path = [&folder](std::string_view name) { return StringUtil::getFileFullPath(folder, name); };
    resources.loadImagePieceFromXml(path("ImagePieceList.xml"));
    resources.loadBitmapStyleFromXml(path("BitmapStyleList.xml"));
    resources.loadNineGridStyleFromXml(path("NineGridStyleList.xml"));
    resources.loadColorStyleFromXml(path("ColorStyleList.xml"));
}

}  // namespace

void LoadBasePatchFileATL::loadBaseFiles()
{
    for (const char* folder : {"lobby_icons", "collection_icons", "lobby_icons_slot"})
        loadIconLists(folder);
    tables::loadBaseConfigs();
}

void LoadBasePatchFileATL::startLoading()
{
    loadBaseFiles();
    finishLoading();
}
