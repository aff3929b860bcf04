/*
 * Decides which visitors become castle builders. Tick spends a visitor's Entered mark, after which
 * the draw, the builder limit or a lack of free points can turn it down, leaving it with Walk. A
 * chosen visitor carries its point in CanBuildCastle for CastleSpawnSystem, and the point keeps
 * Hold until CastleDestroySystem takes it off.
 */
#include "Client/Features/CastleFeature/Systems/CastleSelectionSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Core/Random.h"

#include <stdexcept>

namespace Client {

namespace {
constexpr std::string_view kCastleSelection = "CastleSelectionSystem";
}  // namespace

void CastleSelectionSystem::Setup(engine::ecs::Systems& systems,
                                  Gannet::IGNContainer& /*container*/) {
    if (!_settings) {
        throw std::logic_error("CastleSelectionSystem: no GameSettingsService is bound");
    }
    engine::ecs::World& world = *systems.GetWorld();
    _world = &world;
    _rules = CastleRules(world, kCastleSelection);
    _beachFilter = &world.Filter<Beach>().End();
    _beaches = &world.GetPool<Beach>();
    _walks = &world.GetPool<Walk>();
    _entered = &world.GetPool<Entered>();
    _builders = &world.GetPool<CanBuildCastle>();
    _targets = &world.GetPool<MoveTarget>();
    _holds = &world.GetPool<Hold>();
    _transforms = &world.GetPool<Gannet::TransformRef>();
}

void CastleSelectionSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const CastleSettings& settings = _settings->CastleSettings();
    for (const int beachEntity : *_beachFilter) {
        const Beach& beach = _beaches->Get(beachEntity);
        for (const engine::ecs::PackedEntity handle : beach.EnteredEntities) {
            const int visitor = _rules.Alive(beachEntity, handle, "visitor");
            if (!_walks->Has(visitor) || !_entered->Has(visitor)) {
                continue;
            }
            // Taken off before the tests, so that a visitor turned down is not drawn again next
            // frame.
            _entered->Del(visitor);
            CastleContainer& container = _rules.ContainerOf(beachEntity, beach);
            // With a weight of 30 a draw of 12 passes and 30.5 fails; a weight below 1 never
            // passes and 100 always does. castleCount covers a build from this choice until
            // CastleBuildSystem ends it, so finished castles take up points but not this limit.
            if (_settings->Random().Range(1.0f, 100.0f) > settings.CastleWeight() ||
                container.castleCount >= settings.MaxCastleCount()) {
                continue;
            }
            const int point = FreePoint(beachEntity, container);
            if (point < 0) {
                continue;
            }
            container.castleCount += 1;
            _builders->Add(visitor).PackedCastlePointEntity = _world->PackEntity(point);
            MoveTarget& target =
                _targets->Has(visitor) ? _targets->Get(visitor) : _targets->Add(visitor);
            target = {
                .position = RequireTransform(kCastleSelection, *_transforms, point).position(),
                .rotation = glm::quat(0.0f, 0.0f, 0.0f, 0.0f)};
            // Held at once, so the next visitor in this same Tick is given another point.
            _holds->Add(point);
            _walks->Del(visitor);
        }
    }
}

int CastleSelectionSystem::FreePoint(int containerOwner, const CastleContainer& container) const {
    // Points are taken in list order; an empty list, or one with every point held, gives -1.
    for (const engine::ecs::PackedEntity handle : container.PackedCastlePointEntities) {
        const int point = _rules.Alive(containerOwner, handle, "castle point");
        if (!_holds->Has(point)) {
            return point;
        }
    }
    return -1;
}

}  // namespace Client
