/*
 * Fills the base address into a fixed JSON text and writes it as `deployment.json` in the given
 * directory.
 */
#include "support/DeploymentFile.h"

#include "base/AtomicFile.h"
#include "base/StringBuilder.h"

#include <gtest/gtest.h>

std::filesystem::path writeDeploymentFile(const std::filesystem::path& directory, const std::string& base)
{
    // #0 is the slot for `base`: with base B, the privacy entry becomes B/privacy and a service
    // entry just B.
    constexpr const char* kDeployment = R"({
        "GAME_ID": "1000000001", "PUBLIC_KEY": "0123456789abcdef0123456789abcdef",
        "ANDROID_ENCRYPTED_SECRET_KEY": "k", "ANDROID_ENCRYPTED_PAYMENT_KEY": "AAAA", "SERVICE_EMAIL_URL": "a@b.c",
        "PRIVACY_POLICY_URL": "#0/privacy", "TERMS_OF_SERVICE_URL": "#0/terms",
        "services": {"config": "#0", "resources": "#0", "account": "#0", "promotion": "#0", "news": "#0",
                     "payment": "#0", "support": "#0", "tracking": "#0", "crash": "#0"}})";
    const std::filesystem::path path = directory / "deployment.json";
    // EXPECT does not stop the test, so the path is returned even after a failed write.
    EXPECT_TRUE(AtomicFile::write(path, StringBuilder(kDeployment).add(base).build()));
    return path;
}
