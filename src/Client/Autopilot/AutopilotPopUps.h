#pragma once
// The autopilot's reading of the upgrade and hiring pop-ups, as a player reads them: each row's
// price on its button, a worker's row locked until its building stands. It tells what each
// pop-up offers for the cash in hand (to decide whether walking into its zone is worth it) and,
// while one is shown, where on the screen to press: the button of the cheapest offer the cash
// covers, or the close button once none is left.

#include <glm/vec2.hpp>

#include <optional>

namespace engine {
class Component;
}

namespace Gannet {
class IGNContainer;
class IGNUIService;
}  // namespace Gannet

namespace Client {

class BuildingsService;
class PlayerParametersService;
class WorkersService;

class AutopilotPopUps {
public:
    /// Finds the services; false while one is missing.
    bool Connect(Gannet::IGNContainer& container);

    /// The cheapest upgrade, or hire, that `cash` covers; 0 for none.
    int UpgradeOffer(int cash) const;
    int HiringOffer(int cash) const;

    /// A pop-up is on the screen (also while it opens or closes): the walk waits.
    bool AnyOpen() const;
    /// Where to press, in screen pixels from the bottom left, while a pop-up is shown; nothing
    /// while none is, or its buttons cannot be found.
    std::optional<glm::vec2> Press(int cash) const;

private:
    /// The cheapest offer of a pop-up within the cash: its price (0 for none) and button.
    struct Offer {
        int price = 0;
        const engine::Component* button = nullptr;

        void Consider(int offered, int cash, const engine::Component* at);
    };
    Offer CheapestUpgrade(int cash) const;
    Offer CheapestHire(int cash) const;

    Gannet::IGNUIService* ui_ = nullptr;
    PlayerParametersService* parameters_ = nullptr;
    BuildingsService* buildings_ = nullptr;
    WorkersService* workers_ = nullptr;
};

}  // namespace Client
