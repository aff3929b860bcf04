#pragma once
// The controller file reader's working state, shared by its three files: the document,
// parameters and states (AnimatorControllerReader.cpp), the transitions
// (AnimatorTransitionReader.cpp) and the shared checks (AnimatorReaderChecks.cpp). Internal to
// the animation module.

#include "Engine/Animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::detail {

/// What a transition's "from" names for every state; no state may have this name.
inline constexpr std::string_view kAnyStateName = "any";

class AnimatorControllerReader {
public:
    explicit AnimatorControllerReader(AnimatorController& controller) : controller_(controller) {}

    void Read(const nlohmann::json& document);

private:
    using json = nlohmann::json;

    void ReadParameter(const json& entry, const std::string& site);
    AnimatorParameterValue ReadDefault(const json& value, AnimatorParameterType type,
                                       const std::string& site) const;
    void ReadState(const json& entry, const std::string& site);
    void ReadTransition(const json& entry, std::string site);
    AnimatorCondition ReadCondition(const json& entry, const std::string& site) const;

    // Lookups by the name at `key`; a name that is not there fails.
    int StateAt(const json& object, std::string_view key, const std::string& site) const;
    /// The parameter named at `key`, which must be a float parameter.
    int FloatParameterAt(const json& object, std::string_view key, const std::string& site) const;
    int ParameterAt(const json& object, std::string_view key, const std::string& site) const;

    // Shared checks. Every failure throws AssetError "<file>: <site>, field "<key>": <message>".
    [[noreturn]] void Fail(std::string_view site, std::string_view message) const;
    [[noreturn]] void FailField(std::string_view site, std::string_view key,
                                std::string_view message) const;
    void RequireObject(const json& value, std::string_view site) const;
    void CheckKeys(const json& object, std::initializer_list<std::string_view> allowed,
                   std::string_view site) const;
    const json& Require(const json& object, std::string_view key, std::string_view site) const;
    /// The array at `key`, or null when the key is absent.
    const json* OptionalArray(const json& object, std::string_view key,
                              std::string_view site) const;
    const std::string& RequireName(const json& object, std::string_view key,
                                   std::string_view site) const;
    float Number(const json& value, std::string_view key, std::string_view site) const;
    int WholeNumber(const json& value, std::string_view key, std::string_view site) const;
    float OptionalNumber(const json& object, std::string_view key, float fallback,
                         std::string_view site) const;
    bool OptionalBool(const json& object, std::string_view key, bool fallback,
                      std::string_view site) const;

    AnimatorController& controller_;
};

/// "a number", or the number itself, as messages show a wrong value.
std::string DescribeJson(const nlohmann::json& value);

}  // namespace engine::detail
