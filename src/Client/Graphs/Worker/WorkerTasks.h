#pragma once
// The workers' graph tasks, under the names the graph files use (assets/graphs/Worker.json): role
// conditions that let one graph serve every role, the cashiers' walk to their counters, and the
// collectors' and cleaners' rest and work.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/LoungersModule/Components/LoungerMarks.h"
#include "Client/Features/WorkerModule/Components/Worker.h"
#include "Client/Features/WorkerModule/Pickables.h"
#include "Client/Graphs/Worker/GoToRelaxPointActionTask.h"
#include "Client/Graphs/Worker/GoToWorkPointActionTask.h"
#include "Client/Graphs/Worker/IfWorkerIsConditionTask.h"
#include "Client/Graphs/Worker/RelaxActionTask.h"
#include "Client/Graphs/Worker/WorkAsActionTask.h"

namespace engine::graphs {
class TaskRegistry;
}  // namespace engine::graphs

namespace Client {

using IfWorkerIsBarCashierConditionTask = IfWorkerIsConditionTask<BarCashier>;
using IfWorkerIsLoungersCashierConditionTask = IfWorkerIsConditionTask<LoungersCashier>;
using IfWorkerIsLoungersCleanerConditionTask = IfWorkerIsConditionTask<LoungersCleaner>;
using IfWorkerIsLoungersCollectorConditionTask = IfWorkerIsConditionTask<LoungersCollector>;

using GoToBarWorkPointActionTask = GoToWorkPointActionTask<BarIssueZone>;
using GoToLoungersWorkPointActionTask = GoToWorkPointActionTask<LoungersIssueZone>;

using GoToLoungersCleanerRelaxPointActionTask = GoToRelaxPointActionTask<LoungersCleanerRelaxPoint>;
using GoToLoungersCollectorRelaxPointActionTask =
    GoToRelaxPointActionTask<LoungersCollectorRelaxPoint>;

using LoungersCleanerRelaxActionTask = RelaxActionTask<PickableTrash>;
using LoungersCollectorRelaxActionTask = RelaxActionTask<PickableLoungers>;

using WorkAsLoungersCleanerActionTask = WorkAsActionTask<Trash, PickableTrash>;
using WorkAsLoungersCollectorActionTask = WorkAsActionTask<Lounger, PickableLoungers>;

/// Registers every worker task with the graph runtime's `tasks`.
void RegisterWorkerTasks(engine::graphs::TaskRegistry& tasks);

}  // namespace Client
