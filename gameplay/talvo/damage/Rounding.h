#pragma once

#include <cstdint>

namespace talvo::damage {

/// `value` rounded up to an integer, saturated to the int32 range; NaN gives 0. Health and
/// damage come from float arithmetic on edited data, so an out-of-range result must not be
/// converted unchecked.
int32_t CeilToInt(float value);

}  // namespace talvo::damage
