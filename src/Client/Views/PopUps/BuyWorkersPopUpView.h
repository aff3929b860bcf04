#pragma once
// The hiring pop-up ("PopUps/Buy Workers"): a pop-up whose worker rows refresh, in order, each
// time it is shown.

#include "Client/Views/PopUps/WorkerView.h"
#include "Gannet/UI/PopUpView.h"

#include <vector>

namespace Client {

class BuyWorkersPopUpView : public Gannet::PopUpView {
    GN_TYPE(BuyWorkersPopUpView, PopUpView)
public:
    BuyWorkersPopUpView() = default;
    BuyWorkersPopUpView(const BuyWorkersPopUpView& other)
        : GNObject(other), IGNInjectable(other), PopUpView(other), workerViews(other.workerViews) {}

    std::vector<WorkerView*> workerViews;

    static void DescribeFields(engine::FieldList<BuyWorkersPopUpView>& fields) {
        DescribePopUpFields(fields);
        fields.Field("workerViews", &BuyWorkersPopUpView::workerViews);
    }

protected:
    void OnShowScreen() override {
        PopUpView::OnShowScreen();
        for (WorkerView* row : workerViews) {
            if (row) {
                row->UpdateView();
            }
        }
    }
};

}  // namespace Client
