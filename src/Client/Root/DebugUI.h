#pragma once
// The frame rate and the build's version text over the game, in debug runs only: a run without
// the framework's debug flag destroys this object at its start. The console commands
// EnableDebugView and DisableDebugView show and hide the two labels.

#include "Client/Root/BuildVersionData.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldCodec.h"
#include "Engine/UI/Text.h"

#include <string>

namespace engine {
class Console;
}

namespace Client {

class DebugUI : public engine::Component {
public:
    static void DescribeFields(engine::FieldList<DebugUI>& fields) {
        fields.Field("fpsLabel", &DebugUI::fpsLabel)
            .Field("versionLabel", &DebugUI::versionLabel)
            .Field("_isEnabled", &DebugUI::_isEnabled);
    }

    static constexpr const char* kEnableCommand = "EnableDebugView";
    static constexpr const char* kDisableCommand = "DisableDebugView";

    /// Filled by the build, not authored.
    BuildVersionData _buildVersionData = BuildVersionData::OfThisBuild();
    /// Both must be set.
    engine::ui::Text* fpsLabel = nullptr;
    engine::ui::Text* versionLabel = nullptr;
    bool _isEnabled = true;

    void CheckAuthoring() const override;

    void EnableDebugView();
    void DisableDebugView();

protected:
    /// Registers the two console commands.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowLabels(bool shown);

    engine::Console* console_ = nullptr;
    int shownFps_ = -1;
    std::string fpsText_;
};

}  // namespace Client
