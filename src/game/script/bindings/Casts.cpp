/*
 * Tells whether an object is of a class that a script names with a string. Two tables pair each
 * class name with a `dynamic_cast` test, one for dispatchers and one for events, and the
 * argument's base class picks the `isInstance` that scans the right one. `cast` in Runtime.cpp
 * turns to them when tolua++'s own type check does not fit.
 */
#include "game/script/bindings/Casts.h"

#include "game/script/bindings/ActionAdapters.h"
#include "game/script/bindings/GameAdapters.h"
#include "game/script/bindings/WindowAdapters.h"

#include <algorithm>

namespace script {
namespace {

template <class Base>
struct BoundClass {
    std::string_view name;
    bool (*holds)(const Base&);
};

template <class Class, class Base>
bool holds(const Base& object)
{
    // True for a derived class too: an `ActionLoop` passes as `ActionLoop` and as `IAction`.
    return dynamic_cast<const Class*>(&object) != nullptr;
}

// The name is the class's C++ spelling, so renaming a class here changes what scripts must write.
// `Base` is deduced from the type of the `holds` field.
#define BOUND(Class) {#Class, &holds<Class>}

// clang-format off
constexpr BoundClass<IEventDispatcher> kDispatchers[] = {
    BOUND(IWindow), BOUND(IScreen), BOUND(Panel), BOUND(Label), BOUND(Picture), BOUND(Button), BOUND(TabButton),
    BOUND(ToggleButton), BOUND(EditBox), BOUND(ProgressBarH), BOUND(TabBar), BOUND(UiSystem),
    BOUND(IAction), BOUND(ActionAlphaTo), BOUND(ActionBeizer), BOUND(ActionDelay), BOUND(ActionMoveBy),
    BOUND(ActionMoveTo), BOUND(ActionRotateBy), BOUND(ActionRotateTo), BOUND(ActionScaleBy), BOUND(ActionScaleTo),
    BOUND(ActionCallback), BOUND(ActionLerp), BOUND(ActionTintTo), BOUND(ActionLoop), BOUND(ActionCombine),
    BOUND(ActionSequeue), BOUND(ActionMgr),
    BOUND(MsgBoxBase), BOUND(MsgBoxBonusGameStart), BOUND(MsgBoxBonusGameAward), BOUND(PanelMiniGame),
    BOUND(PanelRoller), BOUND(RollIcon), BOUND(PanelLines), BOUND(PanelBg), BOUND(PanelFrontBg), BOUND(ClipPanel),
    BOUND(IMsgHandler), BOUND(HandlerMiniGame), BOUND(HandlerTheme), BOUND(HandlerRole), BOUND(SoundMgr),
};

constexpr BoundClass<IEvent> kEvents[] = {
    BOUND(ButtonEvent), BOUND(TouchEvent), BOUND(ActionEvent), BOUND(HandlerMiniGameEvent), BOUND(PanelRollerEvent),
};
// clang-format on

#undef BOUND

}  // namespace

bool isInstance(const IEventDispatcher& object, std::string_view type)
{
    // The name is compared first, so the cast runs only for the entry of that name. A name that is
    // not in the table gives false.
    return std::ranges::any_of(kDispatchers,
                               [&](const auto& bound) { return bound.name == type && bound.holds(object); });
}

bool isInstance(const IEvent& event, std::string_view type)
{
    return std::ranges::any_of(kEvents, [&](const auto& bound) { return bound.name == type && bound.holds(event); });
}

}  // namespace script
