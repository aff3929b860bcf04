// Behaviour trees in graph files. A node is an object with exactly one kind key:
//
//     {"sequence": [...]}  {"selector": [...]}  {"repeat": {...}, "times": 3}
//     {"inverter": {...}}  {"wait": 1.5}  {"action": "MoveTo", "params": {...}}
//     {"condition": "HasWork"}
//
// and optionally a "name", which stands for its index in the node paths of messages.

#include "Engine/Assets/JsonFile.h"
#include "Engine/Graphs/GraphReader.h"

#include <fmt/format.h>

#include <array>
#include <limits>

namespace engine::graphs::detail {

namespace {

constexpr std::array<std::string_view, 7> kNodeKinds = {
    "sequence", "selector", "repeat", "inverter", "wait", "action", "condition"};

std::string NodeSite(std::string_view path) {
    return fmt::format("node \"{}\"", path);
}

// A node's part of its path: its name when it has one, else `fallback`.
std::string SegmentOf(const nlohmann::json& node, std::string fallback) {
    if (node.is_object()) {
        const auto name = node.find("name");
        if (name != node.end() && name->is_string()) {
            return name->get<std::string>();
        }
    }
    return fallback;
}

}  // namespace

BehaviourTreeSpec GraphReader::ReadTree(const json& document) {
    BehaviourTreeSpec tree;
    tree.loop = OptionalBool(document, "loop", false, "");
    const json& root = Require(document, "root", "");
    tree.root = ReadNode(root, SegmentOf(root, "root"));
    return tree;
}

TreeNodeSpec GraphReader::ReadNode(const json& entry, std::string path) {
    const std::string site = NodeSite(path);
    RequireObject(entry, site);
    std::string_view kind;
    for (std::string_view candidate : kNodeKinds) {
        if (entry.contains(candidate)) {
            if (!kind.empty()) {
                Fail(site, fmt::format("\"{}\" and \"{}\" in one node", kind, candidate));
            }
            kind = candidate;
        }
    }
    if (kind.empty()) {
        Fail(site, fmt::format("expected one of {}", QuoteList(kNodeKinds, "or")));
    }
    if (const auto name = entry.find("name"); name != entry.end()) {
        if (!name->is_string() || name->get_ref<const std::string&>().empty()) {
            Fail(site, fmt::format("\"name\": expected a non-empty string, got {}",
                                   name->is_string() ? "an empty one" : JsonKindName(*name)));
        }
    }

    TreeNodeSpec node;
    node.path = std::move(path);
    const json& content = *entry.find(kind);
    if (kind == "action" || kind == "condition") {
        const bool action = kind == "action";
        node.kind = action ? TreeNodeKind::Action : TreeNodeKind::Condition;
        node.task = ReadTask(entry, kind, action ? TaskKind::Action : TaskKind::Condition,
                             fmt::format("{}, {}", site, kind), true);
        return node;
    }
    if (kind == "wait") {
        CheckKeys(entry, {"wait", "name"}, site);
        node.kind = TreeNodeKind::Action;
        const TaskType& wait = *tasks_.Find("Wait");
        node.task = MakeTask(wait, nullptr, fmt::format("{}, action \"Wait\"", site));
        node.task.parameters.push_back(ReadBinding(*wait.FindParameter("seconds"), content,
                                                   fmt::format("{}, \"wait\"", site)));
        return node;
    }
    if (kind == "sequence" || kind == "selector") {
        CheckKeys(entry, {kind, "name"}, site);
        node.kind = kind == "sequence" ? TreeNodeKind::Sequence : TreeNodeKind::Selector;
        ReadChildren(content, kind, node);
        return node;
    }
    if (kind == "repeat") {
        CheckKeys(entry, {"repeat", "times", "name"}, site);
        node.kind = TreeNodeKind::Repeat;
        if (const auto times = entry.find("times"); times != entry.end()) {
            const auto count = JsonIndex(*times, std::numeric_limits<int>::max());
            if (!count || *count < 1) {
                Fail(site, fmt::format("\"times\": expected a whole number of at least 1, got {}",
                                       JsonExcerpt(*times)));
            }
            node.times = *count;
        }
    } else {
        CheckKeys(entry, {"inverter", "name"}, site);
        node.kind = TreeNodeKind::Inverter;
    }
    node.children.push_back(
        ReadNode(content, fmt::format("{}/{}", node.path, SegmentOf(content, "0"))));
    return node;
}

void GraphReader::ReadChildren(const json& list, std::string_view key, TreeNodeSpec& node) {
    if (!list.is_array() || list.empty()) {
        Fail(NodeSite(node.path),
             fmt::format("\"{}\": expected a non-empty array of nodes, got {}", key,
                         list.is_array() ? "an empty one" : JsonKindName(list)));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        node.children.push_back(ReadNode(
            list[i], fmt::format("{}/{}", node.path, SegmentOf(list[i], std::to_string(i)))));
    }
}

}  // namespace engine::graphs::detail
