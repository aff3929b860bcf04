#pragma once
// The developer's overlay of a windowed debug run, drawn with Dear ImGui over the game and
// shown or hidden with the backquote key: a console that runs the developer console's commands,
// an inspector of the scene objects with their components and field values, and the 3D lines of
// the line sources (the framework's debug rays, the navigation mesh and the agents' paths) drawn
// through the main camera. The window driver owns ImGui and calls Draw between its frames; this
// class holds what the panels show. Nothing of it exists in a run that makes none.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Runtime;

struct DebugLine {
    glm::vec3 from;
    glm::vec3 to;
    glm::vec4 colour;
};

class DebugOverlay {
public:
    /// Appends this frame's lines; called once per frame while the overlay exists, shown or not,
    /// so that a source may count frames off.
    using LineSource = std::function<void(std::vector<DebugLine>& lines)>;

    /// Lines the console keeps; older ones go.
    static constexpr std::size_t kMaxConsoleLines = 500;

    /// With the navigation mesh (hidden until ticked) and the agents' paths among its sources.
    explicit DebugOverlay(Runtime& runtime);

    bool visible() const { return visible_; }
    void Toggle() { visible_ = !visible_; }

    /// A named set of lines, drawn while its box in the overlay is ticked.
    void AddLineSource(std::string name, LineSource source, bool shown = true);
    /// Empties the console's history.
    void ClearConsole() { console_.clear(); }
    /// Runs a line of the developer console and keeps it and its answer in the history.
    void Execute(const std::string& line);
    const std::deque<std::string>& consoleLines() const { return console_; }

    /// Gathers the sources' lines; every frame, before Draw.
    void CollectLines();
    const std::vector<DebugLine>& lines() const { return lines_; }

    /// The ImGui windows of this frame, between ImGui's NewFrame and Render; only while visible.
    void Draw();

private:
    struct Source {
        std::string name;
        LineSource collect;
        bool shown = true;
        std::size_t first = 0;  // its lines in lines_
        std::size_t count = 0;
    };

    void DrawConsole();
    void DrawInspector();
    void DrawObject(GameObject& object);
    void DrawSelected();
    void DrawLines();
    void Keep(std::string line);

    Runtime& runtime_;
    bool visible_ = true;
    std::deque<std::string> console_;
    std::string input_;
    bool scrollToBottom_ = false;
    std::vector<Source> sources_;
    std::vector<DebugLine> lines_;
    int selectedId_ = 0;  // the inspected object's instance id; 0 for none
};

}  // namespace engine
