#pragma once
// The whole layout check: every layout file of the scene folders (".json",
// or MessagePack ".mp") on its own (LayoutFileCheck), then the names that the
// code asks for (SourceScan) against the layouts and the committed table of
// expected names (ExpectedNames):
//  - a name the code asks for must be a record name of some layout, or be
//    listed in the table (under the layout it will belong to, or unplaced);
//  - every name the table lists under a layout file that exists must be a
//    record name of that file. A listed file that does not exist yet is
//    noted, not an error, so an empty scene folder passes.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ExpectedNames.h"
#include "LayoutFileCheck.h"
#include "SourceScan.h"

namespace layoutcheck {

struct CheckInputs {
    std::vector<std::filesystem::path> sceneDirs;
    std::filesystem::path sourceDir;  // the code's tree (src/)
    std::string sourcePrefix;         // shown before scanned file names ("src/")
    std::filesystem::path namesTable;
    // The action data ("actiondata.json"); empty: sequence ids are not checked.
    std::filesystem::path actionData;
};

struct CheckReport {
    std::vector<std::string> errors;
    std::vector<std::string> notes;
    std::size_t layoutCount = 0;
    std::size_t requestCount = 0;

    bool ok() const { return errors.empty(); }
};

class LayoutCheck {
public:
    // Layout files are bounded like the layout build bounds them.
    static constexpr std::uintmax_t kMaxLayoutBytes = 16u * 1024 * 1024;

    // Names per layout file, with the file's own errors added to `report`.
    // The ids of the action data's sequences, with the file's own errors added
    // to `report`.
    static std::set<std::string> sequenceIds(const std::filesystem::path& file,
                                             CheckReport& report) {
        std::set<std::string> ids;
        nlohmann::json data;
        const std::string shown = file.filename().string();
        if (!readJson(file, shown, data, report.errors)) {
            return ids;
        }
        if (!data.is_array()) {
            report.errors.push_back(shown + ": not a list of sequences");
            return ids;
        }
        for (const auto& sequence : data) {
            if (sequence.is_object() && sequence.contains("id")) {
                ids.insert(idKey(sequence["id"]));
            }
        }
        return ids;
    }

    static std::map<std::string, std::set<std::string>> checkLayouts(
        const std::vector<std::filesystem::path>& dirs, CheckReport& report,
        const std::set<std::string>* sequences = nullptr) {
        namespace fs = std::filesystem;
        std::map<std::string, std::set<std::string>> names;
        for (const fs::path& dir : dirs) {
            std::error_code ec;
            if (!fs::is_directory(dir, ec)) {
                report.errors.push_back("the scene folder " + dir.string() + " does not exist");
                continue;
            }
            std::vector<fs::path> files;
            for (const auto& e : fs::directory_iterator(dir, ec)) {
                const std::string ext = e.path().extension().string();
                if (e.is_regular_file() && (ext == ".json" || ext == ".mp")) {
                    files.push_back(e.path());
                }
            }
            if (ec) {
                report.errors.push_back("cannot list " + dir.string() + ": " + ec.message());
            }
            std::sort(files.begin(), files.end());
            for (const fs::path& f : files) {
                const std::string file = f.filename().string();
                if (names.count(file)) {
                    report.errors.push_back(file + ": found in two scene folders");
                    continue;
                }
                ++report.layoutCount;
                nlohmann::json root;
                if (!decode(f, root, report.errors)) {
                    names[file];
                    continue;
                }
                LayoutFileReport r = LayoutFileCheck::check(file, root, sequences);
                report.errors.insert(report.errors.end(), r.errors.begin(), r.errors.end());
                names[file] = std::move(r.names);
            }
        }
        return names;
    }

