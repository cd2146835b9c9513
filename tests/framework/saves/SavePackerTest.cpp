/*
 * Checks the save packer's encrypted format, its text fallback, its error reports and its use from
 * several threads. The helpers derive the key and run AES through OpenSSL directly, so the layout
 * is compared with a second implementation and not only with the packer itself. Tests either pack
 * a document and read it back, or build bytes by hand and expect a save error. The log capture in
 * the fixture shows when the packer warns and when it must stay silent.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <array>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "SaveDocuments.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/Bson.h"
#include "framework/corvane/saves/SavePacker.h"
#include "framework/corvane/saves/SaveSecrets.h"

namespace {

using corvane::saves::Bson;
using corvane::saves::Bytes;
using corvane::saves::SaveJson;
using corvane::saves::SavePacker;
using corvane::saves::SaveSecrets;
using corvane::saves::SaveUnpackError;

using savestest::kTextWarning;

// PBKDF2 with HMAC-SHA1, 1000 rounds and a 16-byte result. These parameters must match the
// packer's own derivation, or the independent decryption below fails on every save.
std::array<uint8_t, 16> DeriveKey(std::span<const uint8_t> password,
                                  std::span<const uint8_t> salt) {
    std::array<uint8_t, 16> key{};
    PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()),
                      static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                      1000, EVP_sha1(), 16, key.data());
    return key;
}

/// Decrypts the layout "16-byte IV, then AES-128-CBC ciphertext" without the packer.
Bytes DecryptIndependently(const Bytes& packed, const std::array<uint8_t, 16>& key) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    // OpenSSL reads the IV from the first 16 bytes of `packed`, so the caller must pass at least
    // that many.
    EVP_DecryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key.data(), packed.data());
    // The buffer is 16 bytes longer than the ciphertext, which leaves room for the extra block
    // OpenSSL may need while decrypting.
    Bytes plain(packed.size());
    int written = 0;
    int last = 0;
    EVP_DecryptUpdate(context, plain.data(), &written, packed.data() + 16,
                      static_cast<int>(packed.size() - 16));
    // The final step checks and strips the padding. It returns 1 only when the padding is well
    // formed, which a wrong key or a damaged last block usually breaks.
    int ok = EVP_DecryptFinal_ex(context, plain.data() + written, &last);
    EVP_CIPHER_CTX_free(context);
    EXPECT_EQ(ok, 1);
    plain.resize(static_cast<size_t>(written + last));
    return plain;
}

/// Packs raw BSON bytes as the packer would, for documents it refuses to write.
Bytes EncryptIndependently(const Bytes& plain, const std::array<uint8_t, 16>& key) {
    // Room for the IV, the text and up to one block of padding. The 17-byte document used below
    // takes 49 bytes here, encrypts to 32 and is cut to 48 at the end. The 0x42 fill doubles as
    // the IV.
    Bytes packed(16 + plain.size() + 16, 0x42);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key.data(), packed.data());
    int written = 0;
    int last = 0;
    EVP_EncryptUpdate(context, packed.data() + 16, &written, plain.data(),
                      static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(context, packed.data() + 16 + written, &last);
    EVP_CIPHER_CTX_free(context);
    packed.resize(16 + static_cast<size_t>(written + last));
    return packed;
}

// Writes each unit low byte first without checking surrogates, so a test can also build invalid
// text. U+1F3F9 is the pair D83C DFF9 and becomes the bytes 3C D8 F9 DF.
Bytes Utf16Le(std::u16string_view text) {
    Bytes out;
    for (char16_t unit : text) {
        out.push_back(static_cast<uint8_t>(unit & 0xFF));
        out.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return out;
}

std::string Hex(std::span<const uint8_t> bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

class SavePackerTest : public ::testing::Test {
protected:
    // Declared before the packer, so it already captures while the packer is constructed and still
    // does while it is destroyed.
    engine::ScopedLogCapture log;
    SavePacker packer;
};

TEST_F(SavePackerTest, PacksTheIvThenTheCiphertextOfTheBson) {
    SaveJson doc = savestest::GameSave();
    Bytes packed = packer.Pack(doc);
    // The IV plus one block is the least possible size, as padding fills even an empty text up to
    // a block. The check also protects the 16-byte read of the IV.
    ASSERT_GE(packed.size(), 32u);
    EXPECT_EQ((packed.size() - 16) % 16, 0u);
    auto key = DeriveKey(SaveSecrets::Password(), SaveSecrets::Salt());
    EXPECT_EQ(DecryptIndependently(packed, key), Bson::Encode(doc));
}

TEST_F(SavePackerTest, TwoPacksDifferAndBothUnpackToTheDocument) {
    SaveJson doc = savestest::GameSave();
    Bytes first = packer.Pack(doc);
    Bytes second = packer.Pack(doc);
    // With the same key and document, equal IVs would give equal files, so the IVs are compared on
    // their own first.
    EXPECT_NE(Bytes(first.begin(), first.begin() + 16), Bytes(second.begin(), second.begin() + 16));
    EXPECT_NE(first, second);
    EXPECT_EQ(packer.Unpack(first).dump(), doc.dump());
    EXPECT_EQ(packer.Unpack(second).dump(), doc.dump());
    // The value does not fit in 32 bits and ends in 123 milliseconds, so narrowing or rounding to
    // seconds would show.
    EXPECT_EQ(packer.Unpack(first)["header"]["saveDate"]["$date"].get<int64_t>(), 1703329980123);
    EXPECT_TRUE(log.Sink().Entries().empty());
}

TEST_F(SavePackerTest, AnotherKeyNeverReadsAsADocument) {
    std::array<uint8_t, 32> password{};
    std::array<uint8_t, 8> salt{};
    SavePacker other(password, salt);
    // About 3 in 1000 wrong-key decryptions pass the padding check; the document check stops them.
    for (int i = 0; i < 1000; ++i)
        EXPECT_THROW(other.Unpack(packer.Pack(savestest::GameSave(i))), SaveUnpackError);
}

TEST_F(SavePackerTest, DamagedBytesReadAsCorrupted) {
    Bytes good = packer.Pack(savestest::GameSave());
    // The fixed seed gives the same noise on each run. Its 64 bytes are an IV and three whole
    // blocks, so the length alone does not give it away.
    std::mt19937 random(11);
    Bytes noise(64);
    for (auto& b : noise)
        b = static_cast<uint8_t>(random());
    // Works on a copy, so `good` stays intact for the other cases.
    auto flip = [&good](size_t at) {
        Bytes damaged = good;
        damaged[at] ^= 0x01;
        return damaged;
    };
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The cases fail at different stages. A partial block fails on length, and a changed last byte
    // garbles the block that holds the padding. Byte 20 lies in the first cipher block, bytes 16
    // to 31, so it garbles the start of the BSON, where the length is stored.
    const std::vector<Case> cases = {
        {"zero-length", Bytes{}},
        {"one byte", Bytes{0x7B}},
        {"iv only", Bytes(good.begin(), good.begin() + 16)},
        {"not whole blocks", Bytes(good.begin(), good.end() - 1)},
        {"last block dropped", Bytes(good.begin(), good.end() - 16)},
        {"last byte changed", flip(good.size() - 1)},
        {"first cipher block changed", flip(20)},
        {"random", noise},
        {"zeros", Bytes(good.size(), 0)},
    };
    for (const Case& c : cases) {
        // Without this, a warning left by the previous case would satisfy the check below.
        log.Sink().Clear();
        EXPECT_THROW(packer.Unpack(c.bytes), SaveUnpackError) << c.name;
        EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning, kTextWarning)) << c.name;
    }
}

TEST_F(SavePackerTest, ReadsUtf16JsonTextAfterAWarning) {
    SaveJson expected = {{"LevelSave", {{"Level", 5}}}, {"Ads", {{"ShouldDisable", true}}}};
    for (std::u16string text :
         {std::u16string(u"{\"LevelSave\":{\"Level\":5},\"Ads\":{\"ShouldDisable\":true}}"),
          std::u16string(
              u"\uFEFF{ \"LevelSave\": {\"Level\": 5}, \"Ads\": {\"ShouldDisable\": true} }")}) {
        log.Sink().Clear();
        SaveJson doc = packer.Unpack(Utf16Le(text));
        EXPECT_EQ(doc.dump(), expected.dump());
        EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning, kTextWarning));
    }
    // The surrogate pair must come out as one four-byte UTF-8 character, not as two separate
    // three-byte ones.
    EXPECT_EQ(packer.Unpack(Utf16Le(u"{\"name\":\"\U0001F3F9\"}"))["name"], "\xF0\x9F\x8F\xB9");
    // In order: valid JSON that is not an object, text that ends early, an odd number of bytes,
    // and a high surrogate without its partner.
    for (Bytes bad : {Utf16Le(u"[1, 2]"), Utf16Le(u"{\"a\":"), Bytes{'{', 0, '}'},
                      Utf16Le(u"{\"a\":\"\xD800\"}")})
        EXPECT_THROW(packer.Unpack(bad), SaveUnpackError);
}

// Every bad save is a save error, and only `Unpack` warns about the text fallback.
TEST_F(SavePackerTest, BadSavesAreSaveErrorsAndOnlyUnpackWarns) {
    const auto key = DeriveKey(SaveSecrets::Password(), SaveSecrets::Salt());
    // The explicit length keeps the zero bytes inside the string. Four length bytes, the type,
    // "name" with its terminator and the four-byte string length fill bytes 0 to 13, so the lone
    // 0xE9 sits at byte 14, as the expected error says.
    const std::string latin1("\x11\x00\x00\x00\x02name\x00\x02\x00\x00\x00\xe9\x00\x00", 17);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* error;
    };
    // The error offset counts characters of the converted text, not raw bytes: 100 brackets are
    // 200 bytes of UTF-16, yet the 65th bracket is reported at 64.
    const std::vector<Case> cases = {
        {"encrypted text that is not UTF-8",
         EncryptIndependently(Bytes(latin1.begin(), latin1.end()), key),
         "Malformed BSON: text that is not UTF-8 at byte 14"},
        {"text nested too deep", Utf16Le(std::u16string(100, u'[')),
         "Save text is nested deeper than 64 levels at byte 64"},
        {"text number out of range", Utf16Le(u"{\"a\": 1e400}"), "number overflow"},
        {"noise", Bytes(48, 0x41), "bad padding"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Sink().Clear();
        EXPECT_FALSE(packer.CanUnpack(c.bytes));
        EXPECT_TRUE(log.Sink().Entries().empty());
        // Stays in place when nothing is thrown, so the search below fails and prints it.
        std::string message = "no error";
        try {
            packer.Unpack(c.bytes);
        } catch (const corvane::saves::SaveError& e) {
            message = e.what();
        }
        EXPECT_NE(message.find(c.error), std::string::npos) << message;
        EXPECT_EQ(log.Sink().Entries().size(), 1u);
    }
    log.Sink().Clear();
    EXPECT_TRUE(packer.CanUnpack(packer.Pack(savestest::GameSave())));
    EXPECT_TRUE(packer.CanUnpack(Utf16Le(u"{}")));
    EXPECT_TRUE(log.Sink().Entries().empty());
}

TEST_F(SavePackerTest, ErrorsAndLogsNeverShowTheSecrets) {
    auto password = SaveSecrets::Password();
    auto salt = SaveSecrets::Salt();
    auto key = DeriveKey(password, salt);
    // Covers raw bytes as well as lower-case hex, the two forms in which a key could slip into a
    // message.
    std::vector<std::string> secrets = {Hex(password), Hex(salt), Hex(key),
                                        std::string(password.begin(), password.end()),
                                        std::string(key.begin(), key.end())};
    std::string message;
    try {
        packer.Unpack(Bytes(48, 0x41));
    } catch (const SaveUnpackError& e) {
        message = e.what();
    }
    // An empty message would let the searches below pass without proving anything.
    ASSERT_FALSE(message.empty());
    std::string logged;
    for (const auto& entry : log.Sink().Entries())
        logged += entry.message + "\n";
    for (const std::string& secret : secrets) {
        EXPECT_EQ(message.find(secret), std::string::npos);
        EXPECT_EQ(logged.find(secret), std::string::npos);
    }
}

TEST_F(SavePackerTest, OnePackerServesSeveralThreads) {
    std::vector<std::thread> threads;
    // Each thread writes only its own element and the vector is never resized, so the counters
    // need no lock.
    std::vector<int> good(4, 0);
    for (int t = 0; t < 4; ++t) {
        // `t` is captured by value because the loop changes it while earlier threads are still
        // running.
        threads.emplace_back([this, t, &good] {
            for (int i = 0; i < 100; ++i) {
                SaveJson doc = savestest::GameSave(i, t);
                good[t] += packer.Unpack(packer.Pack(doc)) == doc ? 1 : 0;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(good, std::vector<int>(4, 100));
}

}  // namespace
