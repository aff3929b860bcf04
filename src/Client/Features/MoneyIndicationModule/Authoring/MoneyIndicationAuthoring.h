#pragma once
// _MoneyIndication: authors a MoneyIndication. A label without its object or its text cannot
// show anything: it is refused with one error line, and the entity gets no MoneyIndication.

#include "Client/Features/MoneyIndicationModule/Components/MoneyIndication.h"
#include "Gannet/ECS/GNComponent.h"

namespace Client {

class MoneyIndicationAuthoring final : public Gannet::GNComponent<MoneyIndication> {
public:
    void Setup(engine::ecs::World* world, engine::ecs::PackedEntity entity) override;
};

}  // namespace Client
