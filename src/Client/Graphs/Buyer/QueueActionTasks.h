#pragma once
// The visitor's queue tasks, one pair per kind of place (the bar counters, the lounger counters,
// the beaches). A go-to task binds the visitor to the kind (BarTarget, LoungerTarget,
// BeachTarget) and puts it at the end of every queue of that kind, active or not; for the bar it
// also draws how many products the visitor wants (1 to 3). The queue re-laying sends it to its
// place. A wait task runs until Wait is gone (the counter served it, the beach let it in), then
// takes it out of every queue of the kind and, but for the beach, drops its binding.

#include "Client/Features/BuyerModule/BuyerPlaces.h"
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Features/IssueZoneModule/Components/IssueProductsCount.h"
#include "Client/Graphs/EntityActionTask.h"
#include "Client/Services/GameSettingsService.h"

namespace Client {

enum class PlaceKind { Bar, Loungers, Beach };

class QueueActionTask : public EntityActionTask {
    GN_TYPE(QueueActionTask, EntityActionTask)
protected:
    explicit QueueActionTask(PlaceKind kind) : _kind(kind) {}

    /// Throws std::logic_error when the settings service is not bound.
    void Setup(Gannet::IGNContainer& container) override;

    engine::ecs::Filter& Places() const;
    /// The queue entity of a place of the task's kind.
    int QueueOf(int place) const;

    PlaceKind _kind;
    BuyerPlaces _places;
    GameSettingsService* _settings = nullptr;
    engine::ecs::Pool<BarTarget>* _barTargets = nullptr;
    engine::ecs::Pool<LoungerTarget>* _loungerTargets = nullptr;
    engine::ecs::Pool<BeachTarget>* _beachTargets = nullptr;
    engine::ecs::Pool<IssueProductsCount>* _wishes = nullptr;
    engine::ecs::Pool<Wait>* _waits = nullptr;
};

class GoToQueueActionTask : public QueueActionTask {
    GN_TYPE(GoToQueueActionTask, QueueActionTask)
public:
    /// Most bar products one visitor wants.
    static constexpr int kMaxProducts = 3;

protected:
    using QueueActionTask::QueueActionTask;
    void OnExecute() override;

private:
    /// Binds the visitor to `place` of the task's kind.
    void Bind(int visitor, int place);
};

class WaitQueueActionTask : public QueueActionTask {
    GN_TYPE(WaitQueueActionTask, QueueActionTask)
protected:
    using QueueActionTask::QueueActionTask;
    void OnUpdate() override;
};

class GoToBarQueueActionTask final : public GoToQueueActionTask {
    GN_TYPE(GoToBarQueueActionTask, GoToQueueActionTask)
public:
    GoToBarQueueActionTask() : GoToQueueActionTask(PlaceKind::Bar) {}
};

class GoToLoungersQueueActionTask final : public GoToQueueActionTask {
    GN_TYPE(GoToLoungersQueueActionTask, GoToQueueActionTask)
public:
    GoToLoungersQueueActionTask() : GoToQueueActionTask(PlaceKind::Loungers) {}
};

class GoToBeachQueueActionTask final : public GoToQueueActionTask {
    GN_TYPE(GoToBeachQueueActionTask, GoToQueueActionTask)
public:
    GoToBeachQueueActionTask() : GoToQueueActionTask(PlaceKind::Beach) {}
};

class WaitBarQueueActionTask final : public WaitQueueActionTask {
    GN_TYPE(WaitBarQueueActionTask, WaitQueueActionTask)
public:
    WaitBarQueueActionTask() : WaitQueueActionTask(PlaceKind::Bar) {}
};

class WaitLoungersQueueActionTask final : public WaitQueueActionTask {
    GN_TYPE(WaitLoungersQueueActionTask, WaitQueueActionTask)
public:
    WaitLoungersQueueActionTask() : WaitQueueActionTask(PlaceKind::Loungers) {}
};

class WaitBeachQueueActionTask final : public WaitQueueActionTask {
    GN_TYPE(WaitBeachQueueActionTask, WaitQueueActionTask)
public:
    WaitBeachQueueActionTask() : WaitQueueActionTask(PlaceKind::Beach) {}
};

}  // namespace Client
