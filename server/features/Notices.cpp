/*
 * Delivers configured announcements by two routes: activities are pushed at login, while notice
 * texts wait for the client's query.
 */
#include "server/features/Notices.h"

#include "protocol/NoticeMessages.h"

namespace server {

Notices::Notices(World& world) : Feature(world), m_settings(world.rules().read<Settings>("notices"))
{
    handle(&Notices::onQuery);
}

void Notices::onLogin(Player& player)
{
    MsgActivityPopupAck list;
    for (const Activity& activity : m_settings.activities)
        list.activities.push_back({.activityId = activity.id, .goTarget = activity.goTarget});
    // With no activities configured, login sends no pop-up message at all.
    if (!list.activities.empty())
        player.send(list);
}

void Notices::onQuery(Player& player, const MsgQueryNotice&)
{
    MsgNotice answer;
    for (const std::string& text : m_settings.texts)
        answer.notices.push_back({.text = text});
    // Sent even when there are no texts, so a query still gets its answer.
    player.send(answer);
}

}  // namespace server
