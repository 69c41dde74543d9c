#pragma once

#include "desktop/overlay/Font.h"
#include "desktop/overlay/TextEntry.h"

#include <SDL_keyboard.h>

#include <optional>

namespace desktop {

/// What a phone would show over the game: a message box, or a text-entry dialog.
class Dialog {
public:
    static constexpr SDL_Point kSize = {720, 300};

    enum class State { Open, Confirmed, Cancelled };

    Dialog(std::string title, std::string message);
    Dialog(const InputDialogRequest& request, Host::InputCallback done);

    State state() const { return m_state; }
    bool isSameMessage(const Dialog& other) const;

    void type(std::string_view text);
    void pressKey(const SDL_Keysym& key);
    /// The point is in the dialog's own pixels.
    void click(SDL_Point point);
    /// Hands a confirmed text to whoever asked for it.
    void deliver() const;

    Canvas paint(const Font& titleFont, const Font& textFont) const;

private:
    void edit(const SDL_Keysym& key);
    void paintEntry(Canvas& canvas, const Font& font) const;
    void paintMessage(Canvas& canvas, const Font& font) const;

    std::string m_title;
    std::string m_message;
    std::optional<TextEntry> m_entry;
    Host::InputCallback m_done;
    State m_state = State::Open;
};

}  // namespace desktop
