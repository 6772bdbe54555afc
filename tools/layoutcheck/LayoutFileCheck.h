#pragma once
// Checks one decoded layout file the way the layout build will use it:
// every record has an id that no other record of the file repeats and a
// type that is a kind of the layout format, a record that the base step
// sizes gives its width and height as numbers (the rule of the build,
// engine/layout/LayoutKinds.h), a record's `parent` names a record of the
// file that is created before it, a relative placement names its reference
// record, and an `ActionSequenceId` names a sequence of the action data,
// with a `delayPlayTime`. Collects the names the file enters in the named
// registry (not "unknown", not the root layer).

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/layout/LayoutKinds.h"

namespace layoutcheck {

// Record ids are numbers or texts and share one key text, as in the layout
// build: 12, 12.0 and "12" name the same record. Empty for any other value.
inline std::string idKey(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_integer()) {
        return value.dump();
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d)) {
            return {};
        }
        if (std::floor(d) == d && std::fabs(d) < 1e15) {
            return std::to_string(static_cast<long long>(d));
        }
        return value.dump();
    }
    return {};
}

struct LayoutFileReport {
    std::set<std::string> names;      // entered in the named registry
    std::vector<std::string> errors;  // each "<file>: <what is wrong>"
};

class LayoutFileCheck {
public:
    // The layout build refuses deeper trees.
    static constexpr std::size_t kMaxDepth = 64;

    // `sequenceIds`: the ids of the action data's sequences (as idKey gives
    // them); null skips the sequence check.
    static LayoutFileReport check(const std::string& file, const nlohmann::json& root,
                                  const std::set<std::string>* sequenceIds = nullptr) {
        LayoutFileCheck c(file);
        c.sequenceIds_ = sequenceIds;
        if (!root.is_object()) {
            c.error("the top of the file is not a record (a JSON object)");
            return std::move(c.report_);
        }
        c.collect(root, "the root record", 0);
        c.checkReferences();
        return std::move(c.report_);
    }

private:
    explicit LayoutFileCheck(std::string file) : file_(std::move(file)) {}

    struct Entry {
        const nlohmann::json* record;
        std::size_t order;  // depth-first creation order
        std::string label;
    };

    // A yes-or-no as the build reads it: a boolean, or a non-zero number.
    static bool isTrue(const nlohmann::json& record, const char* key) {
        auto it = record.find(key);
        if (it == record.end()) {
            return false;
        }
        if (it->is_boolean()) {
            return it->get<bool>();
        }
        return it->is_number() && it->get<double>() != 0;
    }

    void error(const std::string& message) { report_.errors.push_back(file_ + ": " + message); }

    static std::string describe(const nlohmann::json& record, const std::string& where) {
        std::string text;
        if (auto it = record.find("id"); it != record.end()) {
            text = "record " + it->dump();
        } else {
            text = "record without id (" + where + ")";
        }
        if (auto it = record.find("name"); it != record.end() && it->is_string()) {
            text += " \"" + it->get<std::string>() + "\"";
        }
        return text;
    }

    // Pass over the tree in the build's creation order: ids, names, order.
    void collect(const nlohmann::json& record, const std::string& where, std::size_t depth) {
        if (depth >= kMaxDepth) {
            error(where + ": records nested deeper than " + std::to_string(kMaxDepth) +
                  " levels (the layout build refuses the file)");
            return;
        }
        const std::string label = describe(record, where);
        const std::string id = record.contains("id") ? idKey(record["id"]) : std::string();
        if (!record.contains("id")) {
            error(label + ": has no id");
        } else if (id.empty()) {
            error(label + ": id " + record["id"].dump() + " is neither a number nor a text");
        } else if (auto [it, fresh] = ids_.emplace(id, Entry{&record, order_, label}); !fresh) {
            error("id " + id + " is used twice: " + it->second.label + " and " + label);
        }
        inOrder_.push_back(Entry{&record, order_, label});
        ++order_;

        const bool root = isTrue(record, "isRootLayer");
        checkKindAndSize(record, label, root);
        checkSequence(record, label);
        if (auto it = record.find("name"); it != record.end() && it->is_string() && !root) {
            const std::string name = it->get<std::string>();
            if (name != "unknown" && !name.empty()) {
                report_.names.insert(name);
            }
        }

        auto children = record.find("children");
        if (children == record.end() || children->is_null()) {
            return;
        }
        if (!children->is_array()) {
            error(label + ": children is not an array");
            return;
        }
        std::size_t index = 0;
        for (const auto& child : *children) {
            const std::string childWhere = "child " + std::to_string(index) + " of " + label;
            if (!child.is_object()) {
                error(childWhere + " is not a record (a JSON object)");
            } else {
                collect(child, childWhere, depth + 1);
            }
            ++index;
        }
    }

