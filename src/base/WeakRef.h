#pragma once

#include <cstddef>
#include <memory>

/// Base of the objects whose death a `WeakRef` notices. Main thread only.
class WeakReferable {
public:
    WeakReferable(const WeakReferable&) = delete;
    WeakReferable& operator=(const WeakReferable&) = delete;

protected:
    WeakReferable() = default;
    ~WeakReferable() { expireWeakRefs(); }

    /// Makes the references read null now. For a destructor that calls out while the object is half gone.
    void expireWeakRefs()
    {
        if (m_alive)
            *m_alive = false;
    }

private:
    template <class>
    friend class WeakRef;

    const std::shared_ptr<bool>& aliveFlag() const
    {
        if (!m_alive)
            m_alive = std::make_shared<bool>(true);
        return m_alive;
    }

    mutable std::shared_ptr<bool> m_alive;
};

/// A pointer that owns nothing and reads null once its object has been destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : m_object(object)
    {
        if (object)
            m_alive = static_cast<const WeakReferable*>(object)->aliveFlag();
    }

    T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = {}; }

    friend bool operator==(const WeakRef& ref, const T* object) { return ref.get() == object; }

private:
    T* m_object = nullptr;
    std::shared_ptr<bool> m_alive;
};
