/*
 * Sums the cash credits pending in this frame and, when the sum is positive, restarts every money
 * label with that one number. Tick formats the sum once, then resets, fills, shows and animates
 * each label and sets the timer that DisableMoneyIndicationSystem counts down. The credit requests
 * are only read here, so this has to run while they still exist.
 */
#include "Client/Features/MoneyIndicationModule/Systems/EnableMoneyIndicationSystem.h"

#include "Client/Utils/ExtensionsUi.h"
#include "Engine/App/Runtime.h"
#include "Engine/Ecs/World.h"
#include "Gannet/Generated/GNTags.h"
#include "Gannet/Tags/GNTagMatching.h"

#include <charconv>
#include <string_view>

namespace Client {

namespace {

constexpr float kLabelRiseHeight = 3.0f;
constexpr float kLabelRiseSeconds = 0.5f;
// Delay and shrink end together with the rise: 0.2 + 0.3 = 0.5 s.
constexpr float kLabelShrinkDelay = 0.2f;
constexpr float kLabelShrinkSeconds = 0.3f;

}  // namespace

void EnableMoneyIndicationSystem::Setup(engine::ecs::Systems& systems,
                                        Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    // Takes labels without the enabled mark too, since hidden ones must be found to be shown.
    _indications = &world.Filter<MoneyIndication>().End();
    _requests = &world.Filter<StackAddItem>().End();
    _indicationPool = &world.GetPool<MoneyIndication>();
    _enabled = &world.GetPool<MoneyIndicationEnabled>();
    _addItems = &world.GetPool<StackAddItem>();
}

void EnableMoneyIndicationSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const long long money = CashCredited();
    if (money <= 0) {
        return;
    }
    // Digits of any long long fit; the label's text keeps its buffer.
    char digits[24];
    // to_chars writes no terminator, so its returned end pointer sets the length: 1250 gives 4
    // characters.
    const std::string_view text(digits, std::to_chars(digits, digits + sizeof digits, money).ptr);
    for (const int entity : *_indications) {
        MoneyIndication& indication = _indicationPool->Get(entity);
        const bool shown = _enabled->Has(entity);
        // Without this reset a label caught mid-animation would start its new rise from a
        // half-risen, half-shrunk state.
        if (shown) {
            Extensions::ResetMoneyIndication(indication);
        }
        indication.indicationText->text.assign(text);
        engine::GameObject& label = *indication.indicationObject;
        label.SetActive(true);
        engine::Tweens& tweens = engine::Runtime::Of(label.graph()).tweens;
        indication.moveTweener =
            tweens.LocalMoveY(label.transform(), kLabelRiseHeight, kLabelRiseSeconds);
        indication.scaleTweener =
            tweens.Scale(label.transform(), 0.0f, kLabelShrinkSeconds).SetDelay(kLabelShrinkDelay);
        indication.timer = indication.indicationVisibilityTime;
        if (!shown) {
            _enabled->Add(entity);
        }
    }
}

// Credits of 5 cash and 3 untagged give 8; a credit whose tag does not match cash adds nothing.
long long EnableMoneyIndicationSystem::CashCredited() const {
    const Gannet::GNTag& cash = Gannet::Generated::GNTags::Items__Cash();
    long long money = 0;
    for (const int request : *_requests) {
        const StackAddItem& credit = _addItems->Get(request);
        // A request without a tag matches any item, cash included.
        const Gannet::GNTag* tag = credit.itemTag.IsNone() ? nullptr : &credit.itemTag;
        if (Gannet::HasTag(tag, &cash)) {
            money += credit.count;
        }
    }
    return money;
}

}  // namespace Client
