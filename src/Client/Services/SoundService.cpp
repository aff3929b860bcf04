/*
 * Turns changes in other services into sound effects. Init applies the saved mute setting, notes
 * the current item counts and subscribes to four notifications, whose handlers end in Play; the
 * destructor unsubscribes, so those services must still exist then.
 */
#include "Client/Services/SoundService.h"

#include "Engine/Audio/Audio.h"

#include <stdexcept>

namespace Client {

namespace {

// Indexed by the value of Sound, so the order must match the enum: Purchase is 2 and gives
// "sounds/Purchase". A new sound needs its key at the same position and a larger array size.
constexpr std::array<std::string_view, 8> kSoundKeys = {
    "sounds/CashPickup",   "sounds/PaymentStep",   "sounds/Purchase",   "sounds/Upgrade",
    "sounds/CastleBroken", "sounds/SeaItemThrown", "sounds/BeachDirty", "sounds/BeachClean",
};

}  // namespace

std::string_view SoundService::KeyOf(Sound sound) {
    return kSoundKeys[static_cast<int>(sound)];
}

void SoundService::Init() {
    if (!_itemService || !_buildingsService || !_workersService || !_playerParametersService ||
        !_saveService) {
        throw std::logic_error(
            "SoundService: no ItemService, BuildingsService, WorkersService, "
            "PlayerParametersService or SaveService is bound");
    }
    _audio.SetMuted(_saveService->Load<int>(kMutedKey, 0) != 0);
    // Noted before listening starts, so that money already owned is not heard as a pickup at the
    // first update.
    for (const IItem* item : _itemService->Items()) {
        _counts[item->ItemTag()] = item->Get();
    }
    _handlers[0] =
        _itemService->OnItemUpdate().Add([this](const Gannet::GNTag& tag) { OnItemUpdate(tag); });
    // Pay unlocks the record before it notifies, so the flag read here already includes this
    // payment.
    _handlers[1] = _buildingsService->OnPurchasedItemPay().Add(
        [this](const Gannet::GNTag& tag) { OnPay(_buildingsService->IsUnlock(tag)); });
    _handlers[2] = _workersService->OnPurchasedItemPay().Add(
        [this](const Gannet::GNTag& tag) { OnPay(_workersService->IsUnlock(tag)); });
    _handlers[3] = _playerParametersService->PlayerParameterUpgraded().Add(
        [this](const Gannet::GNTag&, int) { Play(Sound::Upgrade); });
}

SoundService::~SoundService() {
    // Bound after the services it listens to, so destroyed before them.
    if (_handlers[0] != 0) {
        _itemService->OnItemUpdate().Remove(_handlers[0]);
        _buildingsService->OnPurchasedItemPay().Remove(_handlers[1]);
        _workersService->OnPurchasedItemPay().Remove(_handlers[2]);
        _playerParametersService->PlayerParameterUpgraded().Remove(_handlers[3]);
    }
}

void SoundService::Play(Sound sound) {
    _audio.Play(KeyOf(sound));
}

void SoundService::SetMuted(bool muted) {
    _audio.SetMuted(muted);
    _saveService->Save(kMutedKey, muted ? 1 : 0);
}

bool SoundService::muted() const {
    return _audio.muted();
}

void SoundService::OnItemUpdate(const Gannet::GNTag& tag) {
    const int count = _itemService->Get(tag);
    // An item not seen before starts at 0, so its first positive count plays the sound.
    int& heard = _counts[tag];
    if (count > heard) {
        Play(Sound::CashPickup);
    }
    // Stored on falls too: 100 to 40 is silent, and 40 to 50 then plays because it is compared
    // with 40.
    heard = count;
}

void SoundService::OnPay(bool purchaseComplete) {
    Play(purchaseComplete ? Sound::Purchase : Sound::PaymentStep);
}

}  // namespace Client
