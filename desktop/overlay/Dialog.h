#pragma once

#include "desktop/overlay/Font.h"
#include "desktop/overlay/TextEntry.h"

#include <SDL_keyboard.h>

#include <optional>
#include <string>
#include <vector>

namespace desktop {

/// What a phone would show over the game: a message box, or a text-entry dialog.
class Dialog {
public:
    /// The size of a text-entry dialog, and the least of a message box.
    static constexpr SDL_Point kSize = {720, 300};
    /// The tallest that a message box grows, which still fits the game's screen.
    static constexpr int kMaxHeight = 660;

    enum class State { Open, Confirmed, Cancelled };

    Dialog(std::string title, std::string message);
    Dialog(const InputDialogRequest& request, Host::InputCallback done);

    State state() const { return m_state; }
    bool isSameMessage(const Dialog& other) const;

    /// Breaks a message into the lines that the font draws, and makes room for them. Until then a message box
    /// has no lines and the least size.
    void wrapMessage(const Font& font);
    SDL_Point size() const { return {kSize.x, m_height}; }

    void type(std::string_view text);
    void pressKey(const SDL_Keysym& key);
    /// The point is in the dialog's own pixels.
    void click(SDL_Point point);
    /// Hands a confirmed text to whoever asked for it.
    void deliver() const;

    Canvas paint(const Font& titleFont, const Font& textFont) const;

private:
    void edit(const SDL_Keysym& key);
    SDL_Rect buttonArea(const SDL_Rect& designed) const;
    void paintEntry(Canvas& canvas, const Font& font) const;
    void paintMessage(Canvas& canvas, const Font& font) const;

    std::string m_title;
    std::string m_message;
    std::optional<TextEntry> m_entry;
    std::vector<std::u32string> m_lines;
    int m_height = kSize.y;
    Host::InputCallback m_done;
    State m_state = State::Open;
};

}  // namespace desktop
