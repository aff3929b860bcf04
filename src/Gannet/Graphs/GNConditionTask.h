#pragma once
// The bases of the framework's and the game's condition tasks: GNConditionTask<> runs on the
// graph owner, GNConditionTask<T> on the owner's component of type T. Each task class declares
// GN_TYPE and provides the marked Init(container); a condition that listens to a service from
// Init listens from the task's first use, not from its graph's start:
//
//     class WavedConditionTask : public Gannet::GNConditionTask<> {
//         GN_TYPE(WavedConditionTask, GNConditionTask<>)
//     protected:
//         void Init(Gannet::IGNContainer* container) override { ... }
//         bool OnCheck() override { ... }
//     };

#include "Engine/Graphs/ConditionTask.h"
#include "Gannet/Graphs/GNGraphTask.h"

#include <type_traits>

namespace Gannet {

template <class TAgent = void>
using GNConditionTask =
    std::conditional_t<std::is_void_v<TAgent>, GNGraphTask<engine::graphs::ConditionTask>,
                       GNGraphTaskOf<engine::graphs::ConditionTask, TAgent>>;

}  // namespace Gannet
