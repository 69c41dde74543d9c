#pragma once

namespace desktop {

inline constexpr const char* kVersionName = "1.0.0";

}  // namespace desktop
