#pragma once
// Turns layout records into nodes and keeps the two registries that every
// screen shares: `pool` (record id -> node) and `namedPool` (record name ->
// node). Both hold weak references: a freed node is skipped (and its entry
// dropped) rather than handed out. A later record of the same id or name
// takes the entry over.
//
// While a file is parsed (FileScope), ids resolve within that file only, so a
// `parent` or a placement reference can never pick up a node of an earlier
// layout; a missing one is logged and the record left detached or unplaced.
// Records without a parent stay alive through the root of their file.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Node.h"

class ObjectCreator {
public:
    using NodePtr = platform::Node::Ptr;
    using Registry = std::map<std::string, std::weak_ptr<platform::Node>>;

    // --- registries ---
    static NodePtr getObjectByName(const std::string& name);
    // By record id (number or text); within the file while one is parsed.
    static NodePtr getObjectById(const nlohmann::json& id);
    // The table itself; it may hold entries of freed nodes (lock and skip).
    static const Registry& getNamedPool();
    static const Registry& getPool();
    // The live named nodes, in name order.
    static std::vector<std::pair<std::string, NodePtr>> namedNodes();
    // The first name the node is entered under.
    static std::optional<std::string> getNameByObject(const platform::Node& node);
    // Enters the node under the record's name, unless it is "unknown" or absent.
    static void pushToNamedPool(const nlohmann::json& record, const NodePtr& node);
    // Enters the node under `name` (clones do this), taking the name over.
    static void enterInNamedPool(const std::string& name, const NodePtr& node);
    // The "name" command: moves the node's entry to `name`; a node with no
    // entry stays without one. False when it had none.
    static bool renameNode(const platform::Node& node, const std::string& name);
    // Empties both registries (tests).
    static void clear();

    // --- the three passes over one record ---
    // Pass 1: makes, enters, attaches the record's node and applies its
    // properties. Null for an unknown kind or a bad record (logged).
    static NodePtr create(const nlohmann::json& record);
    // Pass 2: the record's horizontal and vertical position commands.
    static void setPositionProperties(const nlohmann::json& record);
    // Pass 3: starts the record's action sequence through the action starter.
    static void setActionProerties(const nlohmann::json& record);
    // The base step: remembered size, shown size, layout scale, z-order,
    // name and visibility.
    static void setBaseProperties(const nlohmann::json& record);
    static NodePtr createButton(const nlohmann::json& record, bool nineSlice);
    // Detaches the node under the id (with cleanup) and drops the id entry;
    // the name entry stays.
    static void deleteById(const nlohmann::json& id);

    // Starts a named action sequence on a node; the request holds "id",
    // "ActionSequenceId" and "delayPlayTime". None installed: nothing plays.
    using ActionStarter = std::function<void(const NodePtr& node, const nlohmann::json& request)>;
    static void setActionStarter(ActionStarter starter);
    static bool hasActionStarter();

    // A record value that is absent or of the wrong kind, left unchanged.
    // Outside a parse it is logged at once; during one, counted per command
    // and logged once per command when the file is done (a file that leaves
    // out a property on every record would otherwise flood the log).
    static void noteValueLeftUnchanged(const std::string& command, const std::string& message);

    // The parse of one layout file. Scopes nest (a factory may parse another
    // layout while its own record is built).
    class FileScope {
    public:
        explicit FileScope(std::string file);
        ~FileScope();
        FileScope(const FileScope&) = delete;
        FileScope& operator=(const FileScope&) = delete;

        const std::string& file() const { return file_; }
        // The node made for this record of the file, if any.
        NodePtr nodeFor(const nlohmann::json& record) const;
        // Nodes entered under a name while this file was built, in order.
        std::vector<std::pair<std::string, NodePtr>> namedNodes() const;
        // Hands the file's detached nodes to `root`, which keeps them alive.
        void retainDetachedIn(const NodePtr& root);
        // Logs one line per command that left values unchanged.
        void reportValuesLeftUnchanged();

    private:
        friend class ObjectCreator;
        std::string file_;
        Registry ids_;
        std::map<const nlohmann::json*, std::weak_ptr<platform::Node>> records_;
        std::vector<std::pair<std::string, std::weak_ptr<platform::Node>>> named_;
        std::vector<NodePtr> detached_;
        // Every node made by this parse, held until it ends (the root has no
        // other owner until parse returns it).
        std::vector<NodePtr> made_;
        std::map<std::string, std::pair<int, std::string>> unchanged_;  // count, first message
    };

private:
    static NodePtr nodeForRecord(const nlohmann::json& record);
    static void enter(const nlohmann::json& record, const NodePtr& node);
    static void keepDetached(const NodePtr& node);
    static NodePtr resolveParent(const nlohmann::json& record);
    static void baseStep(platform::Node& node, const nlohmann::json& record);
    static NodePtr createRoot(const nlohmann::json& record);
};
