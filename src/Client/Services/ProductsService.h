#pragma once
// Answers questions about the goods of the issue zones: their pool templates, icons and prices,
// from the products database. When two products share a tag, the earlier one answers.

#include "Client/Databases/ProductsDatabase.h"
#include "Client/Objects/Cost.h"
#include "Client/Objects/Product.h"
#include "Gannet/Core/GNInjection.h"
#include "Gannet/Core/IGNService.h"
#include "Gannet/Pools/GNPrefab.h"
#include "Gannet/Tags/GNTag.h"

#include <span>
#include <string>

namespace Client {

class ProductsService : public virtual Gannet::IGNService {
    GN_TYPE(ProductsService, Gannet::IGNService)
public:
    static void DescribeInjection(Gannet::GNInjection<ProductsService>& injection) {
        injection.Field(&ProductsService::_productsDatabase);
    }

    /// The first product, in database order, with this tag. Throws std::invalid_argument when
    /// there is none (or no products database is bound).
    const Product& GetProduct(const Gannet::GNTag& productTag) const;
    /// What a visitor pays for one unit.
    const Cost& GetCost(const Gannet::GNTag& productTag) const {
        return GetProduct(productTag).Cost();
    }
    /// The sprite's asset key.
    const std::string& GetIcon(const Gannet::GNTag& productTag) const {
        return GetProduct(productTag).Icon();
    }
    const Gannet::GNPrefab& GetPrefabByTag(const Gannet::GNTag& tag) const {
        return GetProduct(tag).Prefab();
    }
    /// Every product, in database order.
    std::span<const Product> Products() const;

private:
    ProductsDatabase* _productsDatabase = nullptr;
};

}  // namespace Client
