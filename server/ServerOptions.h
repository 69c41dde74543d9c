#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace server {

/// Where the servers listen, which is also what they tell clients. A port of 0 means any free one.
struct Endpoints {
    std::string address = "127.0.0.1";  ///< Dotted IPv4.
    uint16_t httpPort = 0;
    uint16_t loginPort = 0;
    uint16_t gamePort = 0;

    /// "http://127.0.0.1:8000"
    std::string httpBase() const { return "http://" + address + ":" + std::to_string(httpPort); }
};

struct ServerOptions {
    /// What the build made: cdn/ is served, and server/rules.json holds the rules.
    std::filesystem::path contentDir;
    /// Gets the database, the deployment file and uploaded crash reports. It is created when missing.
    std::filesystem::path dataDir;
    Endpoints endpoints;

    std::filesystem::path rulesFile;  ///< Empty for the content's.
    std::string rulesPatch;           ///< JSON that is laid over the rules.
    bool veteran = false;             ///< A new account starts with everything unlocked and the guide done.
    std::optional<uint64_t> seed;     ///< Makes every deal, draw and spin repeatable.
};

}  // namespace server