    static CheckReport run(const CheckInputs& in) {
        CheckReport report;
        const std::string tableName = in.namesTable.filename().string();

        ExpectedNames table;
        nlohmann::json tableJson;
        if (readJson(in.namesTable, tableName, tableJson, report.errors)) {
            table = ExpectedNames::fromJson(tableJson, tableName, report.errors);
        }

        std::set<std::string> sequences;
        if (!in.actionData.empty()) {
            sequences = sequenceIds(in.actionData, report);
        }
        const auto layouts =
            checkLayouts(in.sceneDirs, report, in.actionData.empty() ? nullptr : &sequences);

        std::vector<std::string> lookups = SourceScan::defaultLookups();
        lookups.insert(lookups.end(), table.lookups.begin(), table.lookups.end());
        const std::vector<NameRequest> requests =
            SourceScan::scanTree(in.sourceDir, in.sourcePrefix, lookups, report.errors);
        report.requestCount = requests.size();

        // Where the code asks for each name (first place), for the messages.
        std::map<std::string, std::string> askedAt;
        for (const NameRequest& r : requests) {
            askedAt.try_emplace(r.name, r.where());
            if (definedIn(layouts, r.name) || !table.filesOf(r.name).empty() ||
                table.unplaced.count(r.name)) {
                continue;
            }
            report.errors.push_back(r.where() + ": " + r.function + "(\"" + r.name +
                                    "\") names no record of any layout file, and " + tableName +
                                    " does not list it (add it under the layout it belongs to)");
        }

        for (const auto& [file, expected] : table.byFile) {
            auto layout = layouts.find(file);
            if (layout == layouts.end()) {
                report.notes.push_back(file +
                                       " does not exist yet: " + std::to_string(expected.size()) +
                                       " expected names not checked");
                continue;
            }
            for (const std::string& name : expected) {
                if (layout->second.count(name)) {
                    continue;
                }
                auto at = askedAt.find(name);
                report.errors.push_back(
                    file + ": no record named \"" + name + "\" (" + tableName + " lists it" +
                    (at == askedAt.end() ? "" : "; asked for at " + at->second) + ")");
            }
        }
        return report;
    }

private:
    static bool definedIn(const std::map<std::string, std::set<std::string>>& layouts,
                          const std::string& name) {
        for (const auto& [file, names] : layouts) {
            if (names.count(name)) {
                return true;
            }
        }
        return false;
    }

    static bool readBytes(const std::filesystem::path& f, const std::string& shown,
                          std::string& bytes, std::vector<std::string>& errors) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(f, ec);
        if (ec) {
            errors.push_back(shown + ": cannot read: " + ec.message());
            return false;
        }
        if (size > kMaxLayoutBytes) {
            errors.push_back(shown + ": larger than " + std::to_string(kMaxLayoutBytes) +
                             " bytes (the layout build refuses it)");
            return false;
        }
        std::ifstream in(f, std::ios::binary);
        if (!in) {
            errors.push_back(shown + ": cannot open");
            return false;
        }
        std::ostringstream text;
        text << in.rdbuf();
        bytes = text.str();
        return true;
    }

    static bool readJson(const std::filesystem::path& f, const std::string& shown,
                         nlohmann::json& out, std::vector<std::string>& errors) {
        std::string bytes;
        if (!readBytes(f, shown, bytes, errors)) {
            return false;
        }
        out = nlohmann::json::parse(bytes, nullptr, false);
        if (out.is_discarded()) {
            errors.push_back(shown + ": not valid JSON");
            return false;
        }
        return true;
    }

    static bool decode(const std::filesystem::path& f, nlohmann::json& out,
                       std::vector<std::string>& errors) {
        const std::string shown = f.filename().string();
        if (f.extension() == ".json") {
            return readJson(f, shown, out, errors);
        }
        std::string bytes;
        if (!readBytes(f, shown, bytes, errors)) {
            return false;
        }
        out = nlohmann::json::from_msgpack(bytes, true, false);
        if (out.is_discarded()) {
            errors.push_back(shown + ": not valid MessagePack");
            return false;
        }
        return true;
    }
};

}  // namespace layoutcheck
