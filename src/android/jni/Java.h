#pragma once

#include <jni.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// Conversions to and from Java, and calls of its static methods.
namespace java {

void setVirtualMachine(JavaVM* vm);

// Texts travel as UTF-16, since JNI's "UTF" is not UTF-8 beyond the basic plane. Null gives nothing.

std::optional<std::string> textOf(JNIEnv* env, jstring text);
jstring makeString(JNIEnv* env, std::string_view text);
std::optional<std::string> bytesOf(JNIEnv* env, jbyteArray array);

/// A static method, looked up for one call. When the class or the method is missing, or the thread is not Java's, a
/// call does nothing and gives zero; so does a call that throws. Every local reference goes with this object.
class StaticMethod {
public:
    StaticMethod(const char* className, const char* name, const char* signature);
    ~StaticMethod();
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    void call(const auto&... args) const
    {
        if (const auto values = prepare(args...))
            m_env->CallStaticVoidMethodA(m_class, m_method, values->data());
        clearException();
    }

    int32_t callForInt(const auto&... args) const
    {
        const auto values = prepare(args...);
        const jint result = values ? m_env->CallStaticIntMethodA(m_class, m_method, values->data()) : 0;
        return clearException() ? 0 : result;
    }

    std::optional<std::string> callForBytes(const auto&... args) const
    {
        const auto values = prepare(args...);
        jobject result = values ? m_env->CallStaticObjectMethodA(m_class, m_method, values->data()) : nullptr;
        return clearException() ? std::nullopt : bytesOf(m_env, static_cast<jbyteArray>(result));
    }

private:
    template <class... Args>
    std::optional<std::array<jvalue, sizeof...(Args)>> prepare(const Args&... args) const
    {
        if (!m_method)
            return std::nullopt;
        const std::array<jvalue, sizeof...(Args)> values = {valueOf(args)...};
        return clearException() ? std::nullopt : std::optional(values);
    }

    jvalue valueOf(bool flag) const { return {.z = flag}; }
    jvalue valueOf(int32_t number) const { return {.i = number}; }
    jvalue valueOf(uint32_t id) const { return {.i = static_cast<jint>(id)}; }
    jvalue valueOf(int64_t number) const { return {.j = number}; }
    jvalue valueOf(float number) const { return {.f = number}; }
    jvalue valueOf(const std::string& text) const { return {.l = makeString(m_env, text)}; }
    jvalue valueOf(std::span<const uint8_t> bytes) const;

    /// True when one was pending.
    bool clearException() const;

    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
};

}  // namespace java
