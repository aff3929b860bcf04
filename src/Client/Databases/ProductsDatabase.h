#pragma once
// The goods the issue zones hand out, with their templates, icons and prices
// (assets/databases/Products.json). Its title is "ZonesDatabase".

#include "Client/Objects/Product.h"
#include "Gannet/Core/GNDatabase.h"

#include <string>
#include <vector>

namespace Client {

class ProductsDatabase : public Gannet::GNDatabase {
    GN_TYPE(ProductsDatabase, Gannet::GNDatabase)
public:
    std::string Title() const override { return "ZonesDatabase"; }

    /// In file order; empty, never missing, until read.
    const std::vector<Product>& Products() const { return products; }

protected:
    void DescribeFields(Gannet::GNFieldSet& fields) override;

private:
    std::vector<Product> products;
};

}  // namespace Client
