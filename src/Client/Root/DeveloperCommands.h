#pragma once
// The game's developer commands and its sections of the state report, made by the context root
// once its services are initialised and withdrawn when the root goes:
//
//   AddItem TAG COUNT              adds COUNT of an item to the wallet ("AddItem Items/Cash 25";
//                                  a negative COUNT takes away)
//   SetParameterLevel TAG LEVEL    sets a player parameter's upgrade level
//
// and the report's "wallet", "buildings", "workers", "parameters" and "player".

#include <span>
#include <string>

namespace engine {
class Runtime;
namespace ecs {
class Filter;
class World;
}  // namespace ecs
}  // namespace engine

namespace Gannet {
class IGNContainer;
class IGNTagsService;
class GNTag;
}  // namespace Gannet

namespace Client {

class ItemService;
class BuildingsService;
class WorkersService;
class PlayerParametersService;

class DeveloperCommands {
public:
    /// Throws std::logic_error when a service it needs is not bound.
    DeveloperCommands(engine::Runtime& runtime, Gannet::IGNContainer& container);
    ~DeveloperCommands();
    DeveloperCommands(const DeveloperCommands&) = delete;
    DeveloperCommands& operator=(const DeveloperCommands&) = delete;

private:
    std::string AddItem(std::span<const std::string> args) const;
    std::string SetParameterLevel(std::span<const std::string> args) const;
    /// The tag of that full name; a ConsoleError for none.
    const Gannet::GNTag& TagNamed(const std::string& name) const;

    engine::Runtime& runtime_;
    Gannet::IGNTagsService& tags_;
    ItemService& items_;
    BuildingsService& buildings_;
    WorkersService& workers_;
    PlayerParametersService& parameters_;
    engine::ecs::World& world_;
    engine::ecs::Filter& players_;
};

}  // namespace Client
