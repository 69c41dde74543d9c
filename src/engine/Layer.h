#pragma once

#include "engine/InputDispatcher.h"
#include "engine/Node.h"

namespace engine {

/// A node that receives input while it runs.
class Layer : public Node, public InputListener {
public:
    ~Layer() override { InputDispatcher::getInstance().removeListener(*this); }

protected:
    void onEnter() override { InputDispatcher::getInstance().addListener(*this); }
    void onExit() override { InputDispatcher::getInstance().removeListener(*this); }
};

}  // namespace engine
