#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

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
