/*
 * Drives the build of one file as a loop that can stop after any unit and resume. The constructor
 * checks the top level and fills the object stack; Advance pops objects, whose building pushes
 * their children and appends components, and turns to component fields only when that stack is
 * empty. Until TakeRoots hands them over, the built trees belong to the reader through roots_.
 * Pending entries point into document_, which must therefore stay unchanged during the build.
 */
#include "Engine/Assets/SceneFileReader.h"

#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Scene/SceneGraph.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

namespace {

// The units a file's build takes: one per object entry, one per component entry. Counted
// up front so that progress moves evenly; entries of the wrong kind are left for the build to
// report.
int CountUnits(const nlohmann::json& objects) {
    // An object with two components and one bare child gives 1 + 2 + 1 = 4. Child lists go on an
    // explicit stack, so deep nesting does not deepen the call stack.
    int units = 0;
    std::vector<const nlohmann::json*> lists{&objects};
    while (!lists.empty()) {
        const nlohmann::json* list = lists.back();
        lists.pop_back();
        for (const auto& entry : *list) {
            if (!entry.is_object()) {
                continue;
            }
            ++units;
            if (const auto components = entry.find("components");
                components != entry.end() && components->is_array()) {
                units += static_cast<int>(
                    std::count_if(components->begin(), components->end(),
                                  [](const nlohmann::json& c) { return c.is_object(); }));
            }
            if (const auto children = entry.find("children");
                children != entry.end() && children->is_array()) {
                lists.push_back(&*children);
            }
        }
    }
    return units;
}

}  // namespace

// Members are initialised in the order the class declares them, so file_ has to stay declared
// before fileName_ and document_, which read it. If the constructor throws, the destructor does
// not run, but no object has been built by then.
SceneFileReader::SceneFileReader(const SceneFileServices& services, std::filesystem::path file,
                                 Kind kind)
    : services_(services),
      file_(std::move(file)),
      fileName_(file_.generic_string()),
      kind_(kind),
      document_(ReadJsonFile(file_)),
      ids_(services.catalog) {
    ReadTopLevel();
}

SceneFileReader::~SceneFileReader() {
    FreeBuilt();
}

void SceneFileReader::ReadTopLevel() {
    if (!document_.is_object()) {
        Fail(ErrorSite(),
             fmt::format("expected an object at the top level, got {}", JsonKindName(document_)));
    }
    CheckKeys(document_, ErrorSite(), {"name", "objects"});
    sceneName_ = file_.stem().string();
    if (const auto name = document_.find("name"); name != document_.end()) {
        if (!name->is_string()) {
            Fail(ErrorSite().Field("name"),
                 fmt::format("expected a string, got {}", JsonKindName(*name)));
        }
        sceneName_ = name->get<std::string>();
    }
    // Static, so that `objects` has an array to point at when the file has none: a scene is then
    // complete with no units, and a template fails the size check below.
    static const nlohmann::json kNoObjects = nlohmann::json::array();
    const nlohmann::json* objects = &kNoObjects;
    if (const auto found = document_.find("objects"); found != document_.end()) {
        if (!found->is_array()) {
            Fail(ErrorSite().Field("objects"),
                 fmt::format("expected an array, got {}", JsonKindName(*found)));
        }
        objects = &*found;
    }
    if (kind_ == Kind::Template && objects->size() != 1) {
        Fail(ErrorSite(),
             fmt::format("a template holds exactly one root object, found {}", objects->size()));
    }
    for (std::size_t i = 0; i < objects->size(); ++i) {
        if (!(*objects)[i].is_object()) {
            Fail(ErrorSite().Field(fmt::format("objects[{}]", i)),
                 fmt::format("expected an object, got {}", JsonKindName((*objects)[i])));
        }
    }
    totalUnits_ = CountUnits(*objects);
    roots_.reserve(objects->size());
    pendingObjects_.reserve(objects->size());
    for (auto it = objects->rbegin(); it != objects->rend(); ++it) {
        pendingObjects_.push_back({&*it, nullptr, 1});
    }
}

// The do-while tests `units` after the work, so even 0 does one unit if any is left.
bool SceneFileReader::Advance(int units) {
    if (failed_) {
        throw std::logic_error("SceneFileReader::Advance: the build already failed");
    }
    try {
        do {
            if (!pendingObjects_.empty()) {
                // Copied before the pop, because BuildObject pushes children onto the same vector
                // and may reallocate it.
                const PendingObject next = pendingObjects_.back();
                pendingObjects_.pop_back();
                BuildObject(next);
            } else if (nextComponent_ < pendingComponents_.size()) {
                FinishComponent(pendingComponents_[nextComponent_++]);
            } else {
                return true;
            }
            ++doneUnits_;
        } while (--units > 0);
    } catch (...) {
        failed_ = true;
        FreeBuilt();
        throw;
    }
    return finished();
}

bool SceneFileReader::finished() const {
    // FreeBuilt empties both lists, so without failed_ a failed build would look complete.
    return !failed_ && pendingObjects_.empty() && nextComponent_ == pendingComponents_.size();
}

void SceneFileReader::BuildAll() {
    while (!Advance(std::numeric_limits<int>::max())) {
    }
}

float SceneFileReader::fraction() const {
    // Avoids 0 / 0 for a file without objects.
    if (totalUnits_ == 0) {
        return 1.0f;
    }
    return std::min(1.0f, static_cast<float>(doneUnits_) / static_cast<float>(totalUnits_));
}

std::vector<GameObject*> SceneFileReader::TakeRoots() {
    if (!finished()) {
        throw std::logic_error("SceneFileReader::TakeRoots: the build is not finished");
    }
    // These entries point at components that now belong to the caller. The exchange leaves roots_
    // empty, so the destructor does not destroy what was handed over.
    pendingComponents_.clear();
    nextComponent_ = 0;
    return std::exchange(roots_, {});
}

// Clears roots_ after destroying them, so the destructor's call after a failed Advance finds
// nothing to destroy again.
void SceneFileReader::FreeBuilt() {
    for (GameObject* root : roots_) {
        services_.graph.DestroyDetached(*root);
    }
    roots_.clear();
    pendingObjects_.clear();
    pendingComponents_.clear();
    nextComponent_ = 0;
}

void SceneFileReader::Fail(const ErrorSite& site, std::string_view message) const {
    throw AssetError(site.Format(fileName_, message));
}

void SceneFileReader::CheckKeys(const nlohmann::json& entry, const ErrorSite& site,
                                std::initializer_list<std::string_view> allowed) const {
    for (const auto& item : entry.items()) {
        if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
            Fail(site, fmt::format("unknown key \"{}\"", Excerpt(item.key())));
        }
    }
}

}  // namespace engine
