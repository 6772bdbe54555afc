#pragma once
// Makes the node of a layout record. Each record kind (the record's "type")
// has a factory; classes of the game register further factories by class
// name, chosen by the record's "class" key or by binding a record name to
// the class. A node is made as its final class here and never changes type.
//
// Factories only make the node; the layout build then applies the kind's
// properties (ObjectCreator). A class made for a kind should therefore derive
// from the kind's platform node (a dialog on a layer record is a Layer) and
// implement the matching interface of LayoutTargets.h where there is one.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/layout/LayoutKinds.h"
#include "platform/Node.h"

class LayoutFactory {
public:
    // Gets the whole record; may return null (the record then makes nothing).
    using Factory = std::function<platform::Node::Ptr(const nlohmann::json& record)>;

    // Replaces the node maker of a record kind (e.g. "XButton" by Button).
    static void registerKind(const std::string& type, Factory factory);
    // A class that records ask for with "class", or that bindName names.
    static void registerClass(const std::string& className, Factory factory);
    // Records named `recordName` are made by the class's factory.
    static void bindName(const std::string& recordName, const std::string& className);
    static void unbindName(const std::string& recordName);
    // Back to the built-in makers only (tests).
    static void resetToDefaults();

    static bool isKnownKind(const std::string& type);
    // The node for the record: its class, its bound name, else its kind.
    // Null for an unknown kind or when the factory fails (logged).
    static platform::Node::Ptr make(const nlohmann::json& record);
};
