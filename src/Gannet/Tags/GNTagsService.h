#pragma once
// The tags service: builds the groups' tags from the tags database when the container injects
// it (Init) and answers the lookups of IGNTagsService. Bound under IGNTagsService.

#include "Gannet/Core/GNInjection.h"
#include "Gannet/Tags/GNTag.h"
#include "Gannet/Tags/GNTagsDatabase.h"
#include "Gannet/Tags/GNTagsGroup.h"
#include "Gannet/Tags/IGNTagsService.h"

#include <utility>
#include <vector>

namespace Gannet {

class GNTagsService : public IGNTagsService {
    GN_TYPE(GNTagsService, IGNTagsService)
public:
    /// Keeps `database` and builds each group's tags from it, in database order, each tag
    /// named "Group/Tag"; a group id met twice keeps its first place and the later tags. A
    /// null database leaves the service empty.
    void Init(GNTagsDatabase* database);

    const GNTag* GetGNTagByName(std::string_view name) const override;
    const GNTag* GetGNTagByID(std::string_view id) const override;
    const GNTagsGroup* GetGNTagsGroup(const GNTag& tag) const override;

    static void DescribeInjection(GNInjection<GNTagsService>& injection) {
        injection.Method(&GNTagsService::Init);
    }

private:
    // The first tag, in group order and then tag order, for which `matches` holds.
    template <class Predicate>
    const GNTag* FindTag(Predicate matches) const;

    // A list rather than a hash map: lookups go in database order, and there are a handful of
    // groups.
    std::vector<std::pair<GNTagsGroup, std::vector<GNTag>>> _tagsMap;
    GNTagsDatabase* _database = nullptr;
};

}  // namespace Gannet
