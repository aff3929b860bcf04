#pragma once
// The game's developer commands and its sections of the state report, made by the context root
// once its services are initialised and withdrawn when the root goes:
//
//   AddItem TAG COUNT              adds COUNT of an item to the wallet ("AddItem Items/Cash 25";
//                                  a negative COUNT takes away)
//   SetParameterLevel TAG LEVEL    sets a player parameter's upgrade level
//   Spawn TEMPLATE COUNT X Z       puts COUNT pooled objects of a template around the world
//                                  point (X, 0, Z) ("Spawn Trash/Trash 1 3 2 -2")
//   Unlock TAG                     completes a building or worker purchase as if paid
//   Pay TAG COUNT                  pays COUNT into a building or worker purchase (nothing leaves
//                                  the wallet)
//   SpawnInto TEMPLATE COUNT DELAY X Z TARGET
//                                  orders COUNT pooled objects made at (X, 0, Z), one every
//                                  DELAY seconds, each flying into the stack of the active
//                                  object named TARGET ("SpawnInto Items/Cash 5 0.2 0 0 Player")
//
// and the report's "wallet", "moneyLabels" (every money label: its owner's name, whether it is
// shown and its text), "buildings", "workers", "parameters" and "player"; and, for the
// carrying (DeveloperCommandsCarrying.cpp), "stacks" (every stack: its owner's name, capacity,
// the tags of its items column by column bottom first, and how many items fly into it),
// "items" (the free pickable items, counted by pool template, or by name for content placed in
// the scene), "pools" (the idle instances waiting in each template's pool) and "spawners" (each
// spawn order under way: its template, the count still to come, and its target's name, null
// once the target is gone); and, for the
// generators (DeveloperCommandsGenerators.cpp), "generators" (every machine: its name, its phase
// (waiting, calling in, crafting, dropping, cooling down), the ready items of each input stack
// against the number needed, and the items on its output stack); and, for the
// economy (DeveloperCommandsEconomy.cpp), "payZones" (every pay zone: its purchase, where it is,
// whether it is shown and locked, and what is still due) and "standing" (the buildings shown in
// the level, by name and tag); and, for the counters (DeveloperCommandsCounters.cpp),
// "counters" (every counter: its name, the world position of its serving spot, its queue's
// visitor count and first visitor's wish, the items in its stock, the bundles on its cash stack,
// and whether somebody attends it); "balance" (the run's purchases, cash and longest stretch
// without a purchase, as --report writes it); for the sound (DeveloperCommandsSound.cpp), the
// command SetMuted on|off (as the HUD's switch: saved) and "sound" (whether it is muted,
// whether an output is open, and how often each effect has played); and, for the screens
// (DeveloperCommandsScreens.cpp), "screens" (every screen of the UI database by name: shown,
// showing, closing or closed), and the lookup that lets input scripts click buttons by
// identifier; and, for the beach (DeveloperCommandsBeach.cpp), the command
//
//   WalkOnBeach COUNT              sends COUNT stand-ins for visitors bound for the beach
//                                  walking onto it from behind, on into the sea, where they
//                                  leave the level
//
// and the sections "beach" (its state: polluting, dirty or resting; walkCount; occupancy; the
// visitors on the sand; each hill's height; the castles standing; the sea items out), "tool"
// (whether the player's cleaning tool is on, and its width) and "trash" (the trash lying free,
// and in flight); and, for the visitors (DeveloperCommandsVisitors.cpp), the command
//
//   SpawnVisitor [COUNT]           orders COUNT visitors (1 unless given) at the spawn points in
//                                  turn, whatever their spawn timers say; the pool gives what it
//                                  can
//
// and the sections "visitors" (the live visitors' count, how many are bound for the bar, the
// loungers and the beach, and how many are queuing, being served, strolling on the beach, on a
// lounger and leaving) and "queues" (every queue: its name, length and maxQueueCount); and,
// for the staff (DeveloperCommandsStaff.cpp), "staff" (every hired worker in the level: its
// role, what it is doing, where it is and how many items it carries); and, for the
// notifications (DeveloperCommandsNotifications.cpp), "bubbles" (every live bubble: its kind,
// text, counter or emoji, the text or the icon it shows, and its requester's name, null
// without one); and, for the guidance (DeveloperCommandsGuidance.cpp), the command
// SetGuidance on|off (as the HUD's switch: saved) and "guidance" (whether it is on, the
// first-session step shown, the next goal and whether the ground arrow points at it).

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Runtime;
namespace ecs {
class Filter;
class World;
struct PackedEntity;
}  // namespace ecs
}  // namespace engine

namespace Gannet {
class IGNContainer;
class IGNTagsService;
class GNPoolsDatabase;
class GNPrefabContainer;
class GNSplitPoolService;
class GNTag;
class GNUIDatabase;
class IGNUIService;
}  // namespace Gannet

namespace Client {

class ItemService;
class BuildingsService;
class WorkersService;
class PlayerParametersService;
class SoundService;
class BalanceService;
class GuidanceService;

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
    nlohmann::json MoneyLabels() const;

