/*
 * Runs one box, either a message or a text entry, from its input to its picture. Keys and clicks
 * change the state, and deliver passes the text on once that is Confirmed. Whether m_entry is set
 * tells the two kinds apart throughout. For a message, wrapMessage has to run before paint and
 * click, since it fills the lines and sets the height from which the OK button's place follows.
 */
#include "desktop/overlay/Dialog.h"

#include "base/StringUtil.h"

#include <SDL_clipboard.h>

#include <climits>

namespace desktop {
namespace {

constexpr Rgb kGold = 0xFFD23F;
constexpr Rgb kCream = 0xFFF6E0;
constexpr Rgb kViolet = 0x5B2A9D;
constexpr Rgb kInk = 0x1B1147;
constexpr Rgb kWhite = 0xFFFFFF;

struct ButtonLook {
    SDL_Rect area;
    std::u32string_view label;
    Rgb face;
    Rgb lip;
};

constexpr ButtonLook kOk = {{510, 208, 170, 62}, U"OK", 0x3DBB4A, 0x23822E};
constexpr ButtonLook kCancel = {{320, 208, 170, 62}, U"Cancel", 0x3B8BEB, 0x2359A8};
constexpr SDL_Rect kField = {40, 108, 640, 68};
constexpr int kTitleMiddle = 56;
constexpr int kLineHeight = 30;
constexpr int kMessageLines = 4;  ///< What fits above the button at the least height.
constexpr int kFieldPadding = 20;

SDL_Rect shrunk(const SDL_Rect& area, int by)
{
    return {area.x + by, area.y + by, area.w - 2 * by, area.h - 2 * by};
}

void paintButton(Canvas& canvas, const Font& font, const ButtonLook& button)
{
    constexpr int kLip = 6;
    constexpr int kRadius = 18;
    // The face is 6 pixels shorter than the button, so the lip shows below it.
    const SDL_Rect face = {button.area.x, button.area.y, button.area.w, button.area.h - kLip};
    canvas.fillRounded(button.area, kRadius, button.lip);
    canvas.fillRounded(face, kRadius, button.face);
    canvas.fillRounded({face.x + 6, face.y + 4, face.w - 12, face.h / 2 - 4}, 12, kWhite, 0.2f);
    font.draw(canvas, face.x + (face.w - font.widthOf(button.label)) / 2, face.y + face.h / 2, button.label, kWhite);
}

/// The lines of one paragraph, broken after a blank where there is one.
void wrapParagraph(std::u32string_view rest, const Font& font, int width, std::vector<std::u32string>& lines)
{
    do {
        // At least one character is taken, or a glyph wider than the line would loop for ever. An
        // empty paragraph passes through once and yields one empty line.
        size_t length = std::max<size_t>(font.countFitting(rest, width), 1);
        // The search includes the character just after the fitting ones, so a blank there stays
        // with this line: with room for 2, "ab cd" becomes "ab " and "cd". Without a blank the
        // word is split.
        if (const size_t blank = rest.rfind(U' ', length); length < rest.size() && blank != std::u32string::npos)
            length = blank + 1;
        lines.emplace_back(rest.substr(0, length));
        rest.remove_prefix(std::min(length, rest.size()));
    } while (!rest.empty());
}

std::string clipboardText()
{
    char* text = SDL_GetClipboardText();
    std::string copy = text;
    SDL_free(text);
    return copy;
}

}  // namespace

Dialog::Dialog(std::string title, std::string message) : m_title(std::move(title)), m_message(std::move(message)) {}

Dialog::Dialog(const InputDialogRequest& request, Host::InputCallback done)
    : m_title(request.title.empty() ? "Enter text" : request.title), m_entry(request), m_done(std::move(done))
{}

// An entry dialog never matches, as it has a callback of its own to answer.
bool Dialog::isSameMessage(const Dialog& other) const
{
    return !m_entry && !other.m_entry && m_title == other.m_title && m_message == other.m_message;
}

void Dialog::wrapMessage(const Font& font)
{
    // The lines of the least height, plus those that growth up to kMaxHeight makes room for.
    constexpr int kMostLines = kMessageLines + (kMaxHeight - kSize.y) / kLineHeight;
    m_lines.clear();
    for (const std::string& paragraph : StringUtil::splitString(m_message, "\n"))
        wrapParagraph(StringUtil::utf8to32(paragraph), font, kField.w, m_lines);

    // What cannot be shown at all is marked as left out, rather than silently lost.
    if (m_lines.size() > kMostLines) {
        m_lines.resize(kMostLines);
        std::u32string& last = m_lines.back();
        while (!last.empty() && font.widthOf(last + U"…") > kField.w)
            last.pop_back();
        last += U"…";
    }
    // Six lines are two more than fit, so the box grows by 60 pixels.
    const int extraLines = std::max(static_cast<int>(m_lines.size()) - kMessageLines, 0);
    m_height = kSize.y + extraLines * kLineHeight;
}

SDL_Rect Dialog::buttonArea(const SDL_Rect& designed) const
{
    // Moves down by as much as the box has grown: 60 extra pixels take OK from y 208 to 268.
    return {designed.x, designed.y + m_height - kSize.y, designed.w, designed.h};
}

void Dialog::type(std::string_view text)
{
    if (m_entry)
        m_entry->insert(text);
}

void Dialog::pressKey(const SDL_Keysym& key)
{
    // Enter and Escape close both kinds, so they are tested before the entry sees the key.
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)
        m_state = State::Confirmed;
    else if (key.sym == SDLK_ESCAPE)
        m_state = State::Cancelled;
    else if (m_entry)
        edit(key);
}

