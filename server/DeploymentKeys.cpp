/*
 * Makes the random keys for a new deployment.
 */
#include "server/DeploymentKeys.h"

#include "base/Base64.h"
#include "server/Secrets.h"

namespace server {

DeploymentKeys DeploymentKeys::generate()
{
    constexpr size_t kSigningKeyDigits = 32;
    constexpr size_t kStoreSecretDigits = 19;
    constexpr size_t kStoreKeyBytes = 294;
    // `randomText` gives two digits per byte, so 19 bytes make 38 digits, cut back to 19.
    const auto digits = [](size_t count) { return secrets::randomText(count).substr(0, count); };
    return {digits(kSigningKeyDigits), digits(kStoreSecretDigits), base64_encode(digits(kStoreKeyBytes))};
}

}  // namespace server
