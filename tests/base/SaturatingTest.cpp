#include "base/Saturating.h"

#include <cstdint>

// An overflow in a constant expression does not compile, so these need no test to run in.
namespace saturating {

static_assert(add(2, -5) == -3 && add(INT32_MAX, 1) == INT32_MAX && add(INT32_MIN, -1) == INT32_MIN);
static_assert(subtract(2, 5) == -3 && subtract(0, INT32_MIN) == INT32_MAX && subtract(INT32_MIN, 1) == INT32_MIN);
static_assert(multiply(-2, 5) == -10 && multiply(INT32_MIN, -1) == INT32_MAX && multiply(INT64_MAX, -2) == INT64_MIN);

static_assert(cast<int32_t>(-2.9) == -2 && cast<int64_t>(-7) == -7);
static_assert(cast<int32_t>(2147483648.0f) == INT32_MAX && cast<int32_t>(INT64_MIN) == INT32_MIN);
static_assert(cast<int32_t>(std::numeric_limits<float>::quiet_NaN()) == 0);

}  // namespace saturating
