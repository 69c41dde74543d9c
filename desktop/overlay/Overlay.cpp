#include "desktop/overlay/Overlay.h"

#include "base/Constants.h"
#include "desktop/Window.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace desktop {
namespace {

constexpr int kTitleSize = 30;
constexpr int kTextSize = 24;
constexpr int kSpinnerSize = 120;

/// The overlay is designed for the game's own screen, and scales with it.
float scaleFor(SDL_Point size)
{
    return std::min(static_cast<float>(size.x) / DEFINE_SIZE_WIDTH, static_cast<float>(size.y) / DEFINE_SIZE_HEIGHT);
}

void drawCentred(const Blitter& blitter, const Canvas& canvas, const SDL_Rect& viewport)
{
    const float scale = scaleFor({viewport.w, viewport.h});
    const auto width = static_cast<int>(static_cast<float>(canvas.width()) * scale);
    const auto height = static_cast<int>(static_cast<float>(canvas.height()) * scale);
    blitter.draw(canvas,
                 {viewport.x + (viewport.w - width) / 2, viewport.y + (viewport.h - height) / 2, width, height});
}

Canvas paintShade()
{
    Canvas canvas(1, 1);
    canvas.blend(0, 0, 0x000000, 0.55f);
    return canvas;
}

/// A ring of dots, round which the light runs once a second.
Canvas paintSpinner()
{
    constexpr int kDots = 10;
    constexpr int kDotRadius = 7;
    constexpr double kRingRadius = 34;

    Canvas canvas(kSpinnerSize, kSpinnerSize);
    canvas.fillRounded({0, 0, kSpinnerSize, kSpinnerSize}, 24, 0x1B1147, 0.85f);
    const auto brightest = static_cast<int>(SDL_GetTicks64() % 1000 * kDots / 1000);
    for (int behind = 0; behind < kDots; ++behind) {
        const double angle = 2 * std::numbers::pi * (brightest - behind) / kDots;
        const int x = kSpinnerSize / 2 + static_cast<int>(std::lround(kRingRadius * std::cos(angle)));
        const int y = kSpinnerSize / 2 + static_cast<int>(std::lround(kRingRadius * std::sin(angle)));
        canvas.fillRounded({x - kDotRadius, y - kDotRadius, 2 * kDotRadius, 2 * kDotRadius}, kDotRadius, 0xFFD23F,
                           1 - static_cast<float>(behind) / kDots);
    }
    return canvas;
}

}  // namespace

Overlay::Overlay(Window& window, const std::string& fontDirectory)
    : m_window(window),
      m_titleFont(fontDirectory + "default-bold.ttf", kTitleSize),
      m_textFont(fontDirectory + "default.ttf", kTextSize)
{}

void Overlay::show(Dialog dialog)
{
    dialog.wrapMessage(m_textFont);
    if (std::ranges::none_of(m_dialogs, [&](const Dialog& waiting) { return waiting.isSameMessage(dialog); }))
        m_dialogs.push_back(std::move(dialog));
}

void Overlay::handle(const SDL_Event& event)
{
    Dialog& dialog = m_dialogs.front();
    switch (event.type) {
    case SDL_TEXTINPUT: dialog.type(event.text.text); break;
    case SDL_KEYDOWN: dialog.pressKey(event.key.keysym); break;
    case SDL_MOUSEBUTTONUP: dialog.click(toDialog(event.button.x, event.button.y)); break;
    default: return;
    }

    m_picture.reset();
    if (dialog.state() != Dialog::State::Open) {
        // Out of the queue first: the game may answer with another dialog.
        const Dialog closed = std::move(dialog);
        m_dialogs.pop_front();
        closed.deliver();
    }
}

void Overlay::draw(bool busy)
{
    if (!busy && !hasDialog())
        return;

    m_window.useOverlayContext();
    if (!m_blitter)
        m_blitter.emplace();
    const SDL_Rect viewport = m_window.viewport();
    if (hasDialog()) {
        if (!m_picture)
            m_picture = m_dialogs.front().paint(m_titleFont, m_textFont);
        m_blitter->draw(paintShade(), viewport);
        drawCentred(*m_blitter, *m_picture, viewport);
    } else {
        drawCentred(*m_blitter, paintSpinner(), viewport);
    }
    m_window.useGameContext();
}

SDL_Point Overlay::toDialog(int mouseX, int mouseY) const
{
    const SDL_Point view = m_window.viewSize();
    const SDL_FPoint point = m_window.toView(mouseX, mouseY);
    const float scale = scaleFor(view);
    const SDL_Point size = m_dialogs.front().size();
    return {size.x / 2 + static_cast<int>((point.x - static_cast<float>(view.x) / 2) / scale),
            size.y / 2 + static_cast<int>((point.y - static_cast<float>(view.y) / 2) / scale)};
}

}  // namespace desktop
