/*
 * Reads template files into detached trees and makes live copies of them. Get answers from the
 * cache or reads the file with a SceneFileReader that is handed this same object, so a nested
 * template can re-enter Get before the outer read ends; loading_ records the reads still open.
 */
#include "Engine/Assets/Templates.h"

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/SceneFileReader.h"
#include "Engine/Scene/SceneGraph.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

// Keeps a key on the loading list for the time of one read.
class LoadingScope {
public:
    LoadingScope(std::vector<std::string>& loading, std::string_view key) : loading_(loading) {
        loading_.emplace_back(key);
    }
    // Scopes nest, so the last key is this one's. It is popped on an exception too, or a later Get
    // of the same key would be taken for a cycle.
    ~LoadingScope() { loading_.pop_back(); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    std::vector<std::string>& loading_;
};

}  // namespace

Templates::Templates(SceneGraph& graph, const AssetCatalog& catalog, const Layers& layers)
    : graph_(graph), catalog_(catalog), layers_(layers) {}

Templates::~Templates() {
    Clear();
}

const GameObject& Templates::Get(std::string_view key) {
    if (const auto cached = cache_.find(key); cached != cache_.end()) {
        return *cached->second;
    }
    if (const auto open = std::find(loading_.begin(), loading_.end(), key);
        open != loading_.end()) {
        // With A and then B being read and A asked for again, the message is "template cycle A ->
        // B -> A".
        std::string chain;
        for (auto it = open; it != loading_.end(); ++it) {
            chain += *it;
            chain += " -> ";
        }
        chain += key;
        throw TemplateKeyError(fmt::format("template cycle {}", chain));
    }
    const auto path = catalog_.PathOf(key);
    if (!path) {
        throw TemplateKeyError(fmt::format("unknown template \"{}\"", key));
    }
    LoadingScope scope(loading_, key);
    SceneFileReader reader({graph_, catalog_, layers_, *this}, *path,
                           SceneFileReader::Kind::Template);
    reader.BuildAll();
    GameObject& root = *reader.TakeRoots().front();
    try {
        // Until the insertion succeeds Clear cannot reach the tree, so a failed insertion has to
        // destroy it here.
        cache_.emplace(std::string(key), &root);
    } catch (...) {
        graph_.DestroyDetached(root);
        throw;
    }
    return root;
}

GameObject& Templates::Instantiate(const AssetKey& key, Transform* parent) {
    return graph_.Instantiate(Get(key), parent);
}

// References returned earlier by Get dangle after this.
void Templates::Clear() {
    for (const auto& [key, root] : cache_) {
        graph_.DestroyDetached(*root);
    }
    cache_.clear();
}

}  // namespace engine
