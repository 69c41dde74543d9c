#pragma once

#include "ui/Geometry.h"
#include "ui/resources/IStyle.h"

class IWindow;

/// One character or picture of a rich label.
class IGraphElement {
public:
    virtual ~IGraphElement() = default;

    /// From the label's top left.
    [[nodiscard]] Point getPosition() const { return m_position; }
    void setPosition(Point position) { m_position = position; }
    /// The room that it takes in its line.
    [[nodiscard]] Size getSize() const { return m_size; }

    [[nodiscard]] virtual bool isLineBreak() const { return false; }
    /// Whether a touch at this point of the label clicks the element.
    [[nodiscard]] virtual bool isOnMe(Point /*point*/) const { return false; }

    /// The label has given every element its place.
    virtual void onLaidOut(IWindow& /*label*/) {}
    virtual void render(Point /*origin*/, IStyle::STATE /*state*/) const {}

protected:
    Point m_position;
    Size m_size;
};