    static bool isNumber(const nlohmann::json& record, const char* key) {
        auto it = record.find(key);
        return it != record.end() && it->is_number();
    }

    void checkKindAndSize(const nlohmann::json& record, const std::string& label, bool root) {
        auto type = record.find("type");
        if (type == record.end() || !type->is_string()) {
            error(label + ": has no type");
            return;
        }
        const std::string kind = type->get<std::string>();
        if (!LayoutKind::isKind(kind)) {
            error(label + ": type \"" + kind +
                  "\" is no kind of the layout format (the build makes nothing for it)");
            return;
        }
        auto parent = record.find("parent");
        const bool hasParent = parent != record.end() && !parent->is_null();
        if (LayoutKind::takesBaseStep(kind, hasParent, root) &&
            (!isNumber(record, "width") || !isNumber(record, "height"))) {
            error(label + ": a " + kind +
                  " needs width and height as numbers (the build would leave its size as it "
                  "happens to be)");
        }
    }

    void checkSequence(const nlohmann::json& record, const std::string& label) {
        auto it = record.find("ActionSequenceId");
        if (sequenceIds_ == nullptr || it == record.end() || it->is_null() ||
            (it->is_string() && it->get<std::string>() == "none")) {
            return;
        }
        const std::string key = idKey(*it);
        if (key.empty() || sequenceIds_->count(key) == 0) {
            error(label + ": ActionSequenceId " + it->dump() +
                  " names no sequence of the action data");
        } else if (!isNumber(record, "delayPlayTime")) {
            error(label + ": ActionSequenceId " + it->dump() + " needs a delayPlayTime");
        }
    }

    // The placement commands that take a reference record, per axis.
    static bool isRelative(const std::string& command, bool horizontal) {
        static const std::set<std::string> x = {"AlignLeftWithNode", "AlignRightWithNode",
                                                "LeftWithNode", "RightWithNode",
                                                "AlignCenterXWithNode"};
        static const std::set<std::string> y = {"AlignTopWithNode", "AlignBottomWithNode",
                                                "TopWithNode", "BottomWithNode",
                                                "AlignCenterYWithNode"};
        return (horizontal ? x : y).count(command) != 0;
    }

    void checkParent(const Entry& e) {
        auto it = e.record->find("parent");
        if (it == e.record->end() || it->is_null()) {
            return;  // made detached on purpose (a dialog shown later)
        }
        const std::string parent = idKey(*it);
        auto found = parent.empty() ? ids_.end() : ids_.find(parent);
        if (found == ids_.end()) {
            error(e.label + ": parent " + it->dump() + " is not a record of this file");
        } else if (found->second.order >= e.order) {
            error(e.label + ": parent " + it->dump() +
                  " is created after it (the build makes records in file order, parents first)");
        }
    }

    void checkPlacement(const Entry& e, bool horizontal) {
        const char* typeKey = horizontal ? "PositionTypeX" : "PositionTypeY";
        const char* refKey = horizontal ? "PosXOtherId" : "PosYOtherId";
        auto type = e.record->find(typeKey);
        if (type == e.record->end() || !type->is_string() ||
            !isRelative(type->get<std::string>(), horizontal)) {
            return;
        }
        const std::string command = type->get<std::string>();
        auto ref = e.record->find(refKey);
        if (ref == e.record->end() || ref->is_null()) {
            error(e.label + ": " + command + " needs " + refKey + ", which is missing");
            return;
        }
        const std::string key = idKey(*ref);
        if (key.empty() || ids_.count(key) == 0) {
            error(e.label + ": " + refKey + " " + ref->dump() + " (" + command +
                  ") is not a record of this file");
        }
    }

    void checkReferences() {
        for (const Entry& e : inOrder_) {
            checkParent(e);
            checkPlacement(e, true);
            checkPlacement(e, false);
        }
    }

    std::string file_;
    LayoutFileReport report_;
    const std::set<std::string>* sequenceIds_ = nullptr;
    std::map<std::string, Entry> ids_;
    std::vector<Entry> inOrder_;
    std::size_t order_ = 0;
};

}  // namespace layoutcheck
