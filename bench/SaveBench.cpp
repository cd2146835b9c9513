#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/corvane/saves/Bson.h"
#include "framework/corvane/saves/SavePacker.h"
#include "tests/framework/saves/SaveDocuments.h"

namespace {

using corvane::saves::Bson;
using corvane::saves::Bytes;
using corvane::saves::SaveJson;
using corvane::saves::SavePacker;

using savestest::GameSave;

void BM_SavePack(benchmark::State& state) {
    SavePacker packer;
    SaveJson doc = GameSave();
    for (auto _ : state)
        benchmark::DoNotOptimize(packer.Pack(doc));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Bson::Encode(doc).size()));
}
BENCHMARK(BM_SavePack);

void BM_SaveUnpack(benchmark::State& state) {
    SavePacker packer;
    Bytes packed = packer.Pack(GameSave());
    for (auto _ : state)
        benchmark::DoNotOptimize(packer.Unpack(packed));
}
BENCHMARK(BM_SaveUnpack);

/// A save document whose header is followed by `keys` unknown keys of small integers (8 bytes of
/// BSON each: 200 000 keys are 1.6 MB), built without the ordered object's searching insert.
SaveJson ManyKeySave(int64_t keys) {
    SaveJson doc = GameSave();
    auto& entries = doc.get_ref<SaveJson::object_t&>();
    for (int64_t i = 0; i < keys; ++i)
        entries.emplace_back("k" + std::to_string(i), SaveJson(i % 100));
    return doc;
}

/// Reading a packed save of many keys, the start-up path of a large or hostile save.
void BM_SaveUnpackManyKeys(benchmark::State& state) {
    SavePacker packer;
    Bytes packed = packer.Pack(ManyKeySave(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(packer.Unpack(packed));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(packed.size()));
}
BENCHMARK(BM_SaveUnpackManyKeys)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Arg(200'000)
    ->Unit(benchmark::kMillisecond);

/// The same document as a UTF-16LE JSON text save (the hand-made save form).
void BM_SaveUnpackManyKeysText(benchmark::State& state) {
    SavePacker packer;
    std::string text = ManyKeySave(state.range(0)).dump();
    Bytes utf16;
    utf16.reserve(text.size() * 2);
    for (char c : text) {
        utf16.push_back(static_cast<uint8_t>(c));
        utf16.push_back(0);
    }
    engine::ScopedLogCapture quiet;
    for (auto _ : state)
        benchmark::DoNotOptimize(packer.Unpack(utf16));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(utf16.size()));
}
BENCHMARK(BM_SaveUnpackManyKeysText)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Arg(200'000)
    ->Unit(benchmark::kMillisecond);

void BM_SaveBsonEncode(benchmark::State& state) {
    SaveJson doc = GameSave();
    for (auto _ : state)
        benchmark::DoNotOptimize(Bson::Encode(doc));
}
BENCHMARK(BM_SaveBsonEncode);

/// Raw AES-128-CBC of the same bytes through EVP, the floor under the packing cost.
void BM_Aes128CbcOfTheSaveBytes(benchmark::State& state) {
    Bytes plain = Bson::Encode(GameSave());
    std::array<uint8_t, 16> key{1, 2, 3};
    std::array<uint8_t, 16> iv{4, 5, 6};
    Bytes out(plain.size() + 16);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    for (auto _ : state) {
        int written = 0;
        int last = 0;
        EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key.data(), iv.data());
        EVP_EncryptUpdate(context, out.data(), &written, plain.data(),
                          static_cast<int>(plain.size()));
        EVP_EncryptFinal_ex(context, out.data() + written, &last);
        benchmark::DoNotOptimize(out.data());
    }
    EVP_CIPHER_CTX_free(context);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(plain.size()));
}
BENCHMARK(BM_Aes128CbcOfTheSaveBytes);

void BM_SavePackerKeyDerivation(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SavePacker());
}
BENCHMARK(BM_SavePackerKeyDerivation);

}  // namespace
