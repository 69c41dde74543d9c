#pragma once

#include "server/net/Http.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The most that a request's head, up to the blank line, may take.
inline constexpr size_t kMaxHttpHeadBytes = 16 << 10;
/// The most that a request's body may take: a crash report is the largest.
inline constexpr size_t kMaxHttpBodyBytes = 16 << 20;

/// What the head of a request says of the body that follows it.
struct HttpHead {
    size_t size = 0;  ///< With the blank line that ends it.
    size_t bodySize = 0;
    bool expectsContinue = false;
    std::optional<int> refusal{};  ///< The status that refuses the request.
};

/// Nothing while the head has not come whole and is not yet too long.
[[nodiscard]] std::optional<HttpHead> readHttpHead(std::string_view input);

struct ParsedRequest {
    HttpRequest request;
    bool headOnly = false;  ///< Its answer is sent without a body.
};

/// Takes a whole request apart: its head, and as many bytes of body as the head says. Nothing, with the answer that
/// refuses it in `refusal`, when it is malformed or asks for what no route serves.
[[nodiscard]] std::optional<ParsedRequest> parseHttpRequest(std::string_view bytes, std::string& refusal);

/// The bytes of an answer after which the connection closes.
[[nodiscard]] std::string formatHttpResponse(const HttpResponse& response, bool withBody = true);

}  // namespace server
