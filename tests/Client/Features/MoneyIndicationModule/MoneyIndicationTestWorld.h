#pragma once
// A world for the money label: the carrying's world (the whole game loop over the game's own
// databases), with labels and wallet credits built by hand.

#include "Client/Features/MoneyIndicationModule/Components/MoneyIndication.h"
#include "Client/Features/StackModule/Components/StackAddItem.h"
#include "Client/Features/StackModule/StackTestWorld.h"
#include "Engine/Render/TextRenderer.h"

namespace Client {

class MoneyIndicationTestWorld : public StackTestWorld {
protected:
    /// A label's owner and the label's object and text.
    struct Label {
        Thing owner;
        engine::GameObject* object = nullptr;
        engine::TextRenderer* text = nullptr;
    };

    /// A label object under a fresh owner, its MoneyIndication initialised on the owner's
    /// entity.
    Label MakeLabel(float visibilityTime) {
        Label label;
        label.owner = Object("Owner");
        label.object = &runtime.graph.CreateObject("Label", &label.owner.object->transform());
        label.text = &label.object->AddComponent<engine::TextRenderer>();
        label.text->text = "before";
        MoneyIndication indication;
        indication.indicationObject = label.object;
        indication.indicationText = label.text;
        indication.indicationVisibilityTime = visibilityTime;
        MoneyIndication::Init(indication);
        world->GetPool<MoneyIndication>().Add(label.owner.entity) = indication;
        return label;
    }

    /// A request to credit the wallet, on an entity of its own, as the stacks make one.
    void Credit(const Gannet::GNTag& tag, int count) {
        StackAddItem& request = world->GetPool<StackAddItem>().Add(world->NewEntity());
        request.itemTag = tag;
        request.count = count;
    }

    bool Shown(const Label& label) { return Has<MoneyIndicationEnabled>(label.owner); }
    MoneyIndication& Indication(const Label& label) { return Get<MoneyIndication>(label.owner); }
    const engine::Transform& Placed(const Label& label) { return label.object->transform(); }

    const Gannet::GNTag& kLounger = Gannet::Generated::GNTags::Items__Lounger();
};

}  // namespace Client
