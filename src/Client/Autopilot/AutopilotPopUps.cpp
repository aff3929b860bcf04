/*
 * Turns the rows of the upgrade and hiring pop-ups into a price or a point to press. Connect must
 * have returned true first, since the other methods use the service pointers unchecked.
 * CheapestUpgrade and CheapestHire pass the price of each eligible row to Offer::Consider;
 * UpgradeOffer and HiringOffer keep just the price, Press just the button. No offer is stored
 * between calls, so an answer holds for the cash and the service state of that moment.
 */
#include "Client/Autopilot/AutopilotPopUps.h"

#include "Client/Services/BuildingsService.h"
#include "Client/Services/PlayerParametersService.h"
#include "Client/Services/WorkersService.h"
#include "Client/Views/PopUps/BuyWorkersPopUpView.h"
#include "Client/Views/PopUps/UpgradePlayerParametersPopUpView.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Gannet/Core/IGNContainer.h"
#include "Gannet/Generated/GNButtons.h"
#include "Gannet/Generated/GNScreens.h"
#include "Gannet/Generated/GNTags.h"
#include "Gannet/UI/IGNUIService.h"

namespace Client {

namespace {

using Gannet::Generated::GNButtons;
using Gannet::Generated::GNScreens;

// The middle of a widget on the screen, where a finger presses it.
std::optional<glm::vec2> MiddleOf(const engine::ui::RectTransform* widget) {
    // A widget hidden by itself or through a parent gives no point, so no press lands where
    // nothing is drawn.
    if (!widget || !widget->gameObject().activeInHierarchy()) {
        return std::nullopt;
    }
    glm::vec2 corners[4];
    widget->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre: (100, 40) and (300,
    // 100) give (200, 70).
    return (corners[0] + corners[2]) * 0.5f;
}

// The view of a pop-up, null before its scene is loaded. The object registered for the screen
// may be a part of it (the window its animation moves), under the view; closed, it is hidden.
template <class View>
const View* ViewOf(const Gannet::IGNUIService& ui, const Gannet::GNScreen& screen) {
    const engine::GameObject* root = ui.GetScreenRootGO(screen);
    return root ? root->GetComponentInParent<View>(true) : nullptr;
}

}  // namespace

// A price of 0 means no offer yet, so an offer of 0 or less is refused. With 100 in cash, offers
// of 120, 80, 50 and 50 leave 50 with the third row's button, as a tie keeps the earlier row.
void AutopilotPopUps::Offer::Consider(int offered, int cash, const engine::Component* at) {
    if (offered > 0 && offered <= cash && (price == 0 || offered < price)) {
        price = offered;
        button = at;
    }
}

bool AutopilotPopUps::Connect(Gannet::IGNContainer& container) {
    ui_ = container.Resolve<Gannet::IGNUIService>();
    parameters_ = container.Resolve<PlayerParametersService>();
    buildings_ = container.Resolve<BuildingsService>();
    workers_ = container.Resolve<WorkersService>();
    return ui_ && parameters_ && buildings_ && workers_;
}

AutopilotPopUps::Offer AutopilotPopUps::CheapestUpgrade(int cash) const {
    Offer cheapest;
    if (const auto* view =
            ViewOf<UpgradePlayerParametersPopUpView>(*ui_, GNScreens::PopUps__Upgrade_Player())) {
        for (const PlayerParameterView* row : view->playerParametersViews) {
            // A parameter without a next upgrade is skipped before its price is asked.
            if (row && parameters_->HasNextUpgrade(row->parameterTag)) {
                cheapest.Consider(parameters_->GetNextUpgradePrice(row->parameterTag), cash,
                                  row->upgradeButtonView);
            }
        }
    }
    return cheapest;
}

AutopilotPopUps::Offer AutopilotPopUps::CheapestHire(int cash) const {
    Offer cheapest;
    const auto* view = ViewOf<BuyWorkersPopUpView>(*ui_, GNScreens::PopUps__Buy_Workers());
    if (!view) {
        return cheapest;
    }
    // Workers already hired are passed over. A locking tag that the buildings service has no
    // element for counts as no lock.
    for (const WorkerView* row : view->workerViews) {
        // A row stays locked until its building stands.
        if (row && !workers_->IsUnlock(row->workerTag) &&
            (!buildings_->HasElement(row->lockedByBuildingTag) ||
             buildings_->IsUnlock(row->lockedByBuildingTag))) {
            cheapest.Consider(
                workers_->GetCostCount(row->workerTag, Gannet::Generated::GNTags::Items__Cash()),
                cash, row->buyWorkerButtonView);
        }
    }
    return cheapest;
}

int AutopilotPopUps::UpgradeOffer(int cash) const {
    return CheapestUpgrade(cash).price;
}

int AutopilotPopUps::HiringOffer(int cash) const {
    return CheapestHire(cash).price;
}

// Anything but Closed counts here, while Press wants Shown: during an animation this is true and
// Press returns nothing.
bool AutopilotPopUps::AnyOpen() const {
    return ui_->GetScreenState(GNScreens::PopUps__Upgrade_Player()) !=
               Gannet::GNScreenState::Closed ||
           ui_->GetScreenState(GNScreens::PopUps__Buy_Workers()) != Gannet::GNScreenState::Closed;
}

std::optional<glm::vec2> AutopilotPopUps::Press(int cash) const {
    const auto press = [this](const Offer& offer, const Gannet::GNButton& close) {
        // Without an affordable offer the button is null, and the pop-up's close button is pressed
        // instead.
        const engine::Component* button = offer.button;
        return MiddleOf(button ? button->gameObject().GetComponent<engine::ui::RectTransform>()
                               : ui_->GetButton(close, 0));
    };
    if (ui_->GetScreenState(GNScreens::PopUps__Upgrade_Player()) == Gannet::GNScreenState::Shown) {
        return press(CheapestUpgrade(cash), GNButtons::PopUps__Upgrade_Player__Close());
    }
    if (ui_->GetScreenState(GNScreens::PopUps__Buy_Workers()) == Gannet::GNScreenState::Shown) {
        return press(CheapestHire(cash), GNButtons::PopUps__Buy_Workers__Close());
    }
    return std::nullopt;
}

}  // namespace Client
