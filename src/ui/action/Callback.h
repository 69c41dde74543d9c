#pragma once

#include "base/IEventDispatcher.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

/// The object on whose behalf an animation runs. Having none is not the same as having lost it.
class Owner {
public:
    Owner() = default;
    explicit Owner(IEventDispatcher* object) : m_object(object), m_given(object != nullptr) {}

    IEventDispatcher* get() const { return m_object.get(); }
    bool isGone() const { return m_given && !get(); }

private:
    WeakRef<IEventDispatcher> m_object;
    bool m_given = false;
};

template <class Signature>
class Callback;

/// A lambda, or a member function of an Owner; either may leave the arguments out.
template <class Result, class... Args>
class Callback<Result(Args...)> {
    using Call = std::function<Result(IEventDispatcher*, Args...)>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Class, class Member>
    Callback(Member Class::* member)
        : m_call(std::make_shared<Call>([member](IEventDispatcher* owner, Args... args) {
              // The cast fails once the owner's own destructor has run, while its bases are still being destroyed.
              auto* object = dynamic_cast<Class*>(owner);
              if (!object)
                  return Result();
              if constexpr (std::is_invocable_v<Member Class::*, Class*, Args...>)
                  return static_cast<Result>((object->*member)(args...));
              else
                  return static_cast<Result>((object->*member)());
          }))
    {}

    template <class Function>
        requires(!std::is_member_pointer_v<Function> &&
                 (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>))
    Callback(Function function)
        : m_call(std::make_shared<Call>(
              [function = std::move(function)](IEventDispatcher*, [[maybe_unused]] Args... args) mutable {
                  if constexpr (std::is_invocable_v<Function&, Args...>)
                      return static_cast<Result>(function(args...));
                  else
                      return static_cast<Result>(function());
              }))
    {}

    bool isCallableFor(const Owner& owner) const { return m_call && !owner.isGone(); }

    /// Gives Result() when there is nothing to call. The function may destroy or replace this object.
    Result operator()(const Owner& owner, Args... args) const
    {
        if (!isCallableFor(owner))
            return Result();
        const auto pinned = m_call;
        return (*pinned)(owner.get(), args...);
    }

private:
    std::shared_ptr<Call> m_call;
};
