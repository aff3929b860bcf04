#pragma once
// The game's sound effects, each played as what it marks happens: cash coming into the wallet,
// every payment into a pay zone, a purchase completed, an upgrade; the beach's systems play
// theirs (a castle broken, a sea item thrown, the beach turning dirty and clean) through PlayOn.
// The mute setting is the player's and is kept in the save as "Settings_Muted" ("1" or "0").
// Main thread only.

#include "Client/Services/BuildingsService.h"
#include "Client/Services/ItemService.h"
#include "Client/Services/PlayerParametersService.h"
#include "Client/Services/SaveService.h"
#include "Client/Services/WorkersService.h"
#include "Gannet/Core/GNInjection.h"
#include "Gannet/Core/IGNService.h"
#include "Gannet/Tags/GNTag.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace engine {
class Audio;
}

namespace Client {

enum class Sound {
    CashPickup,
    PaymentStep,
    Purchase,
    Upgrade,
    CastleBroken,
    SeaItemThrown,
    BeachDirty,
    BeachClean,
};

class SoundService : public virtual Gannet::IGNService {
    GN_TYPE(SoundService, Gannet::IGNService)
public:
    static constexpr std::string_view kMutedKey = "Settings_Muted";

    static void DescribeInjection(Gannet::GNInjection<SoundService>& injection) {
        injection.Field(&SoundService::_itemService)
            .Field(&SoundService::_buildingsService)
            .Field(&SoundService::_workersService)
            .Field(&SoundService::_playerParametersService)
            .Field(&SoundService::_saveService)
            .Method(&SoundService::Init);
    }

    /// `audio` must outlive the service.
    explicit SoundService(engine::Audio& audio) : _audio(audio) {}
    SoundService(const SoundService&) = delete;
    SoundService& operator=(const SoundService&) = delete;
    ~SoundService() override;

    /// Applies the saved mute setting and starts listening to the wallet, the purchases and
    /// the upgrades. Each effect is loaded when first played; a missing one logs its error
    /// then and stays silent.
    /// Throws std::logic_error when a service it listens to is not bound.
    void Init();

    void Play(Sound sound);
    /// Play on a service that may not be bound (a system's own tests bind none).
    static void PlayOn(SoundService* service, Sound sound) {
        if (service) {
            service->Play(sound);
        }
    }
    /// Mutes or unmutes and saves the setting.
    void SetMuted(bool muted);
    bool muted() const;

    /// The effect's asset key, "sounds/" and its name.
    static std::string_view KeyOf(Sound sound);

private:
    void OnItemUpdate(const Gannet::GNTag& tag);
    void OnPay(bool purchaseComplete);

    engine::Audio& _audio;
    ItemService* _itemService = nullptr;
    BuildingsService* _buildingsService = nullptr;
    WorkersService* _workersService = nullptr;
    PlayerParametersService* _playerParametersService = nullptr;
    SaveService* _saveService = nullptr;
    // The wallet's counts as last heard, so that a rise (a pickup) is told from a payment.
    std::unordered_map<Gannet::GNTag, int> _counts;
    std::array<int, 4> _handlers{};
};

}  // namespace Client
