#pragma once
// Sound effects by asset key ("sounds/CashPickup", a .wav under the assets folder). Until a
// driver opens an output the audio is closed: effects are still counted, so a test or a
// headless run sees what would have been heard, and nothing touches a sound device. The
// headless driver opens SDL's dummy output (the mixing runs, nothing is heard), the windowed
// driver the machine's own; one that cannot be opened leaves the audio closed, with one warning.
// Main thread only.

#include "Engine/Assets/AssetCatalog.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioOutput { Dummy, Device };

class Audio {
public:
    explicit Audio(const AssetCatalog& catalog);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Opens the output; false (after one warning) when it cannot be opened. Effects loaded
    /// before are loaded into the mixer now.
    bool Open(AudioOutput output);
    bool isOpen() const { return mixer_ != nullptr; }

    /// Makes `key` known and, with an open output, decodes it. A key the catalog lacks or a file
    /// that is no readable sound logs one error and stays silent; false then. Loading a known
    /// key again does nothing.
    bool Load(std::string_view key);
    /// Plays a loaded effect once (counted even while muted or closed); a key never loaded is
    /// loaded first. Allocates nothing for a loaded key.
    void Play(std::string_view key);

    void SetMuted(bool muted);
    bool muted() const { return muted_; }
    /// 0 (silent) to 1 (full); clamped.
    void SetVolume(float volume);
    float volume() const { return volume_; }

    struct Effect {
        std::string key;
        int plays = 0;
        bool loaded = false;  // decoded into the mixer
        bool broken = false;  // missing or unreadable: never played
        void* chunk = nullptr;
    };
    /// Every effect asked for, in the order first asked for.
    const std::vector<Effect>& effects() const { return effects_; }

private:
    Effect* Find(std::string_view key);
    Effect& Known(std::string_view key);
    void Decode(Effect& effect);
    void ApplyVolume();

    const AssetCatalog& catalog_;
    std::vector<Effect> effects_;
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
    bool muted_ = false;
    float volume_ = 1.0f;
};

}  // namespace engine
