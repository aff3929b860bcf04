#pragma once
// The serialised fields of one data asset, as the asset lists them in DescribeFields: each
// field's JSON name and a reference to the member. Reading parses a value into a temporary
// (GNFieldValue) that is assigned only when asked, so an update of several fields can check
// all of them before it changes any.

#include "Gannet/Core/GNDataJson.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Gannet {

/// A parsed value waiting to be assigned to its field.
class GNFieldValue {
public:
    virtual ~GNFieldValue() = default;
    /// Moves the value into the field; does not throw.
    virtual void Assign() noexcept = 0;
};

/// One serialised member.
class GNField {
public:
    explicit GNField(std::string name) : name_(std::move(name)) {}
    virtual ~GNField() = default;

    const std::string& Name() const { return name_; }
    /// Parses `json` for this field without touching the member. Throws GNDataError whose
    /// text is the path below the field and the reason (see GNDataJson.h).
    virtual std::unique_ptr<GNFieldValue> Parse(const nlohmann::json& json) const = 0;
    /// The member's current value.
    virtual nlohmann::json Write() = 0;

private:
    std::string name_;
};

class GNFieldSet {
public:
    /// Lists `member` under `name`; it must outlive the set. Throws std::logic_error for a
    /// name listed twice.
    template <class T>
    GNFieldSet& Field(std::string name, T& member) {
        if (Find(name) != nullptr) {
            throw std::logic_error("Data field \"" + name + "\" is listed twice");
        }
        fields_.push_back(std::make_unique<TypedField<T>>(std::move(name), member));
        return *this;
    }

    /// The field listed under `name`, or null.
    const GNField* Find(std::string_view name) const;
    /// Every field, in listing order.
    const std::vector<std::unique_ptr<GNField>>& Fields() const { return fields_; }

private:
    template <class T>
    class TypedValue final : public GNFieldValue {
    public:
        TypedValue(T& member, T value) : member_(member), value_(std::move(value)) {}
        void Assign() noexcept override { member_ = std::move(value_); }

    private:
        T& member_;
        T value_;
    };

    template <class T>
    class TypedField final : public GNField {
    public:
        TypedField(std::string name, T& member) : GNField(std::move(name)), member_(member) {}
        std::unique_ptr<GNFieldValue> Parse(const nlohmann::json& json) const override {
            return std::make_unique<TypedValue<T>>(member_, GNParsed(json, member_));
        }
        nlohmann::json Write() override { return GNToJson(member_); }

    private:
        T& member_;
    };

    std::vector<std::unique_ptr<GNField>> fields_;
};

}  // namespace Gannet
