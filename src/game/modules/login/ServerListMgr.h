#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JsonValue;

/// The login servers that the update service announced, and which of them is being tried.
class ServerListMgr {
public:
    struct SERVER_INFO_tag {
        bool usable = false;
        std::string host = "0.0.0.0";
        uint16_t port = 0;
    };

    static ServerListMgr& getInstance();

    bool initialize() { return true; }
    void terminate() {}
    bool reset();

    /// Replaces the list with the usable servers of the service's array, shuffled so that clients spread over them.
    void parseListFromJson(const JsonValue& servers);
    /// `line` is "host:port". False, with nothing added, for anything else.
    bool addServerInfo(bool usable, std::string_view line);

    /// An unusable entry that refuses every connection when the list is empty.
    const SERVER_INFO_tag& getCurrServerInfo() const;
    /// False, with the index left alone, at the last server.
    bool nextLoginServerAddrIndex();
    void resetLoginServerAddrIndex() { m_index = 0; }

private:
    std::vector<SERVER_INFO_tag> m_servers;
    size_t m_index = 0;
};
