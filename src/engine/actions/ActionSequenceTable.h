#pragma once
// The sequence records of the action data file, entered by id and by name.
//
// Ids are numbers or texts and share one key text (12 and "12" name the same
// sequence). Records named "unknown" are reachable by id only. A later record
// with the same id or name takes the entry over. Each player of sequences
// owns one table and fills it from its own reading of the file.

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Common.h"

class ActionSequenceTable {
public:
    static constexpr const char* kDataFile = "actiondata.json";

    // Reads and enters the file the first time only; a missing or broken file
    // leaves the table empty (logged) and is not read again.
    void lazyLoad(const std::string& file = kDataFile);
    // Enters every record of the list; records that are not objects are skipped.
    void createSequence(const nlohmann::json& list);

    // The record a play request names: by its "ActionSequenceId" when it
    // gives one (an id that names no sequence finds nothing, whatever the
    // request's name), else by its "ActionSequenceName". Null when none
    // matches.
    const nlohmann::json* find(const nlohmann::json& request) const;
    const nlohmann::json* findById(const nlohmann::json& id) const;
    const nlohmann::json* findByName(const std::string& name) const;
    // How a request names its sequence, for log lines.
    static std::string describeRequest(const nlohmann::json& request);

    const std::map<std::string, nlohmann::json>& ActionSequence() const { return byId_; }
    const std::map<std::string, nlohmann::json>& NamedActionSequence() const { return byName_; }
    bool SequenceIsLoaded() const { return loaded_; }

    // Empties the table so the next play reads the file again (tests).
    void reset();

private:
    std::map<std::string, nlohmann::json> byId_;
    std::map<std::string, nlohmann::json> byName_;
    bool loaded_ = false;
    DataModule data_;
};
