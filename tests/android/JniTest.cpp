#include "android/jni/Java.h"
#include "base/StringUtil.h"
#include "support/Command.h"
#include "support/DeploymentFile.h"
#include "support/FreshProcess.h"
#include "support/GlContext.h"
#include "support/Paths.h"
#include "support/RecordingHost.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <thread>

namespace {

const std::string kJdk = "/usr/lib/jvm/default-java";

std::string libraryPath()
{
    return buildDirectory() / "bin/liblottaroo.so";
}

/// Runs the activity of java/ in a real virtual machine. The machine is made in this process, which has a GL context
/// to lend it and the sanitizers' runtime that the library may need.
bool runActivity(const std::filesystem::path& data)
{
    std::vector<std::string> settings = {
        "-Xcheck:jni",
        "-Xint",
        "-XX:+UseSerialGC",
        "-XX:-UsePerfData",
        "-Djava.class.path=" + data.string(),
        "-Dlibrary=" + libraryPath(),
        "-Ddata=" + data.string(),
        "-Dassets=" + (contentDirectory() / "assets").string(),
    };
    std::vector<JavaVMOption> options;
    for (std::string& setting : settings)
        options.push_back({setting.data(), nullptr});
    JavaVMInitArgs arguments = {JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    void* runtime = dlopen((kJdk + "/lib/server/libjvm.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(runtime, "JNI_CreateJavaVM"));
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (!create || create(&vm, &env, &arguments) != JNI_OK)
        return false;

    const GlContext context;
    java::setVirtualMachine(vm);
    return java::StaticMethod("com/vorn/tesku/lottaroo/Lottaroo", "run", "()I").callForInt() == 1;
}

}  // namespace

TEST(Jni, TheGameRunsInARealVirtualMachine)
{
    const RecordingHost files;
    writeDeploymentFile(files.dataDirectory());
    const auto compiled = runCommand(
        strformat("cd '%s/tests/android/java' && %s/bin/javac -encoding UTF-8 -d '%s' $(find . -name '*.java')",
                  sourceDirectory().string(), kJdk, files.dataDirectory().string()));
    ASSERT_EQ(compiled.status, 0) << compiled.output;

    // In a child that ends at once: a virtual machine cannot be unloaded, and would be reported as leaked.
    inAFreshProcess([&] { std::thread([&] { EXPECT_TRUE(runActivity(files.dataDirectory())); }).join(); },
                    testing::HasSubstr("3/lottaroo: create scene"));
}

TEST(Jni, TheLibraryExportsNothingOfTheGame)
{
    const auto symbols = runCommand(strformat("nm -DC --defined-only --format=just-symbols '%s'", libraryPath()));
    EXPECT_THAT(
        StringUtil::splitString(symbols.output, "\n"),
        AllOf(testing::IsSupersetOf({"dumpSvnVersion", "lottaroo::render()"}),
              Each(testing::MatchesRegex("JNI_OnLoad|dumpSvnVersion|Java_com_vorn_tesku_lottaroo_.*|lottaroo::.*"))));
}
