/*
 * Keeps the progress of the first-session steps in memory and in the save. Init loads the flags,
 * settles returning players, takes the current cash as a baseline and only then subscribes to the
 * wallet and the two purchase services, whose events complete the cash and purchase steps. The
 * other steps are completed from outside through Complete. The first flag still false decides the
 * current step, so steps may be done out of order.
 */
#include "Client/Features/GuidanceModule/GuidanceService.h"

#include "Gannet/Generated/GNTags.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Client {

namespace {

struct StepWords {
    std::string_view id;
    std::string_view text;
};

// Indexed by the value of GuidanceStep, so the rows must keep the enum's order. The ids are part
// of the save keys: changing one would lose the progress stored under it.
constexpr std::array<StepWords, kGuidanceStepCount> kSteps = {{
    {"firstCash", "Walk into the cash pile to pick up cash"},
    {"firstService", "Stand on a counter's blue spot to serve a visitor"},
    {"firstPurchase", "Stand in a pay zone to buy a building"},
    {"firstCleaning", "When the beach gets dirty, walk over its hills"},
    {"upgradePopUp", "Step onto the gear deck to upgrade yourself"},
}};

}  // namespace

std::string_view GuidanceService::IdOf(GuidanceStep step) {
    return kSteps[static_cast<int>(step)].id;
}

std::string_view GuidanceService::TextOf(GuidanceStep step) {
    return kSteps[static_cast<int>(step)].text;
}

std::string GuidanceService::SaveKeyOf(GuidanceStep step) {
    return "Guidance_" + std::string(IdOf(step));
}

void GuidanceService::Init() {
    if (!_itemService || !_buildingsService || !_workersService || !_saveService) {
        throw std::logic_error(
            "GuidanceService: no ItemService, BuildingsService, WorkersService or SaveService "
            "is bound");
    }
    _enabled = _saveService->Load<int>(kEnabledKey, 1) != 0;
    bool anyStepSaved = false;
    for (int i = 0; i < kGuidanceStepCount; ++i) {
        const std::string key = SaveKeyOf(static_cast<GuidanceStep>(i));
        // Presence counts, not the value: a stored 0 also marks the save as one that knows these
        // steps.
        anyStepSaved = anyStepSaved || _saveService->Has(key);
        _done[i] = _saveService->Load<int>(key, 0) != 0;
    }
    const auto unlocked = [](const auto& service) {
        return std::ranges::any_of(service.Elements(),
                                   [](const PurchasedItemData& e) { return e.IsUnlock(); });
    };
    // Completing saves the keys, so at the next start they are found and this branch is passed
    // over.
    if (!anyStepSaved && (unlocked(*_buildingsService) || unlocked(*_workersService))) {
        for (int i = 0; i < kGuidanceStepCount; ++i) {
            Complete(static_cast<GuidanceStep>(i));
        }
    }
    const Gannet::GNTag& cash = Gannet::Generated::GNTags::Items__Cash();
    // The baseline is read before subscribing, so cash already owned is not taken for a first
    // pick-up.
    _cash = _itemService->HasItem(cash) ? _itemService->Get(cash) : 0;
    _handlers[0] =
        _itemService->OnItemUpdate().Add([this](const Gannet::GNTag& tag) { OnItemUpdate(tag); });
    // The event alone does not complete the step; IsUnlock tells whether the payment finished the
    // purchase.
    _handlers[1] = _buildingsService->OnPurchasedItemPay().Add(
        [this](const Gannet::GNTag& tag) { OnPurchase(_buildingsService->IsUnlock(tag)); });
    _handlers[2] = _workersService->OnPurchasedItemPay().Add(
        [this](const Gannet::GNTag& tag) { OnPurchase(_workersService->IsUnlock(tag)); });
}

// A handler id of zero means Init did not get as far as subscribing, for instance because it
// threw.
GuidanceService::~GuidanceService() {
    // Bound after the services it listens to, so destroyed before them.
    if (_handlers[0] != 0) {
        _itemService->OnItemUpdate().Remove(_handlers[0]);
        _buildingsService->OnPurchasedItemPay().Remove(_handlers[1]);
        _workersService->OnPurchasedItemPay().Remove(_handlers[2]);
    }
}

void GuidanceService::SetEnabled(bool enabled) {
    _enabled = enabled;
    _saveService->Save(kEnabledKey, enabled ? 1 : 0);
}

void GuidanceService::Complete(GuidanceStep step) {
    bool& done = _done[static_cast<int>(step)];
    if (!done) {
        done = true;
        _saveService->Save(SaveKeyOf(step), 1);
    }
}

std::optional<GuidanceStep> GuidanceService::CurrentStep() const {
    for (int i = 0; i < kGuidanceStepCount; ++i) {
        if (!_done[i]) {
            return static_cast<GuidanceStep>(i);
        }
    }
    return std::nullopt;
}

void GuidanceService::OnItemUpdate(const Gannet::GNTag& tag) {
    if (tag != Gannet::Generated::GNTags::Items__Cash()) {
        return;
    }
    const int cash = _itemService->Get(tag);
    if (cash > _cash) {
        Complete(GuidanceStep::FirstCash);
    }
    // Followed downwards too: going from 20 to 15 completes nothing, but 15 to 18 then counts as a
    // rise.
    _cash = cash;
}

void GuidanceService::OnPurchase(bool complete) {
    if (complete) {
        Complete(GuidanceStep::FirstPurchase);
    }
}

}  // namespace Client
