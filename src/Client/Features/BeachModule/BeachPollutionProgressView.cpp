/*
 * Eases a fill image toward a target read from the beach's components and toggles a label with the
 * Dirty mark. Init checks the service and the authored references before it fetches the filter, so
 * a non-null _beachFilter tells Update that those checks passed.
 */
#include "Client/Features/BeachModule/BeachPollutionProgressView.h"

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Client {

void BeachPollutionProgressView::Init() {
    GNView::Init();
    const std::string where = "pollution bar '" + engine::Excerpt(gameObject().name()) + "': ";
    if (!_worldsService) {
        throw std::logic_error(where + "no worlds service is bound");
    }
    if (!pollutionText || !progressBarImage) {
        throw std::logic_error(where + "pollutionText and progressBarImage must be set");
    }
    engine::ecs::World& world = _worldsService->Default();
    _beachFilter = &world.Filter<Beach>().End();
    _beaches = &world.GetPool<Beach>();
    _dirty = &world.GetPool<Dirty>();
}

void BeachPollutionProgressView::Update() {
    if (!_beachFilter) {
        return;
    }
    // At the default _lerpSpeed of 5, a 0.02 s frame covers 0.1 of the remaining gap. The clamp
    // keeps a long frame from overshooting.
    const float k = std::clamp(_lerpSpeed * time().deltaTime(), 0.0f, 1.0f);
    for (const int beachEntity : *_beachFilter) {
        const Beach& beach = _beaches->Get(beachEntity);
        const bool dirty = _dirty->Has(beachEntity);
        pollutionText->SetActive(dirty);
        float target = beach.occupancyPercent;
        if (dirty) {
            const float hills = static_cast<float>(beach.PackedHillEntities.size());
            // With 8 hills and 2 cleaned the target is (8 - 2) / 8 = 0.75; without hills it is 0,
            // avoiding a division by zero.
            target = hills > 0.0f ? (hills - beach.occupancyPercent) / hills : 0.0f;
        }
        float& fill = progressBarImage->fillAmount;
        fill += (target - fill) * k;
    }
}

}  // namespace Client
