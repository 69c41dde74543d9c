#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// Sends a crash dump as a multipart POST, synchronously, in one attempt of at most 20 seconds.
namespace HTTPUpload {

using Fields = std::map<std::string, std::string>;

struct Request {
    std::string url;
    Fields fields;
    std::string filePath;
    std::string fileFieldName;
    std::string proxy;         ///< Empty for none.
    std::string proxyUserPwd;  ///< "user:password"; empty for none.
};

struct Response {
    bool succeeded = false;
    int32_t code = 0;  ///< The HTTP status; 0 when none arrived.
    std::string body;
    std::string error;  ///< The transfer's result in words; empty when nothing was sent.
};

/// Sends the dump to `DUMPFILE_URL` with the device's facts, its memory figures and the last log lines. The file is
/// deleted and the kept log emptied, also when the upload fails.
bool ProcessDumpFileUpload(const std::string& dumpPath, bool compress);

/// Reads the request's file, deletes it and sends its bytes.
Response SendRequest(const Request& request, bool compress);
/// Sends `data` as the file; the request's path only names it.
Response SendRequest(const Request& request, std::string_view data);

/// Whether every name is printable ASCII without a double quote, and not empty.
bool CheckParameters(const Fields& fields);

}  // namespace HTTPUpload
