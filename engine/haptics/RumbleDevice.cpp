/*
 * Finds a game controller that can rumble and wraps it as a rumble device through SDL. A
 * successful open passes both the controller handle and the subsystem reference to the returned
 * object, whose destructor gives them back.
 */
#include "engine/haptics/RumbleDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

class ControllerRumble : public IRumbleDevice {
public:
    explicit ControllerRumble(SDL_GameController* controller) : controller_(controller) {}
    ~ControllerRumble() override {
        SDL_GameControllerClose(controller_);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    void Rumble(float low, float high, float seconds) override {
        auto strength = [](float v) {
            // Strength 0.5 scales to 32767.5 and rounds to 32768; clamping first keeps the result
            // within 16 bits.
            return static_cast<Uint16>(std::lround(std::clamp(v, 0.0f, 1.0f) * 0xFFFF));
        };
        const auto ms = static_cast<Uint32>(std::max(0.0f, seconds) * 1000.0f);
        SDL_GameControllerRumble(controller_, strength(low), strength(high), ms);
    }

private:
    SDL_GameController* controller_;
};

}  // namespace

std::unique_ptr<IRumbleDevice> OpenControllerRumble() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i))
            continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (controller == nullptr)
            continue;
        if (SDL_GameControllerHasRumble(controller))
            return std::make_unique<ControllerRumble>(controller);
        // Only the controller that is returned stays open.
        SDL_GameControllerClose(controller);
    }
    // SDL counts subsystem initialisations, so this balances the one above when nothing was found.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return nullptr;
}

}  // namespace engine
