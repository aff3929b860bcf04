/*
 * The overloads all come down to the single-tag comparison, with the set versions stopping at the
 * first matching pair. The sides are not interchangeable, because only the left one can be a
 * wildcard.
 */
#include "Gannet/Tags/GNTagMatching.h"

#include <algorithm>

namespace Gannet {

bool HasTag(const GNTag* tag, const GNTag* otherTag) {
    return tag == nullptr || (otherTag != nullptr && tag->Equals(*otherTag));
}

bool HasTag(const GNTag* tag, const std::vector<GNTag>* otherTags) {
    // Tested before the set, so a missing tag matches even when otherTags is null or empty.
    if (tag == nullptr) {
        return true;
    }
    return otherTags != nullptr && std::any_of(otherTags->begin(), otherTags->end(),
                                               [tag](const GNTag& t) { return HasTag(tag, &t); });
}

bool HasTag(const std::vector<GNTag>* tags, const GNTag* otherTag) {
    // any_of over no elements is false, so without this test an empty set would match nothing
    // instead of everything.
    if (tags == nullptr || tags->empty()) {
        return true;
    }
    return std::any_of(tags->begin(), tags->end(),
                       [otherTag](const GNTag& t) { return HasTag(&t, otherTag); });
}

bool HasTag(const std::vector<GNTag>* tags, const std::vector<GNTag>* otherTags) {
    if (tags == nullptr || tags->empty()) {
        return true;
    }
    return std::any_of(tags->begin(), tags->end(),
                       [otherTags](const GNTag& t) { return HasTag(&t, otherTags); });
}

}  // namespace Gannet
