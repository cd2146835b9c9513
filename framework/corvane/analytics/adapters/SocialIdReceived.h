#pragma once

#include <string>

namespace corvane::analytics::adapters {

/// The social service's id of the signed-in user, for game code that wants it.
struct SocialIdReceived {
    std::string userId;
};

}  // namespace corvane::analytics::adapters
