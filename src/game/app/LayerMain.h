#pragma once

#include "engine/Layer.h"

/// The only layer of the engine's only scene. It runs the game's frame, draws the UI, hands it all input, and lifts
/// the scene when the soft keyboard would cover the focused window.
class LayerMain final : public engine::Layer {
public:
    LayerMain() { setUpdating(true); }

    void update(float dt) override;
    void draw() override;

    bool onTouchBegan(engine::Vec2 point) override;
    void onTouchMoved(engine::Vec2 point) override;
    void onTouchEnded(engine::Vec2 point) override;
    void onTouchCancelled(engine::Vec2 point) override;
    void onKeyPressed(engine::Key key) override;

    bool acceptsTextInput() const override { return true; }
    void onTextInserted(std::string_view text) override;
    void onBackspace() override;
    void onKeyboardShowing(const engine::Rect& area) override;
    void onKeyboardHiding() override;

private:
    /// Takes as long as the last lift did, whichever way it goes.
    void moveSceneTo(float y) const;

    float m_keyboardLift = 0;  ///< Device units.
};
