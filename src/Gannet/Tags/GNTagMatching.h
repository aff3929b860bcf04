#pragma once
// Whether tags and tag sets match. A missing tag (null), and a missing (null) or empty set on
// the left, is a wildcard that matches anything; on the right, a missing tag or a missing or
// empty set matches only a wildcard. Tags compare by id. A present tag whose id is blank is not
// missing: it is compared like any other.

#include "Gannet/Tags/GNTag.h"

#include <vector>

namespace Gannet {

/// True if `tag` is missing; else whether `otherTag` is present and equal to it.
bool HasTag(const GNTag* tag, const GNTag* otherTag);
/// True if `tag` is missing; else whether `otherTags` holds a tag equal to it.
bool HasTag(const GNTag* tag, const std::vector<GNTag>* otherTags);
/// True if `tags` is missing or empty; else whether it holds a tag equal to `otherTag`.
bool HasTag(const std::vector<GNTag>* tags, const GNTag* otherTag);
/// True if `tags` is missing or empty; else whether the two sets share a tag.
bool HasTag(const std::vector<GNTag>* tags, const std::vector<GNTag>* otherTags);

}  // namespace Gannet
