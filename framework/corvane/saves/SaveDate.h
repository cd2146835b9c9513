#pragma once

#include <string_view>

#include "framework/corvane/saves/SaveComponent.h"
#include "framework/corvane/saves/SaveIo.h"

namespace corvane::saves {

/// {"$date": <milliseconds since the Unix epoch>}; sub-millisecond parts are dropped.
SaveJson DateToJson(DateTime time);
/// Reads {"$date": ms}, {"$date": "<ISO-8601>"} or an ISO-8601 text
/// ("2024-05-01T10:20:30.123Z", offsets "+02:00" and no zone, read as UTC). Throws `SaveError`.
DateTime DateFromJson(const SaveJson& json);
/// Throws `SaveError` when `text` is not an ISO-8601 date-time.
DateTime ParseIsoDate(std::string_view text);

}  // namespace corvane::saves
