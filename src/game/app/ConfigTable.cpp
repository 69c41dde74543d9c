#include "game/app/Tables.h"

namespace tables {

void loadBaseConfigs() {}

}  // namespace tables
