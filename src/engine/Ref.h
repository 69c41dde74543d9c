#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

/// Base of the objects that are shared through Ref. Counting is for the main thread only.
///
/// An object is born with one reference, which makeRef() or Ref::adopt() takes over. So a constructor may hand `this`
/// to a Ref, and an object on the stack is never deleted by one.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    uint32_t referenceCount() const { return m_references; }

protected:
    RefCounted() = default;

    /// Called as the last reference is about to go, while the object is still whole and can be held by others.
    virtual void onLastReference() {}

private:
    template <class T>
    friend class Ref;

    void addReference() { ++m_references; }
    void dropReference()
    {
        if (m_references == 1)
            onLastReference();
        // The count stays at 1 during the destructor, which may therefore call members that guard `this`.
        if (m_references == 1)
            delete this;
        else
            --m_references;
    }

    uint32_t m_references = 1;
};

/// Keeps a RefCounted object alive. It converts from a raw pointer, so `const Ref self(this)` guards a member function
/// that may drop the object's last outside reference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object)
    {
        if (m_object)
            counted().addReference();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get())
    {}
    ~Ref()
    {
        if (m_object)
            counted().dropReference();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    /// Takes over an object fresh from `new`, for classes whose constructor makeRef() cannot reach.
    [[nodiscard]] static Ref adopt(T* fresh)
    {
        Ref ref;
        ref.m_object = fresh;
        return ref;
    }

    T* get() const { return m_object; }
    T& operator*() const { return *m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    void reset() { *this = nullptr; }

    friend bool operator==(const Ref& ref, const T* object) { return ref.m_object == object; }
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return m_object == other.get();
    }

private:
    RefCounted& counted() const { return const_cast<std::remove_const_t<T>&>(*m_object); }

    T* m_object = nullptr;
};

template <class T, class... Args>
[[nodiscard]] Ref<T> makeRef(Args&&... args)
{
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

}  // namespace engine
