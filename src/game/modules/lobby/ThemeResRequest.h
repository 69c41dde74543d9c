#pragma once

#include "base/IEventDispatcher.h"

#include <functional>

class MsgBoxEvent;
class ThemeResMgrEvent;

/// Gets a theme's packages ready before its room or slot machine is entered, and tells the player when it cannot.
class ThemeResRequest : public IEventDispatcher {
public:
    /// `onReady` may run before this returns. It never does when the packages have yet to be downloaded in the
    /// background, when another theme is being fetched, or when the player gives up after a failure.
    void start(int32_t themeResId, bool useLoadingScene, std::function<void()> onReady);

private:
    void startLoadingThemeRes(int32_t themeResId);
    void onSuccess();
    void onFailed(const ThemeResMgrEvent& event);
    void onErrorAnswered(const MsgBoxEvent& event);

    std::function<void()> m_onReady;
    bool m_useLoadingScene = false;
};
