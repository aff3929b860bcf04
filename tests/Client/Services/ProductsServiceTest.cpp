/*
 * Checks price, prefab and icon lookups by tag. A ProductsDatabase is filled from JSON built in
 * the test, bound in a GNContainer and injected into a ProductsService, which then answers from
 * those records. Binding has to come before Inject, since the service gets its database there.
 */
#include "Client/Objects/RecordJson.h"
#include "Client/Services/ProductsService.h"
#include "Gannet/Core/GNContainer.h"
#include "Gannet/Generated/GNPrefabs.h"
#include "Gannet/Generated/GNTags.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Client {
namespace {

using Gannet::GNPrefab;
using Gannet::GNTag;
using Gannet::Generated::GNPrefabs;
using Gannet::Generated::GNTags;

nlohmann::json Product(const GNTag& tag, const GNPrefab& prefab, int price) {
    return {{"tag", WriteDataIdentifier(tag)},
            {"prefab", WriteDataIdentifier(prefab)},
            {"icon", "sprites/Icons/" + prefab.Name()},
            {"cost", {{"costTag", WriteDataIdentifier(GNTags::Items__Cash())}, {"count", price}}}};
}

TEST(ProductsService, AnswersWithTheFirstProductOfATagAndRefusesOthers) {
    ProductsDatabase database;
    // Bar_Food is listed twice, at 10 and at 99. Lookups must answer with the earlier record, so
    // the price is 10, yet the list keeps both and its size is 3.
    database.ReadJson({{"products",
                        {Product(GNTags::Items__Bar_Food(), GNPrefabs::Items__Bar_Food(), 10),
                         Product(GNTags::Items__Lounger(), GNPrefabs::Items__Lounger(), 15),
                         Product(GNTags::Items__Bar_Food(), GNPrefabs::Items__Cash(), 99)}}},
                      "test products");
    Gannet::GNContainer container;
    container.Bind(&database);
    ProductsService products;
    container.Inject(&products);

    const GNTag& food = GNTags::Items__Bar_Food();
    EXPECT_EQ(products.GetProduct(food).Cost().Count(), 10);
    EXPECT_EQ(products.GetCost(food).CostTag(), GNTags::Items__Cash());
    EXPECT_EQ(products.GetPrefabByTag(food), GNPrefabs::Items__Bar_Food());
    EXPECT_EQ(products.GetIcon(food), "sprites/Icons/Items/Bar Food");
    EXPECT_EQ(products.GetCost(GNTags::Items__Lounger()).Count(), 15);
    // A tag with no product throws instead of giving an empty record.
    EXPECT_THROW(products.GetProduct(GNTags::Items__Trash()), std::invalid_argument);
    EXPECT_EQ(products.Products().size(), 3u);
}

TEST(ProductsService, WithoutADatabaseThereIsNoProduct) {
    // Nothing is injected here: the list is empty, and a lookup throws as for an unknown tag.
    ProductsService products;
    EXPECT_TRUE(products.Products().empty());
    EXPECT_THROW(products.GetCost(GNTags::Items__Bar_Food()), std::invalid_argument);
}

}  // namespace
}  // namespace Client
