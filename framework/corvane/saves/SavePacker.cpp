/*
 * Turns a save document into encrypted bytes and back. Pack encodes the document as BSON and
 * encrypts it behind a fresh initialisation vector. Unpack, UnpackQuietly and CanUnpack all go
 * through Read, which tries decryption first and falls back to UTF-16 JSON text. The key is
 * derived once in the constructor, and later calls only read it until the destructor wipes it.
 */
#include "framework/corvane/saves/SavePacker.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/corvane/saves/Bson.h"
#include "framework/corvane/saves/SaveSecrets.h"
#include "framework/corvane/saves/SaveText.h"

namespace corvane::saves {
namespace {

constexpr size_t kBlockSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        throw std::runtime_error("Cannot create an AES cipher context");
    return context;
}

Bytes Decrypt(const Bytes& raw, const uint8_t* key) {
    // Padding adds at least one byte, so even an empty plaintext fills a block and 32 bytes is the
    // least that can be valid. A 40-byte input fails the second test, as 40 - 16 = 24 is not a
    // multiple of 16. The upper bound keeps the cast to int below from overflowing.
    if (raw.size() < SavePacker::IvSize + kBlockSize ||
        (raw.size() - SavePacker::IvSize) % kBlockSize != 0 ||
        raw.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw SaveUnpackError("not an initialisation vector and whole cipher blocks");
    CipherContext context = NewContext();
    const uint8_t* iv = raw.data();
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key, iv) != 1)
        throw SaveUnpackError("cannot start AES decryption");
    Bytes plain(raw.size() - SavePacker::IvSize);
    int written = 0;
    int last = 0;
    // The update call holds back the last block, and the final call checks and strips its padding,
    // writing right after the first `written` bytes. A wrong key can pass the padding check by
    // chance, so the BSON decoder still has to judge the result.
    if (EVP_DecryptUpdate(context.get(), plain.data(), &written, iv + SavePacker::IvSize,
                          static_cast<int>(plain.size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), plain.data() + written, &last) != 1)
        throw SaveUnpackError("bad padding (another key or damaged data)");
    plain.resize(static_cast<size_t>(written + last));
    return plain;
}

// Expects a code point up to 0x10FFFF that is no surrogate, which the caller ensures. The lead
// byte carries the top bits and each following byte six more: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

/// UTF-16 little-endian (an optional byte-order mark first) to UTF-8.
std::string Utf16LeToUtf8(const Bytes& raw) {
    if (raw.size() % 2 != 0)
        throw SaveUnpackError("an odd number of bytes for UTF-16 text");
    std::string out;
    out.reserve(raw.size() / 2);
    size_t i = 0;
    auto unit = [&raw](size_t at) { return static_cast<uint32_t>(raw[at] | raw[at + 1] << 8); };
    if (raw.size() >= 2 && unit(0) == 0xFEFF)
        i = 2;
    for (; i < raw.size(); i += 2) {
        uint32_t code = unit(i);
        if (code >= 0xDC00 && code <= 0xDFFF)
            throw SaveUnpackError("an unpaired UTF-16 surrogate");
        if (code >= 0xD800 && code <= 0xDBFF) {
            // A high surrogate at the very end has no partner to read; the 0 used instead fails
            // the range check below, so the text is rejected without reading past the buffer.
            uint32_t low = i + 3 < raw.size() ? unit(i + 2) : 0;
            if (low < 0xDC00 || low > 0xDFFF)
                throw SaveUnpackError("an unpaired UTF-16 surrogate");
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The extra step of two then skips the low half, which the loop would
            // otherwise reject as unpaired.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        AppendUtf8(out, code);
    }
    return out;
}

}  // namespace

// Default for packers without a quiet path: any exception counts as unreadable, and whatever
// Unpack logs is still logged. A packer whose Unpack logs has to override this, as SavePacker
// does.
bool ISavePacker::CanUnpack(const Bytes& raw) {
    try {
        Unpack(raw);
        return true;
    } catch (...) {
        return false;
    }
}

SavePacker::SavePacker() : SavePacker(SaveSecrets::Password(), SaveSecrets::Salt()) {}

SavePacker::SavePacker(std::span<const uint8_t, PasswordSize> password,
                       std::span<const uint8_t, SaltSize> salt) {
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()),
                          static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), Iterations, EVP_sha1(),
                          static_cast<int>(key_.size()), key_.data()) != 1)
        throw std::runtime_error("Cannot derive the save packing key");
}

SavePacker::~SavePacker() {
    // Unlike a plain memset just before destruction, this call is not optimised away.
    OPENSSL_cleanse(key_.data(), key_.size());
}

Bytes SavePacker::Pack(const SaveJson& json) {
    Bytes plain = Bson::Encode(json);
    // Padding adds 1 to 16 bytes, so one spare block is always enough. For 20 bytes of BSON the
    // buffer is 52 bytes, the ciphertext takes 32, and the resize below trims the result to 48.
    Bytes out(IvSize + plain.size() + kBlockSize);
    if (RAND_bytes(out.data(), static_cast<int>(IvSize)) != 1)
        throw std::runtime_error("Cannot make a random initialisation vector");
    CipherContext context = NewContext();
    int written = 0;
    int last = 0;
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key_.data(), out.data()) !=
            1 ||
        EVP_EncryptUpdate(context.get(), out.data() + IvSize, &written, plain.data(),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out.data() + IvSize + written, &last) != 1)
        throw std::runtime_error("AES encryption of the save failed");
    out.resize(IvSize + static_cast<size_t>(written + last));
    return out;
}

SaveJson SavePacker::Unpack(const Bytes& raw) {
    return Read(raw, true);
}

SaveJson SavePacker::UnpackQuietly(const Bytes& raw) const {
    return Read(raw, false);
}

bool SavePacker::CanUnpack(const Bytes& raw) {
    try {
        UnpackQuietly(raw);
        return true;
    } catch (const SaveError&) {
        // Only SaveError means unreadable data; other failures, such as no cipher context, reach
        // the caller.
        return false;
    }
}

SaveJson SavePacker::Read(const Bytes& raw, bool warn) const {
    std::string decryptFault;
    try {
        return Bson::Decode(Decrypt(raw, key_.data()));
    } catch (const SaveError& e) {
        // Kept so that the final error can give both reasons if the text fallback fails too.
        decryptFault = e.what();
    }
    if (warn)
        engine::Log::Warning("Can not decrypt save. May be, raw data is a text string");
    try {
        return ParseSaveText(Utf16LeToUtf8(raw));
    } catch (const SaveError& e) {
        throw SaveUnpackError("Save data is neither an encrypted save (" + decryptFault +
                              ") nor JSON text (" + e.what() + ")");
    }
}

}  // namespace corvane::saves
