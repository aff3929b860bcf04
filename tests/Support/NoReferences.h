#pragma once
// A resolver for reading fields that hold no references: every look-up is a mistake.

#include "Engine/Scene/FieldCodec.h"

namespace test_support {

class NoReferences : public engine::ReferenceResolver {
public:
    engine::GameObject& ResolveObject(std::string_view) override {
        throw engine::FieldError("no objects");
    }
    engine::Component* ResolveComponentId(std::string_view) override {
        throw engine::FieldError("no ids");
    }
    void CheckAssetKey(std::string_view) override { throw engine::FieldError("no assets"); }
};

}  // namespace test_support
