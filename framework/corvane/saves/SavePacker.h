#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/corvane/saves/SaveError.h"
#include "framework/corvane/saves/SaveIo.h"

namespace corvane::saves {

/// Save bytes that are neither an encrypted save nor a JSON text. The message never holds
/// the packing password, salt or key.
class SaveUnpackError : public SaveError {
public:
    using SaveError::SaveError;
};

/// Save document <-> file bytes: 16 bytes of random initialisation vector, then the
/// AES-128-CBC (PKCS#7 padding) ciphertext of the document's BSON. The key is PBKDF2-HMAC-SHA1
/// of the password and salt, 1000 iterations, 16 bytes, derived once at construction. Holds no
/// state that changes after construction: safe to use from several threads at once.
class SavePacker : public ISavePacker {
public:
    static constexpr size_t PasswordSize = 32;
    static constexpr size_t SaltSize = 8;
    static constexpr size_t KeySize = 16;
    static constexpr size_t IvSize = 16;
    static constexpr int Iterations = 1000;

    /// Uses the build's secrets (`SaveSecrets`).
    SavePacker();
    SavePacker(std::span<const uint8_t, PasswordSize> password,
               std::span<const uint8_t, SaltSize> salt);
    ~SavePacker() override;
    SavePacker(const SavePacker&) = delete;
    SavePacker& operator=(const SavePacker&) = delete;

    /// Throws `BsonError` when the document cannot be stored.
    Bytes Pack(const SaveJson& json) override;
    /// When the bytes do not decrypt to a document, logs the warning "Can not decrypt save.
    /// May be, raw data is a text string" and reads them as UTF-16LE JSON text (an object);
    /// throws `SaveUnpackError` when that fails too.
    SaveJson Unpack(const Bytes& raw) override;
    /// As `Unpack`, without the warning (for callers that report the outcome themselves).
    SaveJson UnpackQuietly(const Bytes& raw) const;
    bool CanUnpack(const Bytes& raw) override;

private:
    SaveJson Read(const Bytes& raw, bool warn) const;

    std::array<uint8_t, KeySize> key_{};
};

}  // namespace corvane::saves
