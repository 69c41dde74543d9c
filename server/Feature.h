#pragma once

#include "server/Player.h"
#include "server/World.h"

#include <string>

namespace server {

/// One part of the game on the server's side. Its constructor reads its rules and says what it handles, observes and
/// serves; one line in FeatureTable.cpp brings it to life. Everything runs on the server's one thread.
class Feature {
public:
    explicit Feature(World& world) : m_world(world) {}
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;
    virtual ~Feature() = default;

    /// A fresh login: push all that the client needs to know. A resumed connection is no login, and needs nothing.
    virtual void onLogin(Player&) {}
    /// The session is over, and nothing more reaches its client.
    virtual void onLogout(Player&, LogoutReason) {}
    /// About ten times a second. The clock may jump: compare with `world().seconds()` instead of counting calls.
    virtual void onTick() {}

protected:
    World& world() const { return m_world; }

    /// Hands each message of this type from a logged-in player to the method.
    template <class Self, class Msg>
    void handle(void (Self::*method)(Player&, const Msg&))
    {
        m_world.addHandler(Msg::kId, [this, method](Player& player, const IMsg& message) {
            (static_cast<Self*>(this)->*method)(player, static_cast<const Msg&>(message));
        });
    }

    /// Hands each published event of this type to the method.
    template <class Self, class Event>
    void observe(void (Self::*method)(const Event&))
    {
        m_world.addObserver<Event>([this, method](const Event& event) { (static_cast<Self*>(this)->*method)(event); });
    }

    /// Answers the HTTP requests for a path; one that ends in "*" stands for all that begin with it.
    template <class Self>
    void route(const std::string& path, HttpResponse (Self::*method)(const HttpRequest&))
    {
        m_world.addRoute(
            path, [this, method](const HttpRequest& request) { return (static_cast<Self*>(this)->*method)(request); });
    }

private:
    World& m_world;
};

/// Adds every feature to the world.
void addFeatures(World& world);

}  // namespace server
