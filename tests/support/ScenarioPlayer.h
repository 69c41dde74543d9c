#pragma once

#include "game/scene/SceneIds.h"
#include "support/Abandon.h"
#include "support/Screen.h"

#include <string>
#include <string_view>
#include <vector>

class Scenario;

/// The person in front of the screen. An action first waits until a person could do it, and abandons the test when
/// that does not come about; a question is about this moment. Paths are those of `screen::find`.
class ScenarioPlayer {
public:
    explicit ScenarioPlayer(Scenario& scenario) : m_scenario(scenario) {}

    // Actions

    /// Touches the middle of the first such window that a finger can reach.
    void tap(std::string_view path, Caller caller = Caller::current());
    /// Touches the middle of the window, whatever may lie over it.
    void tap(const IWindow& window);
    /// Touches the label or button with exactly this text.
    void tapText(std::string_view text, Caller caller = Caller::current());
    /// A finger that stays down until `release`.
    void press(std::string_view path, Caller caller = Caller::current());
    void release();
    /// Drags from the middle of the window by so many design pixels.
    void drag(std::string_view path, Point by, double seconds = 0.25, Caller caller = Caller::current());
    /// Taps an edit box, and confirms the input dialog with the text.
    void enterText(std::string_view path, const std::string& text, Caller caller = Caller::current());
    void pressBack();

    // Waiting

    /// For a text in sight that contains `text`.
    void waitToSee(std::string_view text, double seconds = 10, Caller caller = Caller::current());
    IWindow& waitForWindow(std::string_view path, double seconds = 10, Caller caller = Caller::current());
    void waitForScene(SCENE_IDS id, double seconds = 20, Caller caller = Caller::current());
    void waitForNoDialog(double seconds = 5, Caller caller = Caller::current());

    // Questions

    /// Whether a text in sight contains `text`.
    [[nodiscard]] bool sees(std::string_view text) const;
    [[nodiscard]] bool seesWindow(std::string_view path) const { return !screen::find(path).empty(); }
    [[nodiscard]] bool seesDialog() const;
    /// The text of the first such window in sight; the test fails when there is none.
    [[nodiscard]] std::string reads(std::string_view path, Caller caller = Caller::current()) const;
    /// Every text in sight, or those of the windows that `path` names.
    [[nodiscard]] std::vector<std::string> texts(std::string_view path = {}) const;
    /// The windows of this class that are in sight.
    template <class Window>
    [[nodiscard]] std::vector<Window*> windows() const
    {
        std::vector<Window*> found;
        for (IWindow* window : screen::windowsInSight()) {
            if (auto* typed = dynamic_cast<Window*>(window))
                found.push_back(typed);
        }
        return found;
    }
    /// Not one that is stacked over it, such as the shop.
    [[nodiscard]] SCENE_IDS scene() const;
    /// How often the sound of this type, such as "SFX_GO", has been started.
    [[nodiscard]] int timesHeard(std::string_view soundType) const;

private:
    const IWindow& waitToReach(std::string_view path, Caller caller);

    Scenario& m_scenario;
    Point m_finger;
};
