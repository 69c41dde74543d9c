#include "server/features/Accounts.h"

#include "base/Md5.h"
#include "base/StringUtil.h"
#include "server/DeploymentKeys.h"
#include "server/Secrets.h"

namespace server {
namespace {

constexpr size_t kAccessKeyBytes = 24;
constexpr size_t kSaltBytes = 16;
constexpr size_t kKeysPerAccount = 8;

struct Refusal {
    int code;
    const char* text;
};

constexpr Refusal kBadSignature{101, "This copy of the game does not belong to this server."};
constexpr Refusal kBadKey{102, "Your sign-in has expired."};
constexpr Refusal kUnknownUser{103, "There is no such player."};
constexpr Refusal kWrongPassword{104, "The account name or the password is wrong."};
constexpr Refusal kBadRegistration{105, "The e-mail address or the password cannot be used."};
constexpr Refusal kEmailTaken{106, "This e-mail address already has an account."};
constexpr Refusal kNoToken{107, "The platform has not signed you in."};

HttpResponse refuse(const Refusal& refusal)
{
    Json::Value reply;
    reply["errCode"] = refusal.code;
    reply["errStr"] = refusal.text;
    return HttpResponse::json(reply);
}

HttpResponse answer(Json::Value result)
{
    Json::Value reply;
    reply["errCode"] = 0;
    reply["result"] = std::move(result);
    return HttpResponse::json(reply);
}

/// Some answers are a table of one row.
HttpResponse answerRow(Json::Value row)
{
    Json::Value rows;
    rows["0"] = std::move(row);
    return answer(std::move(rows));
}

/// Gives out a new access key. Earlier ones stay good, since each device keeps its own for a month.
Json::Value admit(Player& player)
{
    const std::string key = secrets::randomText(kAccessKeyBytes);
    Credentials& credentials = player.edit<Credentials>();
    credentials.keyDigests.push_back(secrets::digest(key));
    if (credentials.keyDigests.size() > kKeysPerAccount)
        credentials.keyDigests.pop_front();

    Json::Value account;
    account["vornid"] = std::to_string(player.id());
    account["access_key"] = key;
    account["hasbind"] = credentials.isBound() ? "1" : "0";
    return account;
}

}  // namespace

Accounts::Accounts(World& world) : Feature(world), m_settings(world.rules().read<Settings>("accounts"))
{
    route("/public/guest_user_login_vorn", &Accounts::signInGuest);
    route("/public/google_plus_login_vorn", &Accounts::signInWithGoogle);
    route("/sandbox/apple_login", &Accounts::signInWithGameCenter);
    route("/public/vorn_login", &Accounts::signInWithPassword);
    route("/public/vorn_register", &Accounts::registerWithPassword);
    route("/public/GuestBind3rdByKey", &Accounts::bindGoogle);
    route("/public/get_vornid_by_key", &Accounts::describeKey);
    route("/public/getUserInfoById", &Accounts::describeUser);
}

bool Accounts::holdsKey(const Player& player, const std::string& accessKey)
{
    return std::ranges::count(player.state<Credentials>().keyDigests, secrets::digest(accessKey)) > 0;
}

Player* Accounts::findByKey(const std::string& accessKey) const
{
    const std::string digest = secrets::digest(accessKey);  // once, rather than once for every account
    for (Player* player : world().players()) {
        if (std::ranges::count(player->state<Credentials>().keyDigests, digest) > 0)
            return player;
    }
    return nullptr;
}

Player& Accounts::createAccount()
{
    const bool veteran = world().options().veteran;
    const Start& start = veteran ? m_settings.veteran : m_settings.newcomer;
    Player& player = world().createPlayer();
    player.edit<Profile>() = {.name = strformat("Guest %lld", player.id()),
                              .coins = start.coins,
                              .cash = start.cash,
                              .level = start.level,
                              .headId = world().random().between(1, m_settings.heads),
                              .veteran = veteran};
    return player;
}

HttpResponse Accounts::signInGuest(const HttpRequest& request)
{
    if (request.value("m_guest").empty() || !isSigned(request, {}))
        return refuse(kBadSignature);
    return answerRow(admit(findOrCreate(&Credentials::deviceDigest, request.value("m_guest"))));
}

HttpResponse Accounts::signInWithGoogle(const HttpRequest& request)
{
    const std::string token = request.value("m_google_plus_token");
    if (!isSigned(request, std::to_string(world().gameId())))
        return refuse(kBadSignature);
    return token.empty() ? refuse(kNoToken) : answerRow(admit(findOrCreate(&Credentials::googleDigest, token)));
}

// Asked by the host, which hands the id and the key to the game.
HttpResponse Accounts::signInWithGameCenter(const HttpRequest& request)
{
    const std::string token = request.value("player");
    return token.empty() ? refuse(kNoToken) : answer(admit(findOrCreate(&Credentials::gameCenterDigest, token)));
}

// The password is hashed off the server's thread: each hash takes long enough to delay every other player.
HttpResponse Accounts::signInWithPassword(const HttpRequest& request)
{
    const Player* player = find(&Credentials::email, StringUtil::tolower(request.value("m_name")));
    const int64_t id = player ? player->id() : 0;
    // Hashed for an unknown name too, so that the time taken does not tell which names exist.
    const std::string salt = player ? player->state<Credentials>().passwordSalt : std::string();
    return HttpResponse::later([this, id, salt, password = request.value("m_pass")] {
        return [this, id, hash = secrets::hashPassword(password, salt)] {
            Player* known = world().findPlayer(id);
            const bool right = known && secrets::equal(hash, known->state<Credentials>().passwordHash);
            return right ? answer(admit(*known)) : refuse(kWrongPassword);
        };
    });
}

HttpResponse Accounts::registerWithPassword(const HttpRequest& request)
{
    const std::string email = StringUtil::tolower(request.value("email"));
    const std::string password = request.value("m_pass");
    if (!StringUtil::isValidEmailFormat(email) || password.empty() || password != request.value("m_pass2"))
        return refuse(kBadRegistration);
    if (find(&Credentials::email, email))
        return refuse(kEmailTaken);

    return HttpResponse::later([this, email, password, salt = secrets::randomText(kSaltBytes)] {
        return [this, email, salt, hash = secrets::hashPassword(password, salt)] {
            return createWithPassword(email, salt, hash);
        };
    });
}

HttpResponse Accounts::createWithPassword(const std::string& email, const std::string& salt, const std::string& hash)
{
    if (find(&Credentials::email, email))
        return refuse(kEmailTaken);  // by a registration that ended while this one's password was hashed
    Player& player = createAccount();
    player.edit<Profile>().name = email.substr(0, email.find('@'));
    Credentials& credentials = player.edit<Credentials>();
    credentials.email = email;
    credentials.passwordSalt = salt;
    credentials.passwordHash = hash;
    return answer(admit(player));
}

HttpResponse Accounts::bindGoogle(const HttpRequest& request)
{
    Player* player = findByKey(request.value("access_key"));
    if (!player)
        return refuse(kBadKey);
    const std::string token = request.value("3rd_access_key");
    if (token.empty())
        return refuse(kNoToken);

    const std::string digest = secrets::digest(token);
    const Player* owner = find(&Credentials::googleDigest, digest);
    const bool allowed = owner ? owner == player : player->state<Credentials>().googleDigest.empty();
    if (allowed)
        player->edit<Credentials>().googleDigest = digest;
    Json::Value row;
    row["result"] = allowed ? "1" : "0";
    return answerRow(row);
}

HttpResponse Accounts::describeKey(const HttpRequest& request)
{
    const Player* player = findByKey(request.value("signed_key"));
    if (!player)
        return refuse(kBadKey);
    Json::Value account;
    account["vornid"] = std::to_string(player->id());
    return answer(account);
}

HttpResponse Accounts::describeUser(const HttpRequest& request)
{
    const int64_t id = StringUtil::str2int64(request.value("m_id"));
    const Player* player = world().findPlayer(id);
    const auto bot = std::ranges::find(world().bots(), id, &Bot::id);
    if (!player && bot == world().bots().end())
        return refuse(kUnknownUser);

    const bool hasPhoto = player && player->state<Credentials>().isBound();
    Json::Value row;
    row["m_id"] = std::to_string(id);
    row["m_fullname"] = player ? player->name() : bot->name;
    row["m_photo"] = hasPhoto ? world().endpoints().httpBase() + "/photos/portrait.png" : "";
    return answerRow(row);
}

bool Accounts::isSigned(const HttpRequest& request, const std::string& suffix) const
{
    const std::string& key = world().state<DeploymentKeys>().signingKey;
    const std::string signature = Md5::of(request.value("m_guest") + key + request.value("m_key") + suffix);
    return secrets::equal(signature, request.value("m_data"));
}

Player* Accounts::find(std::string Credentials::* field, const std::string& value) const
{
    for (Player* player : world().players()) {
        if (!value.empty() && player->state<Credentials>().*field == value)
            return player;
    }
    return nullptr;
}

Player& Accounts::findOrCreate(std::string Credentials::* field, const std::string& secret)
{
    const std::string digest = secrets::digest(secret);
    if (Player* known = find(field, digest))
        return *known;
    Player& player = createAccount();
    player.edit<Credentials>().*field = digest;
    return player;
}

}  // namespace server
