#pragma once
// The tags service as its users see it: tags and groups looked up by name, id or membership.
// Lookups that find nothing return null; the pointers stay valid while the service lives and
// is not initialised again.

#include "Gannet/Core/IGNService.h"
#include "Gannet/Tags/GNTag.h"
#include "Gannet/Tags/GNTagsGroup.h"

#include <string_view>

namespace Gannet {

class IGNTagsService : public virtual IGNService {
    GN_TYPE(IGNTagsService, IGNService)
public:
    /// The first tag, in group order and then tag order, whose full name is `name`.
    virtual const GNTag* GetGNTagByName(std::string_view name) const = 0;
    /// The first tag, in the same order, whose id is `id`.
    virtual const GNTag* GetGNTagByID(std::string_view id) const = 0;
    /// The first group whose tags match `tag` by HasTag(tags, tag); a group without tags
    /// matches every tag, so it wins over the groups after it.
    virtual const GNTagsGroup* GetGNTagsGroup(const GNTag& tag) const = 0;
};

}  // namespace Gannet
