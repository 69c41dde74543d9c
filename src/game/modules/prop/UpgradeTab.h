#pragma once

#include "engine/Ref.h"
#include "ui/Geometry.h"
#include "ui/action/ActionHandle.h"

#include <string>

class Button;
class IWindow;
class Label;
class MovieClipParticle;
class PanelSpecialAbility;
class PictureCountTip;

/// The windows of one tab of the upgrade screen, and its animated emblem.
class UpgradeTab {
public:
    UpgradeTab(IEventDispatcher* screen, std::string emblemFile, float emblemScale);
    ~UpgradeTab();

    /// The emblem's place in the layout is the middle of its orbit.
    void setEmblemHost(IWindow* host);
    void setEmblemActive(bool active);
    /// Shows or hides the mark and the page.
    void setSelected(bool selected) const;

    Button* button = nullptr;
    Point buttonHome;  ///< Where the layout put the button.
    PictureCountTip* dot = nullptr;
    Label* level = nullptr;
    IWindow* selectionMark = nullptr;
    PanelSpecialAbility* page = nullptr;
    bool used = false;  ///< Its upgrade button has been pressed since the game's last reset.

private:
    std::string m_emblemFile;
    float m_emblemScale;
    IWindow* m_emblemHost = nullptr;
    Point m_emblemHome;
    engine::Ref<MovieClipParticle> m_emblem;
    ActionHandle m_orbit;
};
