#pragma once
// Applies one named property to one layout node. Every key of a layout record
// reaches its node as such a command, so the command table is the vocabulary
// of the layout format; positions, sizes and gaps are design units scaled by
// MinScale.
//
// Commands come from data: a value of the wrong kind, or a missing number,
// leaves the property unchanged with a warning, and a command that faults is
// logged and skipped, never thrown to the caller.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Node.h"

class ObjectOperator {
public:
    // command: "name", "id" (the node's id in ObjectCreator's pool), "value",
    // and for some commands "PosXOtherId", "PosYOtherId", "SameScale".
    static void changeValue(const nlohmann::json& command);
    // The same on a node at hand; `command` supplies the extra fields (the
    // layout build passes the whole record).
    static void apply(platform::Node& node, const std::string& name, const nlohmann::json& value,
                      const nlohmann::json& command);
    static void changeWidth(platform::Node& node, const nlohmann::json& value,
                            const nlohmann::json& command);
    static void changeHeight(platform::Node& node, const nlohmann::json& value,
                             const nlohmann::json& command);
    // Moves the node under "id" to the node under "parentid", keeping it alive.
    static void changeParent(const nlohmann::json& command);

    static bool isCommand(const std::string& name);

    // Replaces or adds a command (a class that needs its own handling of a
    // property registers it here).
    using Handler = std::function<void(platform::Node& node, const nlohmann::json& value,
                                       const nlohmann::json& command)>;
    static void registerCommand(const std::string& name, Handler handler);
};
