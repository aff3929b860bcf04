#pragma once
// Shared by the screen service's view, animation and graph task tests: the runtime with a
// screen service bound in the context root's container, and screens made in code: a canvas
// object with a canvas group and the view the test names, injected as the game injects views.

#include "../Graphs/GNGraphTestWorld.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Gannet/UI/GNUIService.h"

#include <memory>

namespace Gannet::test {

class UITestWorld : public GNGraphTestWorld {
protected:
    /// The runtime over the files written so far, with the service bound.
    void OpenWithService() {
        Open([](IGNContainer& c) { c.Bind<IGNUIService>(std::make_unique<GNUIService>()); });
        service = container->Resolve<IGNUIService>();
    }

    /// A screen object with a canvas, a canvas group (unless `withGroup` is false) and a view
    /// of type View for `screen`, set up by `author` before it goes live, then started.
    template <class View, class Author>
    View& AddScreen(const GNScreen& screen, Author author, bool withGroup = true) {
        engine::GameObject& object = runtime->graph.CreateObject(screen.Name());
        object.SetActive(false);
        object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<engine::ui::Canvas>();
        if (withGroup) {
            object.AddComponent<engine::ui::CanvasGroup>();
        }
        View& view = object.AddComponent<View>();
        view.SetScreen(screen);
        author(view);
        object.SetActive(true);
        RunFrame();
        return view;
    }

    static engine::ui::CanvasGroup& GroupOf(const engine::Component& view) {
        return *view.gameObject().GetComponent<engine::ui::CanvasGroup>();
    }

    IGNUIService* service = nullptr;
    const GNScreen upgrade{"upgrade-id", "PopUps/Upgrade Player"};
    const GNScreen workers{"workers-id", "PopUps/Buy Workers"};
};

}  // namespace Gannet::test
