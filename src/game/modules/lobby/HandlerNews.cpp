/*
 * Fetches the ids of all news items as one comma-separated string and sorts out the unread ones by
 * comparing them with the read ids kept in the game settings. Each change to the lists is followed
 * by NEWS_UPDATE, on which listeners can read the new counts.
 */
#include "game/modules/lobby/HandlerNews.h"

#include "base/Deployment.h"
#include "base/JsonValue.h"
#include "base/StringUtil.h"
#include "base/Url.h"
#include "game/loader/LoaderMgr.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/login/AccountMgr.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"

#include <algorithm>
#include <utility>

HandlerNews& HandlerNews::getInstance()
{
    static HandlerNews instance;
    return instance;
}

bool HandlerNews::initialize()
{
    m_total = m_unread = m_read = {};
    m_queried = false;
    return true;
}

bool HandlerNews::reset()
{
    initialize();
    notifyUpdate();
    return true;
}

bool HandlerNews::queryNewsInfo()
{
    if (std::exchange(m_queried, true))
        return false;
    LoaderMgr::getInstance().loadData(Url::format(deployment().VORN_NEWS_NUM_URL, deployment().GAME_ID), this,
                                      &HandlerNews::onNewsStaticsReturn);
    return true;
}

void HandlerNews::onNewsStaticsReturn(LoadDataEvent& event)
{
    const JsonValue reply = JsonValue::parse(event.data);
    // A failed or unreadable reply leaves the lists alone and raises nothing. The query is not
    // repeated, since m_queried stays set until initialize or reset.
    if (!event.isSuccess() || !reply)
        return;
    m_total = StringUtil::splitString(reply["list"].asString(), ",");
    m_read = StringUtil::splitString(GameSettingMgr::getInstance().getString(GAME_SETTING::READ_NEWS_IDS), ",");
    m_unread = m_total;
    // With 1,2,3 in total and 2 read, 1 and 3 remain.
    std::erase_if(m_unread, [this](const std::string& id) { return std::ranges::count(m_read, id) > 0; });
    notifyUpdate();
}

void HandlerNews::openNewsPage()
{
    const std::string& token = AccountMgr::getInstance().getCurrentAccount().token;
    ISystemUtil::getInstance().sendLocalMessage(
        MsgShowView::of(Url::format(deployment().VORN_NEWS_URL, deployment().GAME_ID, token)));
    markUnReadNewsAsRead();
}

void HandlerNews::markUnReadNewsAsRead()
{
    // Ids that the list no longer contains drop out of the setting here.
    m_read = m_total;
    m_unread.clear();
    GameSettingMgr::getInstance().setString(GAME_SETTING::READ_NEWS_IDS, StringUtil::joinString(m_read, ","));
    notifyUpdate();
}
