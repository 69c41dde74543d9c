#pragma once

#include "server/Feature.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace server {

/// The publisher's plain web services: the server list, bulletins, the promotion, news, tracking, the files of the
/// content's cdn/ folder, and crash reports, which are kept in crashes/ of the data directory.
class WebServices final : public Feature {
public:
    /// Beyond these many crash reports, the oldest are removed. Each is at most one request's body.
    static constexpr size_t kKeptCrashReports = 20;

    explicit WebServices(World& world);

private:
    /// Handed to the client as it stands, but that "{base}" at the start of a text becomes this server's address.
    using Texts = std::map<std::string, std::string>;

    struct Settings {
        Texts update;
        std::vector<Texts> bulletins;
        Texts promotion;  ///< Off while its "id" is empty.
        std::vector<std::string> newsIds;

        void fields(auto& io)
        {
            io("update", update)("bulletins", bulletins)("promotion", promotion)("newsIds", newsIds);
        }
    };

    HttpResponse serverList(const HttpRequest& request);
    HttpResponse bulletins(const HttpRequest& request);
    HttpResponse promotion(const HttpRequest& request);
    HttpResponse news(const HttpRequest& request);
    HttpResponse tracking(const HttpRequest& request);
    HttpResponse file(const HttpRequest& request);
    HttpResponse crashReport(const HttpRequest& request);

    Json::Value toJson(const Texts& texts) const;

    Settings m_settings;
    int64_t m_lastReport = 0;  ///< The number of the newest crash report.
};

}  // namespace server
