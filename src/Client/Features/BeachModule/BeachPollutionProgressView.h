#pragma once
// The HUD's pollution bar: while the beach pollutes it fills toward the share of visitors
// counted; while it is dirty it shows the "dirty" label and drains toward the share of hills
// still to clean. The fill eases toward its target, never jumping. Assumes one beach.

#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/Image.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/ECS/IGNWorldsService.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

struct Beach;
struct Dirty;

class BeachPollutionProgressView : public Gannet::GNView {
    GN_TYPE(BeachPollutionProgressView, GNView)
public:
    BeachPollutionProgressView() = default;
    /// Copies what is authored; a copy builds its own filter.
    BeachPollutionProgressView(const BeachPollutionProgressView& other)
        : GNObject(other),
          IGNInjectable(other),
          GNView(other),
          pollutionText(other.pollutionText),
          progressBarImage(other.progressBarImage),
          _lerpSpeed(other._lerpSpeed) {}

    /// Shown while the beach is dirty.
    engine::GameObject* pollutionText = nullptr;
    /// A filled image.
    engine::ui::Image* progressBarImage = nullptr;

    static void DescribeInjection(Gannet::GNInjection<BeachPollutionProgressView>& injection) {
        injection.Field(&BeachPollutionProgressView::_worldsService);
    }
    static void DescribeFields(engine::FieldList<BeachPollutionProgressView>& fields) {
        fields.Field("pollutionText", &BeachPollutionProgressView::pollutionText)
            .Field("progressBarImage", &BeachPollutionProgressView::progressBarImage)
            .Field("_lerpSpeed", &BeachPollutionProgressView::_lerpSpeed);
    }

protected:
    /// Throws std::logic_error, which leaves the view inert, when no worlds service is bound
    /// or the label or the bar is not set.
    void Init() override;
    void Update() override;

private:
    /// Share of the way to the target covered per second.
    float _lerpSpeed = 5.0f;
    Gannet::IGNWorldsService* _worldsService = nullptr;
    engine::ecs::Filter* _beachFilter = nullptr;
    engine::ecs::Pool<Beach>* _beaches = nullptr;
    engine::ecs::Pool<Dirty>* _dirty = nullptr;
};

}  // namespace Client
