#include "Engine/Audio/Audio.h"

#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Enough voices for a burst of pickups over a purchase jingle.
constexpr int kChannels = 16;
// Samples per mixing buffer: short enough that an effect starts within about 12 ms of its
// event (and that closing, which waits for the buffer in play, is quick), long enough for a
// busy frame not to starve the device.
constexpr int kBufferSamples = 512;

// The mixer is one per process: every open Audio shares it.
int openCount = 0;

Mix_Chunk* AsChunk(void* chunk) {
    return static_cast<Mix_Chunk*>(chunk);
}

}  // namespace

struct Audio::Mixer {
    ~Mixer() {
        if (--openCount == 0) {
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
};

Audio::Audio(const AssetCatalog& catalog) : catalog_(catalog) {}

Audio::~Audio() {
    for (Effect& effect : effects_) {
        if (effect.chunk) {
            Mix_FreeChunk(AsChunk(effect.chunk));
        }
    }
}

bool Audio::Open(AudioOutput output) {
    if (mixer_) {
        return true;
    }
    if (openCount == 0) {
        if (output == AudioOutput::Dummy) {
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            LogWarning("audio: no sound output ({}); the game plays silent", SDL_GetError());
            return false;
        }
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
            LogWarning("audio: the sound output cannot be opened ({}); the game plays silent",
                       Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(kChannels);
    }
    ++openCount;
    mixer_ = std::make_unique<Mixer>();
    ApplyVolume();
    for (Effect& effect : effects_) {
        Decode(effect);
    }
    return true;
}

Audio::Effect* Audio::Find(std::string_view key) {
    auto found = std::find_if(effects_.begin(), effects_.end(),
                              [key](const Effect& effect) { return effect.key == key; });
    return found == effects_.end() ? nullptr : &*found;
}

Audio::Effect& Audio::Known(std::string_view key) {
    if (Effect* effect = Find(key)) {
        return *effect;
    }
    Effect& effect = effects_.emplace_back();
    effect.key = key;
    if (!catalog_.Has(key)) {
        effect.broken = true;
        LogError("audio: no sound \"{}\" in the assets", Excerpt(key));
        return effect;
    }
    Decode(effect);
    return effect;
}

void Audio::Decode(Effect& effect) {
    if (!mixer_ || effect.loaded || effect.broken) {
        return;
    }
    const std::string path = catalog_.PathOf(effect.key)->string();
    effect.chunk = Mix_LoadWAV(path.c_str());
    if (!effect.chunk) {
        effect.broken = true;
        LogError("audio: {} is no readable sound ({})", Excerpt(path), Mix_GetError());
        return;
    }
    effect.loaded = true;
}

bool Audio::Load(std::string_view key) {
    return !Known(key).broken;
}

void Audio::Play(std::string_view key) {
    Effect& effect = Known(key);
    ++effect.plays;
    if (muted_ || !effect.loaded) {
        return;
    }
    // Every voice busy: the effect is dropped rather than cutting one short.
    Mix_PlayChannel(-1, AsChunk(effect.chunk), 0);
}

void Audio::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void Audio::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : volume_;
    ApplyVolume();
}

void Audio::ApplyVolume() {
    if (!mixer_) {
        return;
    }
    Mix_Volume(-1, muted_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

}  // namespace engine
