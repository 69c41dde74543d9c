#pragma once

/// Gives a dialog or panel its one instance, which lives from the game's start to its exit:
///
///     class DialogRule : public DialogBase, public SharedWindow<DialogRule>
///
/// A window that reads its layout at the start, and not when it is first shown, does so in a public `bool onCreated()`.
template <class Window>
class SharedWindow {
public:
    /// False when the window's `onCreated` fails.
    static bool initialize()
    {
        terminate();
        s_instance = new Window;
        if constexpr (requires { s_instance->onCreated(); })
            return s_instance->onCreated();
        else
            return true;
    }

    static void terminate()
    {
        delete s_instance;
        s_instance = nullptr;
    }

    /// Only between `initialize` and `terminate`.
    static Window& getInstance() { return *s_instance; }
    static bool hasInstance() { return s_instance != nullptr; }

private:
    // A plain pointer: at the end of the process the services that a window's destructor calls may be gone already.
    static inline Window* s_instance = nullptr;
};
