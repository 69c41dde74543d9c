#include "android/crash/HTTPUpload.h"

#include "base/Base64.h"
#include "base/Deployment.h"
#include "base/FileUtil.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "base/Url.h"
#include "game/modules/login/AccountMgr.h"
#include "game/platform/ISystemUtil.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace HTTPUpload {
namespace {

constexpr long kTimeoutSeconds = 20;

template <class T>
using CurlPtr = std::unique_ptr<T, void (*)(T*)>;

std::string memorySummary(const ISystemUtil& system)
{
    const int64_t total = system.getTotalPhysicsMemory();
    const int64_t available = system.getFreePhysicsMemory();
    return StringBuilder(
               locateGetTranslation("Total phy:#0kb Free phy:#1kb Used phy:#2kb App Used Phy:#3kb App HWM Phy:#4kb"))
        .add(total)
        .add(available)
        .add(total - available)
        .add(system.getProcessAvaMemory())
        .add(system.getProcessMemoryHWM())
        .build();
}

Fields reportFields()
{
    const ISystemUtil& system = ISystemUtil::getInstance();
    Fields fields = {
        {"DeviceMode", system.getDeviceModel()},
        {"DevicePlatform", StringUtil::int2str(system.getDevicePlatform())},
        {"VersionName", system.getVersionName()},
        {"GameId", deployment().GAME_ID},
        {"SvnVersion", deployment().FULL_VERSION_STRING},
        {"DeviceId", system.getDeviceId()},
        {"ProName", "QV"},
        {"VornAccount", StringUtil::int642str(AccountMgr::getInstance().getCurrentAccount().vornId)},
        {"Param2", memorySummary(system)},
    };
    if (const auto logs = StringUtil::compressData(LogUtil::getInstance().getLogs()))
        fields["Param3"] = base64_encode(*logs);
    return fields;
}

template <class... Args>
Response refuse(std::string_view why, const Args&... args)
{
    LogUtil::debug(why, args...);
    return {};
}

curl_mimepart* addPart(curl_mime* form, const std::string& name, std::string_view content)
{
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, name.c_str());
    curl_mime_data(part, content.data(), content.size());
    return part;
}

CurlPtr<curl_mime> makeForm(CURL* curl, const Request& request, std::string_view data)
{
    CurlPtr<curl_mime> form(curl_mime_init(curl), &curl_mime_free);
    for (const auto& [name, value] : request.fields)
        addPart(form.get(), name, value);
    curl_mime_filename(addPart(form.get(), request.fileFieldName, data),
                       StringUtil::getFileNameWithExt(request.filePath).c_str());
    addPart(form.get(), "end", "end");
    return form;
}

size_t appendToBody(char* bytes, size_t size, size_t count, void* body)
{
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
}

Response post(CURL* curl, const Request& request, std::string_view data)
{
    const auto form = makeForm(curl, request, data);
    // An empty "Expect:" saves the round trip of "100 Continue".
    const CurlPtr<curl_slist> headers(curl_slist_append(nullptr, "Expect:"), &curl_slist_free_all);

    Response response;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Breakpad/1.0 (Linux)");
    if (!request.proxy.empty() || Url::isLoopback(request.url))
        curl_easy_setopt(curl, CURLOPT_PROXY, request.proxy.c_str());
    if (!request.proxyUserPwd.empty())
        curl_easy_setopt(curl, CURLOPT_PROXYUSERPWD, request.proxyUserPwd.c_str());
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, form.get());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.succeeded = result == CURLE_OK;
    response.code = static_cast<int32_t>(status);
    response.error = curl_easy_strerror(result);
    return response;
}

}  // namespace

bool ProcessDumpFileUpload(const std::string& dumpPath, bool compress)
{
    if (dumpPath.empty()) {
        LogUtil::debug("dump file path is not exist!");
        return false;
    }
    return SendRequest({deployment().DUMPFILE_URL, reportFields(), dumpPath, "UpLoadFile"}, compress).succeeded;
}

Response SendRequest(const Request& request, bool compress)
{
    if (request.filePath.empty())
        return refuse("upload file parameter error!");
    if (!ISystemUtil::getInstance().checkFileExist(request.filePath))
        return refuse("upload file[%s] is not exist", request.filePath);

    auto data = FileUtil::readDiskFile(request.filePath);
    ISystemUtil::getInstance().removeFile(request.filePath);
    if (!data)
        return refuse("file[%s] read error!", request.filePath);
    if (compress)
        data = StringUtil::compressData(*data);
    return data ? SendRequest(request, *data) : refuse("compress data failed!");
}

Response SendRequest(const Request& request, std::string_view data)
{
    if (request.filePath.empty() || request.fileFieldName.empty())
        return refuse("upload file parameter error!");
    if (data.empty())
        return refuse("upload stream buffer is invalid!");
    if (!CheckParameters(request.fields))
        return refuse("CheckParameters failed");
    const CurlPtr<CURL> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return refuse("http uload 'curl easy init' failed");

    const Response response = post(curl.get(), request, data);
    if (response.succeeded)
        LogUtil::debug("Succeed to send http request to %s\n", request.url);
    else
        LogUtil::debug("Failed to send http request to %s, error: %s\n", request.url, response.error);
    return response;
}

bool CheckParameters(const Fields& fields)
{
    const auto isAllowed = [](uint8_t byte) { return byte >= 0x20 && byte <= 0x7F && byte != '"'; };
    return std::ranges::all_of(
        fields, [&](const auto& field) { return !field.first.empty() && std::ranges::all_of(field.first, isAllowed); });
}

}  // namespace HTTPUpload
