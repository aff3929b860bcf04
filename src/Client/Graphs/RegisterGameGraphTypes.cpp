#include "Client/Graphs/RegisterGameGraphTypes.h"

#include "Client/Graphs/Worker/WorkerTasks.h"
#include "Engine/Graphs/GraphRuntime.h"
#include "Gannet/Graphs/RegisterGannetGraphTypes.h"

namespace Client {

void RegisterGameGraphTypes(engine::graphs::GraphRuntime& runtime) {
    Gannet::RegisterGannetGraphTypes(runtime);
    RegisterWorkerTasks(runtime.tasks());
}

}  // namespace Client
