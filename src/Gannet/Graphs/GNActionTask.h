#pragma once
// The bases of the framework's and the game's action tasks: GNActionTask<> runs on the graph
// owner, GNActionTask<T> on the owner's component of type T. Each task class declares GN_TYPE
// (injection refuses a class that does not) and provides the marked Init(container):
//
//     class WaveActionTask : public Gannet::GNActionTask<> {
//         GN_TYPE(WaveActionTask, GNActionTask<>)
//     protected:
//         void Init(Gannet::IGNContainer* container) override { ... }
//         void OnExecute() override { ...; EndAction(true); }
//     };

#include "Engine/Graphs/ActionTask.h"
#include "Gannet/Graphs/GNGraphTask.h"

#include <type_traits>

namespace Gannet {

template <class TAgent = void>
using GNActionTask =
    std::conditional_t<std::is_void_v<TAgent>, GNGraphTask<engine::graphs::ActionTask>,
                       GNGraphTaskOf<engine::graphs::ActionTask, TAgent>>;

}  // namespace Gannet
