// The native methods of the Java classes DataLayer and GameSurface. Each converts its arguments and calls the bridge.

#include "android/Bridge.h"
#include "android/jni/Java.h"
#include "android/jni/JavaHost.h"
#include "base/StringUtil.h"

#define DATA_LAYER(method) JNICALL Java_com_vorn_tesku_lottaroo_DataLayer_##method
#define GAME_SURFACE(method) JNICALL Java_com_vorn_tesku_lottaroo_GameSurface_##method

namespace {

/// A null text changes nothing.
void passText(JNIEnv* env, jstring text, void (*receiver)(std::string_view))
{
    if (const auto converted = java::textOf(env, text))
        receiver(*converted);
}

void passFrame(JNIEnv* env, jbyteArray frame, void (*receiver)(std::span<const uint8_t>))
{
    receiver(asBytes(java::bytesOf(env, frame).value_or("")));
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    java::setVirtualMachine(vm);
    lottaroo::attachHost(&JavaHost::getInstance());
    return JNI_VERSION_1_4;
}

JNIEXPORT void DATA_LAYER(sendDataToCpp)(JNIEnv* env, jclass, jbyteArray frame)
{
    passFrame(env, frame, &lottaroo::sendDataToCpp);
}

JNIEXPORT void DATA_LAYER(invokeMsg)(JNIEnv* env, jclass, jbyteArray frame)
{
    passFrame(env, frame, &lottaroo::invokeMsg);
}

JNIEXPORT jstring DATA_LAYER(getParam)(JNIEnv* env, jclass, jint index)
{
    return java::makeString(env, lottaroo::getParam(index));
}

JNIEXPORT void DATA_LAYER(setDeviceId)(JNIEnv* env, jclass, jstring text)
{
    passText(env, text, &lottaroo::setDeviceId);
}

JNIEXPORT void DATA_LAYER(setDeviceModel)(JNIEnv* env, jclass, jstring text)
{
    passText(env, text, &lottaroo::setDeviceModel);
}

JNIEXPORT void DATA_LAYER(setVersionName)(JNIEnv* env, jclass, jstring text)
{
    passText(env, text, &lottaroo::setVersionName);
}

JNIEXPORT void DATA_LAYER(setPackageName)(JNIEnv* env, jclass, jstring text)
{
    passText(env, text, &lottaroo::setPackageName);
}

JNIEXPORT void DATA_LAYER(setIMEI)(JNIEnv* env, jclass, jstring text)
{
    passText(env, text, &lottaroo::setIMEI);
}

JNIEXPORT void DATA_LAYER(setLocalMacAddress)(JNIEnv* env, jclass, jstring text)
{
    passText(env, text, &lottaroo::setLocalMacAddress);
}

JNIEXPORT void DATA_LAYER(setAndroidId)(JNIEnv* env, jclass, jstring text)
{
    passText(env, text, &lottaroo::setAndroidId);
}

JNIEXPORT void DATA_LAYER(setCUPType)(JNIEnv* env, jclass, jstring text)
{
    passText(env, text, &lottaroo::setCUPType);
}

JNIEXPORT void DATA_LAYER(setDumpFilePath)(JNIEnv* env, jclass, jstring text)
{
    passText(env, text, &lottaroo::setDumpFilePath);
}

JNIEXPORT void DATA_LAYER(setAccounts)(JNIEnv* env, jclass, jstring text)
{
    passText(env, text, &lottaroo::setAccounts);
}

JNIEXPORT void GAME_SURFACE(setDirectories)(JNIEnv* env, jclass, jstring assets, jstring externalFiles,
                                            jstring settings)
{
    const auto path = [env](jstring text) { return java::textOf(env, text).value_or(""); };
    JavaHost::getInstance().setDirectories({path(assets), path(externalFiles), path(settings)});
}

/// Gives null, or what is wrong with the file.
JNIEXPORT jstring GAME_SURFACE(loadDeployment)(JNIEnv* env, jclass, jstring path)
{
    std::string error;
    return lottaroo::loadDeployment(java::textOf(env, path).value_or(""), error) ? nullptr
                                                                                 : java::makeString(env, error);
}

JNIEXPORT jboolean GAME_SURFACE(init)(JNIEnv*, jclass, jint width, jint height)
{
    return lottaroo::init(width, height);
}

JNIEXPORT void GAME_SURFACE(render)(JNIEnv*, jclass)
{
    lottaroo::render();
}

JNIEXPORT void GAME_SURFACE(pause)(JNIEnv*, jclass)
{
    lottaroo::pause();
}

JNIEXPORT void GAME_SURFACE(resume)(JNIEnv*, jclass)
{
    lottaroo::resume();
}

JNIEXPORT void GAME_SURFACE(shutDown)(JNIEnv*, jclass)
{
    lottaroo::shutDown();
}

JNIEXPORT void GAME_SURFACE(deleteBackward)(JNIEnv*, jclass)
{
    lottaroo::deleteBackward();
}

JNIEXPORT void GAME_SURFACE(keyboardWillHide)(JNIEnv*, jclass)
{
    lottaroo::keyboardWillHide();
}

JNIEXPORT void GAME_SURFACE(keyboardWillShow)(JNIEnv*, jclass, jfloat height)
{
    lottaroo::keyboardWillShow(height);
}

JNIEXPORT void GAME_SURFACE(touch)(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y)
{
    lottaroo::touch(static_cast<lottaroo::TouchPhase>(phase), finger, x, y);
}

JNIEXPORT void GAME_SURFACE(pressKey)(JNIEnv*, jclass, jint key)
{
    lottaroo::pressKey(static_cast<lottaroo::Key>(key));
}

JNIEXPORT void GAME_SURFACE(insertText)(JNIEnv* env, jclass, jstring text)
{
    passText(env, text, &lottaroo::insertText);
}

JNIEXPORT void GAME_SURFACE(finishInputDialog)(JNIEnv* env, jclass, jstring text)
{
    JavaHost::getInstance().finishInputDialog(java::textOf(env, text));
}

}  // extern "C"
