/*
 * Draws the debug lines, a console window and an object inspector with ImGui. CollectLines gathers
 * every source's lines into one shared list and notes each source's slice; Draw then shows the
 * slices that are switched on and prints their counts. It has to run before Draw in a frame, or
 * the old lines are shown again. Typed commands go to the runtime's console, and their results
 * join a bounded history.
 */
#include "Engine/App/DebugOverlay.h"

#include "Engine/App/Runtime.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <memory>
#include <utility>

namespace engine {

namespace {

// The object of `id` under `object`, or null.
GameObject* FindById(GameObject& object, int id) {
    // Depth first, with the object itself tested before its children.
    if (object.instanceId() == id) {
        return &object;
    }
    for (Transform* child : object.transform().children()) {
        if (GameObject* found = FindById(child->gameObject(), id)) {
            return found;
        }
    }
    return nullptr;
}

ImU32 ColourOf(const glm::vec4& colour) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(colour.x, colour.y, colour.z, colour.w));
}

}  // namespace

DebugOverlay::DebugOverlay(Runtime& runtime) : runtime_(runtime) {
    // One buffer for both sources, refilled by the first each frame.
    auto mesh = std::make_shared<NavMeshDebugData>();
    // The callback keeps this, so the overlay must stay at the same address while its sources
    // exist.
    AddLineSource(
        "Navigation mesh",
        [this, mesh](std::vector<DebugLine>& lines) {
            runtime_.navigation.DebugDraw(*mesh);
            const glm::vec4 colour(0.1f, 0.6f, 1.0f, 0.6f);
            const std::vector<glm::vec3>& corners = mesh->triangles;
            // Three corners make a triangle, and the bound skips an incomplete last group. Six
            // corners give i = 0 and 3, so six lines.
            for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
                lines.push_back({corners[i], corners[i + 1], colour});
                lines.push_back({corners[i + 1], corners[i + 2], colour});
                lines.push_back({corners[i + 2], corners[i], colour});
            }
        },
        false);
    // Reads the paths that the source above has just fetched. It has to stay after it, or the
    // paths would be those of the previous collection.
    AddLineSource("Agent paths", [mesh](std::vector<DebugLine>& lines) {
        const glm::vec4 colour(1.0f, 0.85f, 0.1f, 1.0f);
        for (const NavMeshDebugData::Path& path : mesh->paths) {
            for (std::size_t i = 0; i + 1 < path.corners.size(); ++i) {
                lines.push_back({path.corners[i], path.corners[i + 1], colour});
            }
        }
    });
}

void DebugOverlay::AddLineSource(std::string name, LineSource source, bool shown) {
    sources_.push_back({std::move(name), std::move(source), shown});
}

void DebugOverlay::Execute(const std::string& line) {
    if (line.empty()) {
        return;
    }
    // The typed line is kept before it runs, so it stands above its own result.
    Keep("> " + line);
    const ConsoleResult result = runtime_.console.Execute(line);
    Keep(result.ok ? result.text : "error: " + result.text);
}

void DebugOverlay::Keep(std::string line) {
    console_.push_back(std::move(line));
    // Trimmed after adding, so the oldest lines go and the history stays within the limit.
    while (console_.size() > kMaxConsoleLines) {
        console_.pop_front();
    }
    // Only a request: DrawConsole acts on it once the lines have been laid out.
    scrollToBottom_ = true;
}

void DebugOverlay::CollectLines() {
    lines_.clear();
    for (Source& source : sources_) {
        source.first = lines_.size();
        // Hidden sources are collected too. The path source depends on it, since the mesh source
        // that fills its data starts hidden. A source may only append, as removing lines would
        // upset the slices noted before it.
        source.collect(lines_);
        source.count = lines_.size() - source.first;
    }
}

void DebugOverlay::Draw() {
    DrawLines();
    DrawConsole();
    DrawInspector();
}

void DebugOverlay::DrawConsole() {
    ImGui::SetNextWindowPos(ImVec2(10, 400), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(520, 300), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Console")) {
        // ImGui wants End for each Begin, even when Begin returns false for a collapsed window.
        ImGui::End();
        return;
    }
    const float inputHeight = ImGui::GetFrameHeightWithSpacing();
    // The negative height leaves that much room at the bottom for the input row.
    ImGui::BeginChild("history", ImVec2(0, -inputHeight));
    for (const std::string& line : console_) {
        ImGui::TextUnformatted(line.c_str());
    }
    if (scrollToBottom_) {
        // Called after the last line, so it brings the end of the history into view. Doing it only
        // on new output leaves the user free to scroll back.
        ImGui::SetScrollHereY(1.0f);
        scrollToBottom_ = false;
    }
    ImGui::EndChild();
    // With this flag the call returns true on Enter and not on each edit.
    if (ImGui::InputText("##command", &input_, ImGuiInputTextFlags_EnterReturnsTrue)) {
        Execute(input_);
        input_.clear();
        // Minus one means the previous widget, so the input keeps the keyboard for the next
        // command.
        ImGui::SetKeyboardFocusHere(-1);
    }
    ImGui::SameLine();
    if (ImGui::Button("Help")) {
        for (const std::string& command : runtime_.console.Describe()) {
            // The history is already drawn at this point, so the help shows from the next frame.
            Keep(command);
        }
    }
    ImGui::End();
}

