#include "server/features/WebServices.h"

#include "base/AtomicFile.h"
#include "base/FileUtil.h"
#include "base/Lookup.h"
#include "base/StringUtil.h"

#include <array>
#include <charconv>
#include <set>

namespace server {
namespace {

constexpr std::string_view kResourceRoot = "/android/";
constexpr std::string_view kBasePlaceholder = "{base}";
constexpr const char* kDumpField = "UpLoadFile";
constexpr std::array<std::string_view, 2> kReportExtensions = {".dmp.z", ".json"};

struct PromotionState {
    static constexpr std::string_view kKey = "promotion";
    std::string ignoredId;  ///< The player has asked not to see it again.

    void fields(auto& io) { io("ignoredId", ignoredId); }
};

bool staysInItsFolder(const std::filesystem::path& relative)
{
    return relative.is_relative() && std::ranges::count(relative, "..") == 0 &&
           relative.native().find('\0') == std::string::npos;
}

/// A kept crash report, whose files are named "<time>-<number>" and an extension. Each report's number is one more
/// than the highest before it, so that the oldest is known even when the clock has gone back.
struct KeptReport {
    int64_t number = 0;
    int64_t time = 0;

    auto operator<=>(const KeptReport&) const = default;
    std::string stem() const { return strformat("%lld-%lld", time, number); }
};

std::optional<int64_t> wholeNumber(std::string_view text)
{
    int64_t number = 0;
    const auto [rest, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    return failure == std::errc() && rest == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Oldest first. Other files in the folder are no reports.
std::vector<KeptReport> keptReports(const std::filesystem::path& folder)
{
    std::set<KeptReport> reports;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        const std::string name = entry.path().filename().string();
        const size_t dash = name.find('-');
        const size_t dot = name.find('.');
        if (dash >= dot ||
            std::ranges::find(kReportExtensions, name.substr(std::min(dot, name.size()))) == kReportExtensions.end())
            continue;
        const auto time = wholeNumber(std::string_view(name).substr(0, dash));
        const auto number = wholeNumber(std::string_view(name).substr(dash + 1, dot - dash - 1));
        if (time && number)
            reports.insert({*number, *time});
    }
    return {reports.begin(), reports.end()};
}

/// Reports kept by an earlier version could be read by anyone on the machine.
void makeReportsPrivate(const std::filesystem::path& folder)
{
    for (const KeptReport& report : keptReports(folder)) {
        std::error_code ignored;
        for (const std::string_view extension : kReportExtensions)
            std::filesystem::permissions(folder / (report.stem() + std::string(extension)),
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                         ignored);
    }
}

std::filesystem::path reportFolder(const World& world)
{
    return world.options().dataDir / "crashes";
}

HttpResponse notKept()
{
    return {500, "The report could not be kept"};
}

/// Writes the report, and removes those that it makes one too many. May run on any thread.
bool keepReport(const std::filesystem::path& folder, const KeptReport& report, std::string_view dump,
                std::string_view record)
{
    const std::string stem = folder / report.stem();
    // Device ids and log lines: for the owner of the server alone.
    if (!FileUtil::makeDirectories(folder) || !AtomicFile::write(stem + ".dmp.z", dump, AtomicFile::kOwnerOnlyMode) ||
        !AtomicFile::write(stem + ".json", record, AtomicFile::kOwnerOnlyMode))
        return false;
    for (const KeptReport& kept : keptReports(folder)) {
        if (kept.number + static_cast<int64_t>(WebServices::kKeptCrashReports) > report.number)
            break;
        std::error_code ignored;
        for (const std::string_view extension : kReportExtensions)
            std::filesystem::remove(folder / (kept.stem() + std::string(extension)), ignored);
    }
    return true;
}

}  // namespace

WebServices::WebServices(World& world) : Feature(world), m_settings(world.rules().read<Settings>("webServices"))
{
    route(strformat("/appconf/%u/server_config", world.gameId()), &WebServices::serverList);
    route(strformat("/appconf/%u/bulletin_config", world.gameId()), &WebServices::bulletins);
    route("/app-install/client-api.php", &WebServices::promotion);
    route("/event/", &WebServices::news);
    route("/", &WebServices::tracking);
    route("/game-api/dump_log.php", &WebServices::crashReport);

    // The client takes whatever is below the resource root for a patch, so pictures have addresses outside it.
    for (const char* folder : {"/android/*", "/photos/*", "/posters/*"})
        route(folder, &WebServices::file);
    makeReportsPrivate(reportFolder(world));
    const std::vector<KeptReport> reports = keptReports(reportFolder(world));
    m_lastReport = reports.empty() ? 0 : reports.back().number;
}

HttpResponse WebServices::serverList(const HttpRequest&)
{
    const Endpoints& endpoints = world().endpoints();
    Json::Value reply;
    reply["Update"] = toJson(m_settings.update);
    reply["Server"][0]["Status"] = "1";
    reply["Server"][0]["LoginServer"] = strformat("%s:%d", endpoints.address, endpoints.loginPort);
    return HttpResponse::json(reply);
}

HttpResponse WebServices::bulletins(const HttpRequest&)
{
    Json::Value reply;
    reply["bulletin"] = Json::arrayValue;
    for (const Texts& bulletin : m_settings.bulletins)
        reply["bulletin"].append(toJson(bulletin));
    return HttpResponse::json(reply);
}

HttpResponse WebServices::promotion(const HttpRequest& request)
{
    const std::string id = valueOrEmpty(m_settings.promotion, "id");
    Player* player = world().findPlayer(StringUtil::str2int64(request.value("uid")));
    if (player && request.value("action") == "ignore" && request.value("id") == id)
        player->edit<PromotionState>().ignoredId = id;

    const bool offered = !id.empty() && !(player && player->state<PromotionState>().ignoredId == id);
    Json::Value reply;
    reply["error"] = offered ? 0 : 1;
    reply["result"] = toJson(m_settings.promotion);
    return HttpResponse::json(reply);
}

HttpResponse WebServices::news(const HttpRequest&)
{
    Json::Value reply;
    reply["list"] = StringUtil::joinString(m_settings.newsIds, ",");
    return HttpResponse::json(reply);
}

HttpResponse WebServices::tracking(const HttpRequest&)
{
    return {.body = "ok"};
}

HttpResponse WebServices::file(const HttpRequest& request)
{
    const std::filesystem::path relative =
        request.path.substr(request.path.starts_with(kResourceRoot) ? kResourceRoot.size() : 1);
    const std::filesystem::path path = world().options().contentDir / "cdn" / relative;
    std::error_code unreadable;
    if (!staysInItsFolder(relative) || !std::filesystem::is_regular_file(path, unreadable))
        return HttpResponse::notFound();
    std::optional<std::string> bytes = FileUtil::readDiskFile(path);
    return bytes ? HttpResponse{200, std::move(*bytes), "application/octet-stream"} : HttpResponse::notFound();
}

// Written off the server's thread: a report of many megabytes takes tens of milliseconds to reach the disk.
HttpResponse WebServices::crashReport(const HttpRequest& request)
{
    Texts fields = request.values;
    auto dump = fields.extract(kDumpField);
    if (!dump)
        return HttpResponse::badRequest();

    // Numbered here, so that reports written at once on different threads never take the same name.
    const KeptReport report{++m_lastReport, world().unixTime()};
    return HttpResponse::later([folder = reportFolder(world()), report, dump = std::move(dump.mapped()),
                                record = record::write(fields).toStyledString()] {
        const bool kept = keepReport(folder, report, dump, record);
        return [kept]() -> HttpResponse { return kept ? HttpResponse{.body = "ok"} : notKept(); };
    });
}

Json::Value WebServices::toJson(const Texts& texts) const
{
    Json::Value object(Json::objectValue);
    for (auto [key, text] : texts) {
        if (text.starts_with(kBasePlaceholder))
            text.replace(0, kBasePlaceholder.size(), world().endpoints().httpBase());
        object[key] = text;
    }
    return object;
}

}  // namespace server
