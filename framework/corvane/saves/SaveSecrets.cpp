/*
 * Decodes two hex compile definitions into fixed-size byte arrays during compilation and hands
 * them out as spans. The arrays have static storage, so the spans stay valid for the life of the
 * program.
 */
#include "framework/corvane/saves/SaveSecrets.h"

#include <array>
#include <string_view>

#if !defined(BOWHOLD_SAVE_PASSWORD_HEX) || !defined(BOWHOLD_SAVE_SALT_HEX)
#error "The save secrets are compile definitions of this file (cmake/SaveSecrets.cmake)"
#endif

namespace corvane::saves {
namespace {

constexpr uint8_t HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<uint8_t>(c - 'A' + 10);
    throw "not a hex digit";  // a compile error in constant evaluation
}

// Two digits give one byte, high half first: "1f" becomes 1 << 4 | 15 = 31. The results initialise
// constexpr variables, so a bad digit or a length other than 2 * N stops the build.
template <size_t N>
constexpr std::array<uint8_t, N> FromHex(std::string_view hex) {
    if (hex.size() != 2 * N)
        throw "wrong number of hex digits";
    std::array<uint8_t, N> bytes{};
    for (size_t i = 0; i < N; ++i)
        bytes[i] = static_cast<uint8_t>(HexDigit(hex[2 * i]) << 4 | HexDigit(hex[2 * i + 1]));
    return bytes;
}

constexpr auto kPassword = FromHex<SaveSecrets::PasswordSize>(BOWHOLD_SAVE_PASSWORD_HEX);
constexpr auto kSalt = FromHex<SaveSecrets::SaltSize>(BOWHOLD_SAVE_SALT_HEX);

}  // namespace

std::span<const uint8_t, SaveSecrets::PasswordSize> SaveSecrets::Password() {
    return kPassword;
}

std::span<const uint8_t, SaveSecrets::SaltSize> SaveSecrets::Salt() {
    return kSalt;
}

}  // namespace corvane::saves
