#pragma once
// The player's sand-levelling tool. The player's entity names the tool object (ToolsParent);
// the tool object is an interaction zone that lists the hills and castles near it and carries
// SandCleaningTool; its contact body reports the hills and castles it touches.

#include "Engine/Scene/AuthoringRules.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

struct ToolsParent {
    engine::GameObject* cleaningTool = nullptr;

    static void DescribeFields(auto& fields) {
        fields.Field("cleaningTool", &ToolsParent::cleaningTool);
    }
    static void Validate(const ToolsParent& parent) {
        engine::RequireSet("cleaningTool", parent.cleaningTool);
    }
};

struct SandCleaningTool {
    /// The contact body: its trigger contacts with hills and castles flatten and break them.
    engine::GameObject* toolEntity = nullptr;
    /// The model shown while the tool is on.
    engine::GameObject* toolGraphic = nullptr;
    /// Seconds the tool stays on after there is nothing left to clean.
    float delayBetweenDisable = 0.0f;
    /// Seconds the tool has not been wanted while on; never authored.
    float delayTimer = 0.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("toolEntity", &SandCleaningTool::toolEntity)
            .Field("toolGraphic", &SandCleaningTool::toolGraphic)
            .Field("delayBetweenDisable", &SandCleaningTool::delayBetweenDisable);
    }
    static void Validate(const SandCleaningTool& tool) {
        engine::RequireSet("toolEntity", tool.toolEntity);
        engine::RequireSet("toolGraphic", tool.toolGraphic);
    }
};

}  // namespace Client