    // The carrying's command and report sections (DeveloperCommandsCarrying.cpp).
    void RegisterCarrying();
    void UnregisterCarrying();
    std::string Spawn(std::span<const std::string> args) const;
    std::string SpawnInto(std::span<const std::string> args) const;
    /// The entity of the active object named `ownerName`, which has a stack that takes the
    /// pickable items of the template `item`; a ConsoleError otherwise.
    engine::ecs::PackedEntity StackTaking(const std::string& ownerName,
                                          const Gannet::GNPrefabContainer& item,
                                          const std::string& itemName) const;
    nlohmann::json Stacks() const;
    nlohmann::json FreeItems() const;
    nlohmann::json IdleInPools() const;
    nlohmann::json Spawners() const;
    /// The pool template an object came from, or the object's own name for content placed in
    /// the scene.
    std::string TemplateOf(const engine::GameObject& object) const;

    // The generators' report section (DeveloperCommandsGenerators.cpp).
    void RegisterGenerators();
    void UnregisterGenerators();
    nlohmann::json Generators() const;
    std::string GeneratorState(int machine) const;
    // The economy's commands and report section (DeveloperCommandsEconomy.cpp).
    void RegisterEconomy();
    void UnregisterEconomy();
    std::string Unlock(std::span<const std::string> args) const;
    std::string Pay(std::span<const std::string> args) const;
    nlohmann::json PayZones() const;
    nlohmann::json Standing() const;
    /// The building or worker of that full name; a ConsoleError for any other.
    const Gannet::GNTag& PurchaseNamed(const std::string& name) const;
    // The counters' report section (DeveloperCommandsCounters.cpp).
    void RegisterCounters();
    void UnregisterCounters();
    nlohmann::json Counters() const;
    // The sound's command and report section (DeveloperCommandsSound.cpp).
    void RegisterSound();
    void UnregisterSound();
    std::string SetMuted(std::span<const std::string> args) const;
    nlohmann::json SoundReport() const;
    // The screens' report section and the scripts' button lookup (DeveloperCommandsScreens.cpp).
    void RegisterScreens(Gannet::IGNContainer& container);
    void UnregisterScreens();
    nlohmann::json Screens() const;
    std::optional<glm::vec2> LocateButton(std::string_view name, int index) const;
    // The beach's command and report sections (DeveloperCommandsBeach.cpp).
    void RegisterBeach();
    void UnregisterBeach();
    std::string WalkOnBeach(std::span<const std::string> args) const;
    nlohmann::json BeachReport() const;
    nlohmann::json ToolReport() const;
    nlohmann::json TrashReport() const;
    // The visitors' command and report sections (DeveloperCommandsVisitors.cpp).
    void RegisterVisitors();
    void UnregisterVisitors();
    std::string SpawnVisitor(std::span<const std::string> args) const;
    nlohmann::json Visitors() const;
    nlohmann::json Queues() const;
    /// The first visitor in `queue` when it is a counter's queue; -1 otherwise.
    int FirstInCounterLine(int queue) const;
    // The staff's report section (DeveloperCommandsStaff.cpp).
    void RegisterStaff();
    void UnregisterStaff();
    nlohmann::json Staff() const;
    // The notifications' report section (DeveloperCommandsNotifications.cpp).
    void RegisterNotifications();
    void UnregisterNotifications();
    nlohmann::json Bubbles() const;
    // The guidance's command and report section (DeveloperCommandsGuidance.cpp).
    void RegisterGuidance(Gannet::IGNContainer& container);
    void UnregisterGuidance();
    std::string SetGuidance(std::span<const std::string> args) const;
    nlohmann::json GuidanceReport() const;

    engine::Runtime& runtime_;
    Gannet::IGNTagsService& tags_;
    ItemService& items_;
    BuildingsService& buildings_;
    WorkersService& workers_;
    PlayerParametersService& parameters_;
    SoundService& sound_;
    BalanceService& balance_;
    Gannet::GNSplitPoolService& pools_;
    /// Null without a pools database: then there are no templates to spawn or report.
    const Gannet::GNPoolsDatabase* poolsDatabase_;
    engine::ecs::World& world_;
    engine::ecs::Filter& players_;
    engine::ecs::Filter& moneyLabels_;
    engine::ecs::Filter& stacks_;
    engine::ecs::Filter& freeItems_;
    engine::ecs::Filter& flights_;
    engine::ecs::Filter* generators_ = nullptr;
    engine::ecs::Filter* payZones_ = nullptr;
    engine::ecs::Filter* buildingObjects_ = nullptr;
    engine::ecs::Filter& spawners_;
    engine::ecs::Filter* counters_ = nullptr;
    Gannet::IGNUIService* ui_ = nullptr;
    const Gannet::GNUIDatabase* uiDatabase_ = nullptr;
    engine::ecs::Filter* beaches_ = nullptr;
    engine::ecs::Filter* castles_ = nullptr;
    engine::ecs::Filter* seaItems_ = nullptr;
    engine::ecs::Filter* trash_ = nullptr;
    engine::ecs::Filter* tools_ = nullptr;
    engine::ecs::Filter* visitors_ = nullptr;
    engine::ecs::Filter* spawnPoints_ = nullptr;
    engine::ecs::Filter* queues_ = nullptr;
    engine::ecs::Filter* counterZones_ = nullptr;
    engine::ecs::Filter* staff_ = nullptr;
    engine::ecs::Filter* bubbles_ = nullptr;
    /// Null in a scene without guidance.
    GuidanceService* guidance_ = nullptr;
};

}  // namespace Client
