#pragma once

#include <cstddef>

#include "engine/resources/FieldChecks.h"
#include "engine/resources/Fields.h"
#include "framework/corvane/sound/SoundSettings.h"

namespace game::bowhold {

/// A sound of a game event, with a cap on its copies so that a volley landing at once plays a
/// few voices rather than one per arrow.
struct GameSoundClip : corvane::sound::Audio {
    /// Copies of this sound heard at once, at most. Default 3; at least 1.
    int maxVoices = 3;
    /// Seconds between the starts of two copies, at least. Default 0.05.
    float minInterval = 0.05f;

    template <typename F>
    static void Describe(F& f) {
        corvane::sound::Audio::Describe(f);
        f.Field("maxVoices", &GameSoundClip::maxVoices, engine::AtLeast{1});
        f.Field("minInterval", &GameSoundClip::minInterval, engine::NonNegative{});
    }
};

/// The game's events that play a sound.
enum class GameSound {
    BowDraw,
    BowRelease,
    ArrowHit,
    ArrowStuck,
    Explosion,
    EnemyDeath,
    CastleHit,
    Win,
    Lose,
};
inline constexpr size_t kGameSoundCount = static_cast<size_t>(GameSound::Lose) + 1;

/// The settings asset "Settings/BowholdSoundSettings": the sounds of the game's events. The
/// player settings, master volumes, theme and tap stay in the sound module's `SoundSettings`.
struct BowholdSoundSettings {
    /// The bow drawn (a drag of the aim begins).
    GameSoundClip bowDraw;
    /// The volley leaves the bow.
    GameSoundClip bowRelease;
    /// An arrow sticks in something that takes hits (an enemy).
    GameSoundClip arrowHit;
    /// An arrow sticks in anything else (the ground, a prop).
    GameSoundClip arrowStuck;
    GameSoundClip explosion;
    GameSoundClip enemyDeath;
    /// The castle takes a hit.
    GameSoundClip castleHit;
    /// The level is won / lost.
    GameSoundClip win;
    GameSoundClip lose;

    const GameSoundClip& Of(GameSound sound) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("bowDraw", &BowholdSoundSettings::bowDraw);
        f.Field("bowRelease", &BowholdSoundSettings::bowRelease);
        f.Field("arrowHit", &BowholdSoundSettings::arrowHit);
        f.Field("arrowStuck", &BowholdSoundSettings::arrowStuck);
        f.Field("explosion", &BowholdSoundSettings::explosion);
        f.Field("enemyDeath", &BowholdSoundSettings::enemyDeath);
        f.Field("castleHit", &BowholdSoundSettings::castleHit);
        f.Field("win", &BowholdSoundSettings::win);
        f.Field("lose", &BowholdSoundSettings::lose);
    }
};

}  // namespace game::bowhold
