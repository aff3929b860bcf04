/*
 * Refreshes an authored list of parameter rows whenever the pop-up is shown. The base class's show
 * step runs first, then UpdateView is called on the rows in list order. While the pop-up stays
 * open, a row refreshes itself through its own event listener.
 */
#pragma once
// The upgrade pop-up ("PopUps/Upgrade Player"): a pop-up whose parameter rows refresh, in
// order, each time it is shown.

#include "Client/Views/PopUps/PlayerParameterView.h"
#include "Gannet/UI/PopUpView.h"

#include <vector>

namespace Client {

class UpgradePlayerParametersPopUpView : public Gannet::PopUpView {
    GN_TYPE(UpgradePlayerParametersPopUpView, PopUpView)
public:
    UpgradePlayerParametersPopUpView() = default;
    UpgradePlayerParametersPopUpView(const UpgradePlayerParametersPopUpView& other)
        : GNObject(other),
          IGNInjectable(other),
          PopUpView(other),
          playerParametersViews(other.playerParametersViews) {}

    std::vector<PlayerParameterView*> playerParametersViews;

    static void DescribeFields(engine::FieldList<UpgradePlayerParametersPopUpView>& fields) {
        DescribePopUpFields(fields);
        fields.Field("playerParametersViews",
                     &UpgradePlayerParametersPopUpView::playerParametersViews);
    }

protected:
    void OnShowScreen() override {
        PopUpView::OnShowScreen();
        for (PlayerParameterView* row : playerParametersViews) {
            // An empty slot in the list is skipped. A row whose Init failed ignores the call by
            // itself.
            if (row) {
                row->UpdateView();
            }
        }
    }
};

}  // namespace Client
