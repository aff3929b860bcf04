/*
 * Looks products up by tag with a linear scan of the database's list; without a database that list
 * is empty, so every look-up by tag throws.
 */
#include "Client/Services/ProductsService.h"

#include <stdexcept>

namespace Client {

const Product& ProductsService::GetProduct(const Gannet::GNTag& productTag) const {
    for (const Product& product : Products()) {
        if (product.Tag() == productTag) {
            return product;
        }
    }
    throw std::invalid_argument("ProductsService: no product " + productTag.Name());
}

std::span<const Product> ProductsService::Products() const {
    if (_productsDatabase == nullptr) {
        return {};
    }
    return _productsDatabase->Products();
}

}  // namespace Client
