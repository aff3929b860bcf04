#pragma once
// The floating label that shows the cash credited to the wallet in a frame. MoneyIndication, on
// any entity, links the label's object and text; MoneyIndicationEnabled marks it while shown.

#include "Engine/Render/TextRenderer.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Gannet/Pools/IGNPoolRemove.h"

namespace Client {

struct MoneyIndication {
    /// The label's object: it rises from its local origin and shrinks away. Never null on an
    /// entity (a label without it is an authoring error).
    engine::GameObject* indicationObject = nullptr;
    /// The amount's text. Never null on an entity.
    engine::TextRenderer* indicationText = nullptr;
    /// Seconds the label stays shown after a gain.
    float indicationVisibilityTime = 0.0f;
    /// Seconds left before the label hides.
    float timer = 0.0f;
    engine::Tween moveTweener;
    engine::Tween scaleTweener;

    /// Hides the label and empties its text; no time left, no tweens.
    static void Init(MoneyIndication& indication);

    static void DescribeFields(auto& fields) {
        fields.Field("indicationObject", &MoneyIndication::indicationObject)
            .Field("indicationText", &MoneyIndication::indicationText)
            .Field("indicationVisibilityTime", &MoneyIndication::indicationVisibilityTime);
    }
    static void Validate(const MoneyIndication& indication) {
        engine::RequireSet("indicationObject", indication.indicationObject);
        engine::RequireSet("indicationText", indication.indicationText);
    }
};

struct MoneyIndicationEnabled : Gannet::IGNPoolRemove {};
GN_POOL_REMOVE(MoneyIndicationEnabled);

}  // namespace Client
