// Behaviour trees in graph files. A node is an object with exactly one kind key:
//
//     {"sequence": [...]}  {"selector": [...]}  {"repeat": {...}, "times": 3}
//     {"inverter": {...}}  {"wait": 1.5}  {"action": "MoveTo", "params": {...}}
//     {"condition": "HasWork"}
//
// and optionally a "name", which stands for its index in the node paths of messages. Nodes are
// read by a recursion that the nesting cap keeps shallow. The path of the node being read is a
// stack of parts, formatted only for a message or a leaf (whose tasks name it when they fail).

#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Graphs/GraphAssetReader.h"
#include "Engine/Graphs/GraphReader.h"

#include <fmt/format.h>

#include <array>
#include <limits>

namespace engine::graphs::detail {

namespace {

// The order here is the search order, so it also decides how a clash is worded: a node with both
// "wait" and "sequence" is reported as "sequence" and "wait", whatever their order in the file.
constexpr std::array<std::string_view, 7> kNodeKinds = {
    "sequence", "selector", "repeat", "inverter", "wait", "action", "condition"};

// A node's "name" when it is a non-empty string, else empty.
std::string_view NodeName(const nlohmann::json& node) {
    // A missing, empty or mistyped name gives an empty view instead of an error, so that the path
    // can fall back to the index; ReadNodeContent reports the bad name afterwards. The view points
    // into the document, which must outlive its use in treePath_.
    if (node.is_object()) {
        const auto name = node.find("name");
        if (name != node.end() && name->is_string()) {
            return name->get_ref<const std::string&>();
        }
    }
    return {};
}

}  // namespace

BehaviourTreeDesc GraphReader::ReadTree(const json& document) {
    BehaviourTreeDesc tree;
    tree.loop = OptionalBool(document, "loop", false, "");
    // The part `{"root"}` makes paths begin with "root" unless the root node has a name of its
    // own, which then takes its place.
    tree.root = ReadNode(Require(document, "root", ""), {"root"});
    return tree;
}

TreeNodeDesc GraphReader::ReadNode(const json& entry, TreePathPart part) {
    if (const std::string_view name = NodeName(entry); !name.empty()) {
        part.name = name;
    }
    // The node goes on the stack before any check, so that a failure names this node and not its
    // parent. The size counts the root: a node at depth kMaxTreeDepth is read, one level more
    // fails before the recursion goes on.
    treePath_.push_back(part);
    if (treePath_.size() > kMaxTreeDepth) {
        FailNode(fmt::format("tree nested deeper than {} nodes", kMaxTreeDepth));
    }
    TreeNodeDesc node = ReadNodeContent(entry);
    treePath_.pop_back();
    return node;
}

TreeNodeDesc GraphReader::ReadNodeContent(const json& entry) {
    if (!entry.is_object()) {
        FailNode(fmt::format("expected an object, got {}", JsonKindName(entry)));
    }
    std::string_view kind;
    // The loop does not stop at the first match, because a second kind key has to be found and
    // refused.
    for (std::string_view candidate : kNodeKinds) {
        if (entry.contains(candidate)) {
            if (!kind.empty()) {
                FailNode(fmt::format("\"{}\" and \"{}\" in one node", kind, candidate));
            }
            kind = candidate;
        }
    }
    if (kind.empty()) {
        FailNode(fmt::format("expected one of {}", QuoteList(kNodeKinds, "or")));
    }
    if (const auto name = entry.find("name"); name != entry.end()) {
        if (!name->is_string() || name->get_ref<const std::string&>().empty()) {
            FailNode(fmt::format("\"name\": expected a non-empty string, got {}",
                                 name->is_string() ? "an empty one" : JsonKindName(*name)));
        }
    }
    // Works through UnknownKey, since CheckKeys would need the site text, and thus a formatted
    // path, even for a node without errors.
    const auto checkKeys = [&](std::initializer_list<std::string_view> allowed) {
        if (const std::string* key = UnknownKey(entry, allowed)) {
            FailNode(fmt::format("unknown key \"{}\"", Excerpt(*key)));
        }
    };

    TreeNodeDesc node;
    // The lookup cannot miss: `kind` was set only after `contains` found it.
    const json& content = *entry.find(kind);
    if (kind == "action" || kind == "condition") {
        const bool action = kind == "action";
        node.kind = action ? TreeNodeKind::Action : TreeNodeKind::Condition;
        node.path = TreePath();
        // `kind` is also the key that holds the task's type name. The whole entry is passed on
        // because "params" sits beside that key, not under it.
        node.task = ReadTask(entry, kind, action ? TaskKind::Action : TaskKind::Condition,
                             fmt::format("{}, {}", NodeSite(), kind), true);
        return node;
    }
    // Shorthand for the "Wait" action: `{"wait": 1.5}` becomes an Action node whose "seconds"
    // parameter is read from 1.5.
    if (kind == "wait") {
        checkKeys({"wait", "name"});
        node.kind = TreeNodeKind::Action;
        node.path = TreePath();
        const std::string site = NodeSite();
        // This lookup and the one for "seconds" are dereferenced directly, so the registry must
        // hold a task type "Wait" with a parameter of that name. Renaming either means changing
        // this branch too.
        const TaskType& wait = *tasks_.Find("Wait");
        node.task = MakeTask(wait, nullptr, fmt::format("{}, action \"Wait\"", site));
        node.task.parameters.push_back(ReadBinding(*wait.FindParameter("seconds"), content,
                                                   fmt::format("{}, \"wait\"", site)));
        return node;
    }
    if (kind == "sequence" || kind == "selector") {
        checkKeys({kind, "name"});
        node.kind = kind == "sequence" ? TreeNodeKind::Sequence : TreeNodeKind::Selector;
        ReadChildren(content, kind, node);
        return node;
    }
    if (kind == "repeat") {
        checkKeys({"repeat", "times", "name"});
        node.kind = TreeNodeKind::Repeat;
        if (const auto times = entry.find("times"); times != entry.end()) {
            // Without "times" the node keeps TreeNodeDesc's default. A count of 3 is stored as 3,
            // while 0 is refused by the lower bound.
            const auto count = JsonIndex(*times, std::numeric_limits<int>::max());
            if (!count || *count < 1) {
                FailNode(fmt::format("\"times\": expected a whole number of at least 1, got {}",
                                     JsonExcerpt(*times)));
            }
            node.times = *count;
        }
    } else {
        // Only "inverter" is left at this point. A kind added to kNodeKinds without a branch of
        // its own would land here and be read as an inverter.
        checkKeys({"inverter", "name"});
        node.kind = TreeNodeKind::Inverter;
    }
    // Repeat and inverter have exactly one child. The empty part gives it index 0, so below an
    // unnamed root it appears as "root/0".
    node.children.push_back(ReadNode(content, {}));
    return node;
}

void GraphReader::ReadChildren(const json& list, std::string_view key, TreeNodeDesc& node) {
    if (!list.is_array() || list.empty()) {
        FailNode(fmt::format("\"{}\": expected a non-empty array of nodes, got {}", key,
                             list.is_array() ? "an empty one" : JsonKindName(list)));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index counts named siblings too: an unnamed node after one named "Work" has the part
        // "1".
        node.children.push_back(ReadNode(list[i], {{}, i}));
    }
}

std::string GraphReader::TreePath() const {
    std::string path;
    for (const TreePathPart& part : treePath_) {
        if (!path.empty()) {
            path += '/';
        }
        // An empty name can only mean an unnamed node here, since NodeName never passes on an
        // empty one as a name.
        path += part.name.empty() ? std::to_string(part.index) : std::string(part.name);
    }
    return path;
}

std::string GraphReader::NodeSite() const {
    // Messages pass the path through Excerpt, while a leaf's `node.path` keeps it whole.
    return fmt::format("node \"{}\"", Excerpt(TreePath()));
}

void GraphReader::FailNode(std::string_view message) const {
    // The site comes from the top of treePath_, so this must be called before ReadNode pops the
    // failing node.
    Fail(NodeSite(), message);
}

}  // namespace engine::graphs::detail
