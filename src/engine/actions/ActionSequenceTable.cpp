/*
 * Loads sequence records from JSON into two maps and answers play requests from them. lazyLoad
 * reads the file once and passes its list to createSequence, which can also be called directly to
 * add more; find then picks the map by what the request carries.
 */
#include "engine/actions/ActionSequenceTable.h"

#include "engine/core/Common.h"
#include "engine/layout/LayoutRecord.h"

namespace R = LayoutRecord;
using nlohmann::json;

void ActionSequenceTable::lazyLoad(const std::string& file) {
    if (loaded_) {
        return;
    }
    Common::lazyInitJson(data_, file);
    // Set before the checks below, so a bad file is logged once and not tried again until reset.
    loaded_ = true;
    if (!data_.content) {
        xlog("ActionSequenceTable: no action sequences: " + file + " is missing or broken");
        return;
    }
    if (!data_.content->is_array()) {
        xlog("ActionSequenceTable: " + file + " is not a list of sequences");
        return;
    }
    createSequence(*data_.content);
}

void ActionSequenceTable::createSequence(const json& list) {
    if (!list.is_array()) {
        xlog("ActionSequenceTable.createSequence: not a list of sequences");
        return;
    }
    for (const json& record : list) {
        if (!record.is_object()) {
            xlog("ActionSequenceTable.createSequence: skipped a record that is no object");
            continue;
        }
        if (auto key = R::idKey(record, "id")) {
            // Each map keeps its own copy. A later record that repeats only the id replaces this
            // entry, while the old name still leads to the earlier record.
            byId_[*key] = record;
        }
        auto name = R::text(record, "name");
        if (name && *name != "unknown") {
            byName_[*name] = record;
        }
    }
}

const json* ActionSequenceTable::findById(const json& id) const {
    auto key = R::idKey(id);
    if (!key) {
        return nullptr;
    }
    auto it = byId_.find(*key);
    // Points into the map: adding other keys leaves it valid, reset does not.
    return it == byId_.end() ? nullptr : &it->second;
}

const json* ActionSequenceTable::findByName(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

const json* ActionSequenceTable::find(const json& request) const {
    // An id that names no sequence finds nothing: the request meant that
    // sequence, not whatever its name names.
    const json& id = R::field(request, "ActionSequenceId");
    if (!id.is_null()) {
        return findById(id);
    }
    if (auto name = R::text(request, "ActionSequenceName")) {
        return findByName(*name);
    }
    return nullptr;
}

std::string ActionSequenceTable::describeRequest(const json& request) {
    const json& id = R::field(request, "ActionSequenceId");
    if (!id.is_null()) {
        // An id that yields no key is shown as its raw JSON.
        return "id " + R::idKey(id).value_or(id.dump());
    }
    const json& name = R::field(request, "ActionSequenceName");
    return "name " + (name.is_string() ? name.get<std::string>() : name.dump());
}

void ActionSequenceTable::reset() {
    byId_.clear();
    byName_.clear();
    loaded_ = false;
    data_ = DataModule{};
}