void Dialog::edit(const SDL_Keysym& key)
{
    switch (key.sym) {
    case SDLK_BACKSPACE: return m_entry->eraseBefore();
    case SDLK_DELETE: return m_entry->eraseAfter();
    case SDLK_LEFT: return m_entry->moveCaret(-1);
    case SDLK_RIGHT: return m_entry->moveCaret(1);
    // The extreme steps rely on moveCaret to stop at the ends of the text.
    case SDLK_HOME: return m_entry->moveCaret(INT_MIN);
    case SDLK_END: return m_entry->moveCaret(INT_MAX);
    default:
        if (key.sym == SDLK_v && (key.mod & KMOD_CTRL))
            m_entry->insert(clipboardText());
    }
}

void Dialog::click(SDL_Point point)
{
    const SDL_Rect ok = buttonArea(kOk.area);
    const SDL_Rect cancel = buttonArea(kCancel.area);
    // Cancel is painted for an entry alone, so a click there on a message does nothing.
    if (SDL_PointInRect(&point, &ok))
        m_state = State::Confirmed;
    else if (m_entry && SDL_PointInRect(&point, &cancel))
        m_state = State::Cancelled;
}

void Dialog::deliver() const
{
    // The constructor that sets m_done also sets m_entry, so the text exists whenever there is a
    // callback. A cancelled dialog calls nothing.
    if (m_state == State::Confirmed && m_done)
        m_done(m_entry->text());
}

Canvas Dialog::paint(const Font& titleFont, const Font& textFont) const
{
    Canvas canvas(kSize.x, m_height);
    const SDL_Rect whole = {0, 0, kSize.x, m_height};
    canvas.fillRounded(whole, 30, kGold);
    // Shrinking the radius by the same 5 as the area keeps the gold rim even round the corners.
    canvas.fillRounded(shrunk(whole, 5), 25, kCream);

    const std::u32string title = StringUtil::utf8to32(m_title);
    titleFont.draw(canvas, kField.x, kTitleMiddle, title.substr(0, titleFont.countFitting(title, kField.w)), kViolet);
    if (m_entry) {
        paintEntry(canvas, textFont);
        paintButton(canvas, titleFont, kCancel);
    } else {
        paintMessage(canvas, textFont);
    }
    paintButton(canvas, titleFont, {buttonArea(kOk.area), kOk.label, kOk.face, kOk.lip});
    return canvas;
}

void Dialog::paintEntry(Canvas& canvas, const Font& font) const
{
    canvas.fillRounded(kField, 16, kViolet);
    canvas.fillRounded(shrunk(kField, 3), 13, kWhite);

    // A long text is scrolled just far enough to show the caret.
    const SDL_Rect line = shrunk(kField, kFieldPadding);
    const std::u32string text = m_entry->shownText();
    // The text before the caret, backwards: "hello" with the caret at 3 gives "leh". Measured from
    // the caret, it tells how many characters fit to its left.
    const std::u32string backFromCaret(text.rend() - static_cast<ptrdiff_t>(m_entry->caret()), text.rend());
    const size_t beforeCaret = font.countFitting(backFromCaret, line.w);
    // With the caret at 30 and 20 fitting, the text is shown from character 10; the resize then
    // cuts off what overruns on the right.
    std::u32string shown = text.substr(m_entry->caret() - beforeCaret);
    shown.resize(font.countFitting(shown, line.w));

    font.draw(canvas, line.x, line.y + line.h / 2, shown, kInk);
    canvas.fillRounded({line.x + font.widthOf(shown.substr(0, beforeCaret)), line.y - 2, 2, line.h + 4}, 1, kViolet);
}

void Dialog::paintMessage(Canvas& canvas, const Font& font) const
{
    for (size_t line = 0; line < m_lines.size(); ++line)
        font.draw(canvas, kField.x, kField.y - 8 + static_cast<int>(line) * kLineHeight, m_lines[line], kInk);
}

}  // namespace desktop
