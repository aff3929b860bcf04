/*
 * Makes the workers' tasks known to a task registry by name. Each registered type is an alias from
 * the header for one template filled in with a role, counter, relax point or item kind, so a new
 * role needs an alias there and a line here.
 */
#include "Client/Graphs/Worker/WorkerTasks.h"

#include "Engine/Graphs/TaskRegistry.h"

namespace Client {

void RegisterWorkerTasks(engine::graphs::TaskRegistry& tasks) {
    tasks.Register<IfWorkerIsBarCashierConditionTask>("IfWorkerIsBarCashierConditionTask");
    tasks.Register<IfWorkerIsLoungersCashierConditionTask>(
        "IfWorkerIsLoungersCashierConditionTask");
    tasks.Register<IfWorkerIsLoungersCleanerConditionTask>(
        "IfWorkerIsLoungersCleanerConditionTask");
    tasks.Register<IfWorkerIsLoungersCollectorConditionTask>(
        "IfWorkerIsLoungersCollectorConditionTask");
    tasks.Register<GoToBarWorkPointActionTask>("GoToBarWorkPointActionTask");
    tasks.Register<GoToLoungersWorkPointActionTask>("GoToLoungersWorkPointActionTask");
    tasks.Register<GoToLoungersCleanerRelaxPointActionTask>(
        "GoToLoungersCleanerRelaxPointActionTask");
    tasks.Register<GoToLoungersCollectorRelaxPointActionTask>(
        "GoToLoungersCollectorRelaxPointActionTask");
    tasks.Register<LoungersCleanerRelaxActionTask>("LoungersCleanerRelaxActionTask");
    tasks.Register<LoungersCollectorRelaxActionTask>("LoungersCollectorRelaxActionTask");
    // Both work tasks share WorkAsActionTask and differ in their arguments: the cleaner's is
    // filled with Trash and PickableTrash, the collector's with Lounger and PickableLoungers.
    tasks.Register<WorkAsLoungersCleanerActionTask>("WorkAsLoungersCleanerActionTask");
    tasks.Register<WorkAsLoungersCollectorActionTask>("WorkAsLoungersCollectorActionTask");
}

}  // namespace Client
