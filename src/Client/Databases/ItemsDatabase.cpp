/*
 * Describes the items field and checks that each item's tag is known to the bound tags database.
 * The check throws at the first unknown tag, naming the source, the item's index, and the tag's
 * name and id.
 */
#include "Client/Databases/ItemsDatabase.h"

#include "Engine/Core/Excerpt.h"
#include "Gannet/Core/GNDataError.h"
#include "Gannet/Core/GNFieldSet.h"
#include "Gannet/Core/IGNContainer.h"
#include "Gannet/Tags/GNTagsDatabase.h"

#include <fmt/format.h>

namespace Client {

void ItemsDatabase::CheckReferences(const Gannet::IGNContainer& bound,
                                    std::string_view source) const {
    // An empty catalogue passes even when no tags database is bound.
    if (items.empty()) {
        return;
    }
    const auto* tags = bound.Resolve<Gannet::GNTagsDatabase>();
    if (tags == nullptr) {
        throw Gannet::GNDataError(
            fmt::format("{}: field \"items\": no tags database is bound before it", source));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Gannet::GNTag& tag = items[i]->ItemTag();
        // The index in the message counts from 0, in file order.
        if (!tags->Holds(tag)) {
            throw Gannet::GNDataError(fmt::format(
                "{}: field \"items\"[{}].itemTag: \"{}\" (id \"{}\") is not a tag of the tags "
                "database",
                source, i, engine::Excerpt(tag.Name()), engine::Excerpt(tag.Id())));
        }
    }
}

void ItemsDatabase::DescribeFields(Gannet::GNFieldSet& fields) {
    GNDatabase::DescribeFields(fields);
    fields.Field("items", items);
}

}  // namespace Client
