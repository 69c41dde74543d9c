#include "game/modules/login/ServerListMgr.h"

#include "base/JsonValue.h"
#include "base/LogUtil.h"
#include "base/Random.h"
#include "base/StringUtil.h"

#include <utility>

ServerListMgr& ServerListMgr::getInstance()
{
    static ServerListMgr instance;
    return instance;
}

bool ServerListMgr::reset()
{
    m_servers.clear();
    m_index = 0;
    return true;
}

void ServerListMgr::parseListFromJson(const JsonValue& servers)
{
    reset();
    for (const JsonValue& entry : servers.elements()) {
        if (entry["Status"].asInt() != 1)
            continue;
        for (const std::string& line : StringUtil::splitString(entry["LoginServer"].asString(), "\r\n"))
            addServerInfo(true, line);
    }
    Random::shared().shuffle(m_servers);
    for (const SERVER_INFO_tag& server : m_servers)
        LogUtil::debug("server list: %s", server.host);
}

bool ServerListMgr::addServerInfo(bool usable, std::string_view line)
{
    const std::vector<std::string> pieces = StringUtil::splitString(line, ":");
    const int32_t port = pieces.size() == 2 ? StringUtil::str2int(pieces[1]) : 0;
    if (port == 0 || !std::in_range<uint16_t>(port))
        return false;
    m_servers.push_back({usable, pieces[0], static_cast<uint16_t>(port)});
    return true;
}

const ServerListMgr::SERVER_INFO_tag& ServerListMgr::getCurrServerInfo() const
{
    static const SERVER_INFO_tag none;
    return m_index < m_servers.size() ? m_servers[m_index] : none;
}

bool ServerListMgr::nextLoginServerAddrIndex()
{
    if (m_index + 1 >= m_servers.size())
        return false;
    ++m_index;
    return true;
}
