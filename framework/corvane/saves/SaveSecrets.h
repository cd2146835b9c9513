#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace corvane::saves {

/// The build's save packing secrets, embedded from BOWHOLD_SAVE_SECRETS_FILE at configure time.
/// Never log or print them.
class SaveSecrets {
public:
    static constexpr size_t PasswordSize = 32;
    static constexpr size_t SaltSize = 8;

    static std::span<const uint8_t, PasswordSize> Password();
    static std::span<const uint8_t, SaltSize> Salt();
};

}  // namespace corvane::saves
