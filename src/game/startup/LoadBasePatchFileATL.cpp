/*
 * Loads three icon lists and then the base configuration without waiting for an answer, so the
 * step finishes inside its own start.
 */
#include "game/startup/LoadBasePatchFileATL.h"

#include "game/app/Tables.h"
#include "ui/resources/UiResMgr.h"

void LoadBasePatchFileATL::loadBaseFiles()
{
    for (const char* folder : {"lobby_icons", "collection_icons", "lobby_icons_slot"})
        UiResMgr::getInstance().loadEachList(folder);
    tables::loadBaseConfigs();
}

void LoadBasePatchFileATL::startLoading()
{
    loadBaseFiles();
    finishLoading();
}
