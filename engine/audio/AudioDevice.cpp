/*
 * Opens the SDL_mixer output once and shares it: Open hands back the live device if someone still
 * holds it, and the destructor shuts the mixer down when the last holder lets go.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Weak, so this global never keeps the device open by itself.
std::weak_ptr<AudioDevice> currentDevice;

bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Current() {
    return currentDevice.lock();
}

std::shared_ptr<AudioDevice> AudioDevice::Open() {
    if (auto open = currentDevice.lock())
        return open;
    if (!TryOpen()) {
        // Saved before the retry, whose own failure could replace the message.
        const std::string reason = Mix_GetError();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!TryOpen()) {
            Log::Warning("Audio: no audio device (" + reason + "); sound is off");
            return nullptr;
        }
    }
    Mix_Init(MIX_INIT_OGG);
    auto device = std::make_shared<AudioDevice>();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    device->frequency = frequency;
    device->format = format;
    device->channels = channels;
    device->voices = Mix_AllocateChannels(32);
    const char* driver = SDL_GetCurrentAudioDriver();
    device->driver = driver ? driver : "";
    currentDevice = device;
    return device;
}

// Undoes Open in reverse order; channel -1 halts all channels before the mixer closes.
AudioDevice::~AudioDevice() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
