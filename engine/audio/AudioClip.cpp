/*
 * Turns sound files and in-memory bytes into shared clips. The loading routes all end in FromRw,
 * which decodes through the mixer when a device is open and otherwise only measures the length.
 * Load adds a search under the resource root and a cache of weak references, so the cache alone
 * keeps no clip alive.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioError.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

float ChunkSeconds(const Mix_Chunk& chunk, const AudioDevice& device) {
    // 16-bit stereo takes 16 / 8 * 2 = 4 bytes a frame, so 176400 bytes at 44100 Hz last 1 second.
    const int frameBytes = SDL_AUDIO_BITSIZE(device.format) / 8 * device.channels;
    if (frameBytes <= 0 || device.frequency <= 0)
        return 0.0f;
    return static_cast<float>(chunk.alen / frameBytes) / static_cast<float>(device.frequency);
}

/// Length from a WAV header, for clips loaded without a device.
float WavSeconds(SDL_RWops* rw) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 0 leaves the stream open, because FromRw closes it.
    if (SDL_LoadWAV_RW(rw, 0, &wav, &buffer, &length) == nullptr)
        return 0.0f;
    SDL_FreeWAV(buffer);
    const int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    return frameBytes > 0 && wav.freq > 0
               ? static_cast<float>(length / frameBytes) / static_cast<float>(wav.freq)
               : 0.0f;
}

}  // namespace

AudioClip::~AudioClip() {
    // This body runs before device_ is destroyed, so the mixer is still open when the chunk is
    // freed.
    if (chunk_ != nullptr)
        Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
}

std::shared_ptr<AudioClip> AudioClip::FromRw(void* rwPointer, std::string name) {
    auto* rw = static_cast<SDL_RWops*>(rwPointer);
    if (rw == nullptr)
        throw AudioError("cannot open sound '" + name + "': " + SDL_GetError());
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->device_ = AudioDevice::Current();
    if (clip->device_) {
        // With 0 the loader does not close the stream; the next line does so once, whether or not
        // decoding worked.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
        SDL_RWclose(rw);
        if (chunk == nullptr)
            throw AudioError("cannot decode sound '" + clip->name_ + "': " + Mix_GetError());
        clip->chunk_ = chunk;
        clip->length_ = ChunkSeconds(*chunk, *clip->device_);
    } else {
        clip->length_ = WavSeconds(rw);
        SDL_RWclose(rw);
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
    return FromRw(SDL_RWFromFile(path.c_str(), "rb"), path);
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::span<const uint8_t> bytes, std::string name) {
    // The stream reads the bytes in place and FromRw closes it before returning, so they need to
    // live only for this call.
    return FromRw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                  std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    static std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> cache;
    auto it = cache.find(resourcePath);
    if (it != cache.end()) {
        // An expired entry falls through to a fresh load, which overwrites it below.
        if (auto alive = it->second.lock())
            return alive;
    }
    const std::string base = Resources::Root() + "/" + std::string(resourcePath);
    for (const char* ext : {".ogg", ".wav", ""}) {
        if (!std::filesystem::is_regular_file(base + ext))
            continue;
        auto clip = LoadFile(base + ext);
        cache[std::string(resourcePath)] = clip;
        return clip;
    }
    throw AudioError("cannot find sound '" + std::string(resourcePath) + "'");
}

}  // namespace engine