void DebugOverlay::DrawInspector() {
    ImGui::SetNextWindowPos(ImVec2(900, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(360, 600), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Entities")) {
        ImGui::End();
        return;
    }
    for (Source& source : sources_) {
        ImGui::Checkbox(source.name.c_str(), &source.shown);
        ImGui::SameLine();
        ImGui::TextDisabled("%zu lines", source.count);
    }
    ImGui::Separator();
    // The tree takes half of the remaining height and leaves the rest to the selected object's
    // details.
    ImGui::BeginChild("objects", ImVec2(0, ImGui::GetContentRegionAvail().y * 0.5f), true);
    for (const auto& scene : runtime_.graph.scenes()) {
        // The scene's address is the node's id, so two scenes of the same name open and close
        // separately.
        if (ImGui::TreeNodeEx(scene.get(), ImGuiTreeNodeFlags_DefaultOpen, "%s",
                              scene->name().c_str())) {
            for (GameObject* root : scene->rootObjects()) {
                DrawObject(*root);
            }
            ImGui::TreePop();
        }
    }
    ImGui::EndChild();
    DrawSelected();
    ImGui::End();
}

void DebugOverlay::DrawObject(GameObject& object) {
    // Nodes open by their arrow, which leaves a click on the name free to select.
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow;
    if (object.transform().childCount() == 0) {
        flags |= ImGuiTreeNodeFlags_Leaf;
    }
    if (object.instanceId() == selectedId_) {
        flags |= ImGuiTreeNodeFlags_Selected;
    }
    // The instance id identifies the node, so objects sharing a name stay apart and a renamed one
    // keeps its open state.
    const bool open = ImGui::TreeNodeEx(
        reinterpret_cast<void*>(static_cast<std::intptr_t>(object.instanceId())), flags, "%s%s",
        object.name().c_str(), object.activeInHierarchy() ? "" : " (inactive)");
    // This asks about the last item drawn, so it must come before the children are.
    if (ImGui::IsItemClicked()) {
        selectedId_ = object.instanceId();
    }
    if (open) {
        for (Transform* child : object.transform().children()) {
            DrawObject(child->gameObject());
        }
        // Needed only for an open node; an extra pop would unbalance the tree.
        ImGui::TreePop();
    }
}

// The selection is an id looked up anew each frame, not a pointer, so an object that has gone
// leads to the hint below.
void DebugOverlay::DrawSelected() {
    GameObject* selected = nullptr;
    for (const auto& scene : runtime_.graph.scenes()) {
        for (GameObject* root : scene->rootObjects()) {
            // Once one is found, the remaining roots are passed over without a search.
            if (!selected) {
                selected = FindById(*root, selectedId_);
            }
        }
    }
    if (!selected) {
        ImGui::TextDisabled("Select an object to see its components.");
        return;
    }
    const glm::vec3 position = selected->transform().position();
    ImGui::Text("%s", selected->name().c_str());
    ImGui::Text("position (%.2f, %.2f, %.2f)", position.x, position.y, position.z);
    const ComponentRegistry& registry = runtime_.graph.registry();
    for (const auto& component : selected->components()) {
        const ComponentType* type = registry.TypeOf(*component);
        // A component of a type the registry does not know still gets a header, but has no fields
        // to list.
        const char* name = type ? type->name().c_str() : "(unregistered)";
        if (!ImGui::CollapsingHeader(name, ImGuiTreeNodeFlags_DefaultOpen)) {
            // A closed header skips the fields, so their text is not built for nothing.
            continue;
        }
        if (!type) {
            continue;
        }
        for (const FieldInfo& field : type->fields()) {
            ImGui::Text("  %s: %s", field.name.c_str(), field.text(*component).c_str());
        }
    }
}

void DebugOverlay::DrawLines() {
    const Camera* camera = Camera::main(runtime_.graph);
    if (!camera || lines_.empty()) {
        return;
    }
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Camera pixels and ImGui units may differ in size: a camera 1920 wide on a display of 960
    // gives a factor of 0.5.
    const float scaleX = display.x / static_cast<float>(camera->pixelWidth());
    const float scaleY = display.y / static_cast<float>(camera->pixelHeight());
    // Screen points count from the bottom left, ImGui's from the top left.
    const auto toImGui = [&](const glm::vec3& point) {
        // With a display height of 540 and a factor of 0.5, a point 270 pixels up lands at 540 -
        // 135 = 405 from the top.
        return ImVec2(point.x * scaleX, display.y - point.y * scaleY);
    };
    for (const Source& source : sources_) {
        if (!source.shown) {
            continue;
        }
        // The slice refers to the shared list as last collected, so lines_ must not change between
        // collecting and drawing.
        for (std::size_t i = source.first; i < source.first + source.count; ++i) {
            const DebugLine& line = lines_[i];
            const glm::vec3 from = camera->WorldToScreenPoint(line.from);
            const glm::vec3 to = camera->WorldToScreenPoint(line.to);
            // A line with either end behind is dropped whole and not cut at the camera, so long
            // lines can vanish when one end passes behind.
            if (from.z <= 0.0f || to.z <= 0.0f) {
                continue;  // behind the camera
            }
            draw->AddLine(toImGui(from), toImGui(to), ColourOf(line.colour), 2.0f);
        }
    }
}

}  // namespace engine
