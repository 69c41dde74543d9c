#pragma once

#include "ui/Panel.h"

#include <string>

class PieceInfo;
namespace engine {
class ShaderProgram;
}

struct PanelMaskEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(PANEL_MASK_NEXT);
};

/// A full-screen mask that takes every touch but those in its hole, and may darken all that lies outside it.
class PanelMask : public Panel {
public:
    static constexpr std::string_view DEFAULT_PIECE_ID = "bingo_border_mask0";

    bool postAttachedFromXml() override;
    [[nodiscard]] bool isOnMe(Point point) const override;

    /// The centre of the hole, on the screen.
    void setMaskPos(Point center) { m_center = center; }
    void setPieceInfo(std::string_view name) { m_pieceId = name; }
    /// A mask that is not shown still takes touches, but has no next button.
    void setMaskShow(bool shown);

protected:
    explicit PanelMask(std::string_view program) : m_program(program) {}

    [[nodiscard]] virtual bool isInHole(Point fromCenter) const = 0;
    /// `scale` turns design pixels into the device's.
    virtual void setHoleUniforms(engine::ShaderProgram& program, float scale) const = 0;

    void render(Point origin, IStyle::STATE state) override;

private:
    std::string_view m_program;
    std::string m_pieceId{DEFAULT_PIECE_ID};
    IWindow* m_BtnNext = nullptr;
    Point m_center;
    bool m_shown = false;
};
