#pragma once

#include <string_view>

#include "framework/corvane/saves/SaveComponent.h"
#include "framework/corvane/saves/SaveError.h"
#include "framework/corvane/saves/SaveIo.h"

namespace corvane::saves {

/// A well-formed date-time outside the range a save date may take: within 2^62 ns of the Unix
/// epoch (late 1823 to early 2116), so that any two save dates, or a save date and the clock,
/// differ by a representable `TimeSpan`.
class SaveDateRangeError : public SaveError {
public:
    using SaveError::SaveError;
};

/// {"$date": <milliseconds since the Unix epoch>}; sub-millisecond parts are dropped.
SaveJson DateToJson(DateTime time);
/// Reads {"$date": ms}, {"$date": "<ISO-8601>"} or an ISO-8601 text
/// ("2024-05-01T10:20:30.123Z", offsets "+02:00" and no zone, read as UTC). Throws `SaveError`,
/// `SaveDateRangeError` for a date outside the save date range.
DateTime DateFromJson(const SaveJson& json);
/// Throws `SaveError` when `text` is not an ISO-8601 date-time, `SaveDateRangeError` when it
/// lies outside the save date range.
DateTime ParseIsoDate(std::string_view text);

}  // namespace corvane::saves
