/*
 * Turns raw bytes into requests, and answers into bytes. readHttpHead runs on the input as it
 * grows, and tells how long the request will be or why it must be refused. Once all of it is
 * there, parseHttpRequest feeds it to httplib's server through a stream in memory, where a
 * catch-all handler captures the result. When that handler does not run, what the library wrote to
 * the stream serves as the refusal.
 */
#include "server/net/HttpWire.h"

#include "base/StringUtil.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace server {
namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";

/// A whole request to read, and what the parser writes back.
class MemoryStream final : public httplib::Stream {
public:
    explicit MemoryStream(std::string_view input) : m_input(input) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override
    {
        const size_t taken = std::min(size, m_input.size());
        std::copy_n(m_input.data(), taken, ptr);
        m_input.remove_prefix(taken);
        return static_cast<ssize_t>(taken);
    }
    ssize_t write(const char* ptr, size_t size) override
    {
        output.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = "127.0.0.1";
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { get_remote_ip_and_port(ip, port); }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string output;

private:
    std::string_view m_input;
};

/// Takes a request apart with the library's parser, which never touches a socket here.
class RequestParser final : public httplib::Server {
public:
    RequestParser()
    {
        const auto capture = [this](const httplib::Request& request, httplib::Response&) {
            // The map keeps the first of several values with one name, so a=1&a=2 gives 1. The
            // emplace below likewise leaves a query value in place when a form part has the same
            // name.
            m_captured =
                ParsedRequest{{request.path, {request.params.begin(), request.params.end()}}, request.method == "HEAD"};
            for (const auto& [name, part] : request.files)
                m_captured->request.values.emplace(name, part.content);
        };
        // httplib hands HEAD requests to the Get handlers, so these two routes cover all three
        // methods.
        Get(".*", capture).Post(".*", capture);
        set_payload_max_length(kMaxHttpBodyBytes);
    }

    std::optional<ParsedRequest> parse(std::string_view bytes, std::string& refusal)
    {
        m_captured.reset();
        MemoryStream stream(bytes);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        refusal = std::move(stream.output);
        return std::exchange(m_captured, std::nullopt);
    }

private:
    std::optional<ParsedRequest> m_captured;
};

std::string reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

std::string trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string()
                                           : std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

}  // namespace

std::optional<ParsedRequest> parseHttpRequest(std::string_view bytes, std::string& refusal)
{
    // Parsing writes to the parser's own members, so each thread has one. Its routes are then set
    // up once per thread instead of once per request.
    thread_local RequestParser parser;
    return parser.parse(bytes, refusal);
}

std::string formatHttpResponse(const HttpResponse& response, bool withBody)
{
    // Content-Length gives the full size of the body even when the body is left out, as the answer
    // to a HEAD request may.
    std::string bytes =
        strformat("HTTP/1.1 %d %s\r\nContent-Type: %s\r\nContent-Length: %zu\r\nConnection: close\r\n\r\n",
                  response.status, reasonOf(response.status), response.contentType, response.body.size());
    if (withBody)
        bytes += response.body;
    return bytes;
}

std::optional<HttpHead> readHttpHead(std::string_view input)
{
    const size_t end = input.find(kHeadEnd);
    if (end == std::string_view::npos) {
        if (input.size() > kMaxHttpHeadBytes)
            return HttpHead{.refusal = 431};
        return std::nullopt;
    }
    // For the lines "GET / HTTP/1.1" and "Host: a", end is 23 and size is 27, which is where the
    // body begins.
    HttpHead head{.size = end + kHeadEnd.size()};
    if (end > kMaxHttpHeadBytes)
        head.refusal = 431;
    for (const std::string& line : StringUtil::splitString(input.substr(0, end), "\r\n")) {
        const size_t colon = line.find(':');
        // Skips the usual request line. One with a colon, such as GET /a:b HTTP/1.1, yields the
        // name "get /a", which matches nothing below.
        if (colon == std::string::npos)
            continue;
        const std::string name = StringUtil::tolower(line.substr(0, colon));
        const std::string value = trimmed(line.substr(colon + 1));
        if (name == "content-length") {
            const auto [rest, failure] = std::from_chars(value.data(), value.data() + value.size(), head.bodySize);
            // The number must fill the whole value: 12x stops at the x and is refused, and so is
            // an empty value.
            if (failure != std::errc() || rest != value.data() + value.size())
                head.refusal = 400;
        } else if (name == "transfer-encoding" && StringUtil::tolower(value) != "identity") {
            head.refusal = 411;  // Every client of these services says how long its body is.
        } else if (name == "expect") {
            head.expectsContinue = StringUtil::tolower(value) == "100-continue";
        }
    }
    // Checked after the loop, so that 413 replaces any other refusal. The listener answers a
    // refusal without waiting for the body.
    if (head.bodySize > kMaxHttpBodyBytes)
        head.refusal = 413;
    return head;
}

}  // namespace server
