#pragma once

#include "server/Feature.h"

#include <deque>
#include <string>

namespace server {

/// The ways in which a player can sign in. Nothing here can be used to sign in: secrets are kept as hashes.
struct Credentials {
    static constexpr std::string_view kKey = "credentials";

    std::string deviceDigest;
    std::string googleDigest;
    std::string gameCenterDigest;
    std::string email;
    std::string passwordSalt;
    std::string passwordHash;
    std::deque<std::string> keyDigests;  ///< The access keys in use, newest last.

    bool isBound() const { return !googleDigest.empty() || !gameCenterDigest.empty() || !email.empty(); }

    void fields(auto& io)
    {
        io("deviceDigest", deviceDigest)("googleDigest", googleDigest)("gameCenterDigest", gameCenterDigest);
        io("email", email)("passwordSalt", passwordSalt)("passwordHash", passwordHash)("keyDigests", keyDigests);
    }
};

/// The account service: creates players, signs them in, binds guests and says who an id is.
///
/// There is no third party to ask here, so a Google+ or Game Center token is itself the identity: whoever knows the
/// token owns the account.
class Accounts final : public Feature {
public:
    explicit Accounts(World& world);

    /// Whether the account service gave this access key to the player.
    static bool holdsKey(const Player& player, const std::string& accessKey);
    /// Null for a key that was never given out.
    Player* findByKey(const std::string& accessKey) const;

    /// A new player with the starting purse, who has no way to sign in yet.
    Player& createAccount();

    /// The built-in heads are numbered from 1 to this.
    int32_t headCount() const { return m_settings.heads; }

private:
    struct Start {
        int64_t coins = 0;
        int32_t cash = 0;
        int32_t level = 1;

        void fields(auto& io) { io("coins", coins)("cash", cash)("level", level); }
    };

    struct Settings {
        Start newcomer;
        Start veteran;
        int32_t heads = 1;

        void fields(auto& io) { io("newcomer", newcomer)("veteran", veteran)("heads", heads); }
    };

    HttpResponse signInGuest(const HttpRequest& request);
    HttpResponse signInWithGoogle(const HttpRequest& request);
    HttpResponse signInWithGameCenter(const HttpRequest& request);
    HttpResponse signInWithPassword(const HttpRequest& request);
    HttpResponse registerWithPassword(const HttpRequest& request);
    HttpResponse createWithPassword(const std::string& email, const std::string& salt, const std::string& hash);
    HttpResponse bindGoogle(const HttpRequest& request);
    HttpResponse describeKey(const HttpRequest& request);
    HttpResponse describeUser(const HttpRequest& request);

    bool isSigned(const HttpRequest& request, const std::string& suffix) const;
    Player* find(std::string Credentials::* field, const std::string& value) const;
    Player& findOrCreate(std::string Credentials::* field, const std::string& secret);

    Settings m_settings;
};

}  // namespace server
