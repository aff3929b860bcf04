#pragma once
// The events database: every event of the game, in groups. Its constants table is GNEvents
// (each event as "Group/Event").

#include "Gannet/Core/GNDatabase.h"
#include "Gannet/Events/GNEventsGroupContainer.h"

#include <string>
#include <utility>
#include <vector>

namespace Gannet {

class GNEventsDatabase : public GNDatabase {
    GN_TYPE(GNEventsDatabase, GNDatabase)
public:
    GNEventsDatabase() = default;
    explicit GNEventsDatabase(std::vector<GNEventsGroupContainer> groups)
        : eventsGroupContainers(std::move(groups)) {}

    std::string Title() const override { return "Events"; }
    void Generate(std::vector<GNGenerationData>& generationData) const override;

    const std::vector<GNEventsGroupContainer>& EventsGroupContainers() const {
        return eventsGroupContainers;
    }

protected:
    void DescribeFields(GNFieldSet& fields) override;

private:
    std::vector<GNEventsGroupContainer> eventsGroupContainers;
};

}  // namespace Gannet
