#pragma once

#include "game/custom_controls/SharedWindow.h"
#include "game/custom_controls/SoundPanel.h"
#include "ui/action/ProtectedAction.h"

#include <string>

class EditBox;
class Label;

/// Tells the account form's listener how the form was left.
struct PanelAccountLoginEvent : IEvent {
    enum class LOGIN_RESULT : int32_t { CONFIRMED = 1, CLOSED = 2 };

    EVENT_ID(PANEL_LOGIN_RESULT);

    explicit PanelAccountLoginEvent(LOGIN_RESULT outcome) : IEvent(PANEL_LOGIN_RESULT), result(outcome) {}

    LOGIN_RESULT result;
};

/// The modal form for a Vorn account's name and password. It checks their shape and remembers the name; signing in is
/// up to its listener, which hears one result for each showing.
class PanelAccountLogin : public SoundPanel, public SharedWindow<PanelAccountLogin> {
public:
    enum class MODE : int32_t { LOGIN = 0, REGISTER = 1 };

    bool onCreated();
    bool postAttachedFromXml() override;

    void setupUi(MODE mode);

    /// The handler replaces the last one.
    template <class Listener, class Handler>
    void show(Listener* listener, Handler handler)
    {
        unregisterEvent(PanelAccountLoginEvent::PANEL_LOGIN_RESULT, std::exchange(m_listener, listener).get());
        registerEvent(PanelAccountLoginEvent::PANEL_LOGIN_RESULT, listener, std::move(handler));
        open();
    }
    void close();

    [[nodiscard]] const std::string& getEmail() const;
    /// Never log or store it. The form forgets it once it has closed.
    [[nodiscard]] const std::string& getPassword() const;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelAccountLogin>(); }

    bool onKeyPressed(KEY_CODE code) override;

private:
    using LOGIN_RESULT = PanelAccountLoginEvent::LOGIN_RESULT;

    void open();
    void onClosed();
    void onBtnLoginClicked();
    /// These tell the player what is wrong.
    [[nodiscard]] bool checkAccount() const;
    [[nodiscard]] bool checkPassword();
    /// Closes the form and tells the listener; nothing once it is closed.
    void dispatchLoginResult(LOGIN_RESULT result);

    Label* m_LblTitle = nullptr;
    Label* m_LblLogin = nullptr;
    EditBox* m_EdtAccount = nullptr;
    EditBox* m_EdtPassword = nullptr;
    MODE m_mode = MODE::LOGIN;
    WeakRef<IEventDispatcher> m_listener;
    bool m_open = false;  ///< The closing animation does not count.
    ProtectedActionHandle m_animation{this};
};
