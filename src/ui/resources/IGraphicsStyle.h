#pragma once

#include "ui/BitFlags.h"
#include "ui/Geometry.h"
#include "ui/resources/IStyle.h"

#include <array>

class TiXmlElement;

/// A style that paints a rectangle, in a look for each state of a window.
class IGraphicsStyle : public IStyle {
public:
    /// A state that the list leaves out is drawn brighter (down), darker (hover) or grey (disabled).
    static constexpr uint32_t STYLE_STATE_AUTO_BITMAP = 1;
    static constexpr uint32_t STYLE_STATE_FLIP_X = 2;
    static constexpr uint32_t STYLE_STATE_FLIP_Y = 4;

    using IStyle::IStyle;

    /// Reads an element of a style list; false when it lacks something essential.
    virtual bool fromXml(const TiXmlElement& element);
    /// In design coordinates.
    virtual void render(Point topLeft, Size size, STATE state) const = 0;

    /// The smallest size at which the style looks right; 0 when any will do.
    [[nodiscard]] virtual Size getBestSize() const { return {}; }

    bool setState(uint32_t bits, bool on) { return m_state.set(bits, on); }
    [[nodiscard]] bool checkState(uint32_t bits) const { return m_state.has(bits); }

protected:
    /// The names of a list's child elements, in the order of STATE.
    static constexpr std::array<const char*, kNumStates> kStateNames{"normal", "down", "hover", "disabled"};

    /// Fills one entry for each state from `read(const TiXmlElement*)`, which gives an optional. A state that it does
    /// not give copies the normal one, with the automatic `effect`. False without a normal one.
    template <class Entry, class Read>
    bool readEntries(const TiXmlElement& element, std::array<Entry, kNumStates>& entries, Read read) const
    {
        for (size_t state = 0; state < kNumStates; ++state) {
            const auto entry = read(stateElement(element, state));
            if (!entry && state == 0)
                return false;
            entries[state] = entry.value_or(entries[0]);
            entries[state].effect = entry ? RENDER_EFFECT::NONE : automaticEffect(state);
        }
        return true;
    }

    static const TiXmlElement* stateElement(const TiXmlElement& element, size_t state);

private:
    [[nodiscard]] RENDER_EFFECT automaticEffect(size_t state) const;

    BitFlags m_state;
};

/// Draws nothing.
class NoneStyle final : public IGraphicsStyle {
public:
    using IGraphicsStyle::IGraphicsStyle;

    bool copyFrom(const IStyle& other) override { return copyAs(*this, other); }
    void render(Point /*topLeft*/, Size /*size*/, STATE /*state*/) const override {}
};
