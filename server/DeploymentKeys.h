#pragma once

#include <string>
#include <string_view>

namespace server {

/// The keys that a server shares with its clients. They are made at its first start and then saved, so that an old
/// deployment file stays good.
struct DeploymentKeys {
    static constexpr std::string_view kKey = "deploymentKeys";

    static DeploymentKeys generate();

    std::string signingKey;   ///< Signs guest and Google+ sign-ins.
    std::string storeSecret;  ///< Deciphers `storeKey`.
    std::string storeKey;     ///< Base64. The sandbox store verifies nothing with it.

    void fields(auto& io) { io("signingKey", signingKey)("storeSecret", storeSecret)("storeKey", storeKey); }
};

}  // namespace server
