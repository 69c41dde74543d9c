#include "android/jni/Java.h"

#include "base/StringUtil.h"

namespace java {
namespace {

constexpr jint kLocalReferences = 8;

JavaVM* virtualMachine = nullptr;

JNIEnv* currentEnv()
{
    void* env = nullptr;
    if (!virtualMachine || virtualMachine->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(env);
}

}  // namespace

void setVirtualMachine(JavaVM* vm)
{
    virtualMachine = vm;
}

std::optional<std::string> textOf(JNIEnv* env, jstring text)
{
    if (!text)
        return std::nullopt;
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return StringUtil::utf16to8(units);
}

jstring makeString(JNIEnv* env, std::string_view text)
{
    const std::u16string units = StringUtil::utf8to16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::optional<std::string> bytesOf(JNIEnv* env, jbyteArray array)
{
    if (!array)
        return std::nullopt;
    const jsize length = env->GetArrayLength(array);
    std::string bytes(static_cast<size_t>(length), '\0');
    env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

StaticMethod::StaticMethod(const char* className, const char* name, const char* signature) : m_env(currentEnv())
{
    if (m_env && m_env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        clearException();
        m_env = nullptr;
    }
    m_class = m_env ? m_env->FindClass(className) : nullptr;
    m_method = m_class ? m_env->GetStaticMethodID(m_class, name, signature) : nullptr;
    clearException();
}

StaticMethod::~StaticMethod()
{
    if (m_env)
        m_env->PopLocalFrame(nullptr);
}

jvalue StaticMethod::valueOf(std::span<const uint8_t> bytes) const
{
    const auto length = static_cast<jsize>(bytes.size());
    jbyteArray array = m_env->NewByteArray(length);
    if (array)
        m_env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    return {.l = array};
}

bool StaticMethod::clearException() const
{
    if (!m_env || !m_env->ExceptionCheck())
        return false;
    m_env->ExceptionClear();
    return true;
}

}  // namespace java
