/*
 * Translates short level-file names into picture names through one fixed table, built on first use
 * and unchanged afterwards.
 */
#include "board/NameMap.h"

namespace NameMap {

// The transparent comparator std::less<> lets lookup search with a string_view without building a
// string first.
const std::map<std::string, std::string, std::less<>>& table() {
    static const std::map<std::string, std::string, std::less<>> kTable = {
        {"1.png", "10000000.png"},       {"2.png", "20000000.png"},
        {"3.png", "30000000.png"},       {"4.png", "40000000.png"},
        {"5.png", "50000000.png"},       {"1du.png", "11000000.png"},
        {"2du.png", "21000000.png"},     {"3du.png", "31000000.png"},
        {"4du.png", "41000000.png"},     {"5du.png", "51000000.png"},
        {"1xin.png", "10100000.png"},    {"2xin.png", "20100000.png"},
        {"3xin.png", "30100000.png"},    {"4xin.png", "40100000.png"},
        {"5xin.png", "50100000.png"},    {"tongse.png", "60000000.png"},
        {"kong.png", "70000000.png"},    {"wuse.png", "80000000.png"},
        {"wusedu.png", "90000000.png"},  {"shandian.png", "100000000.png"},
        {"wuran.png", "200000000.png"},  {"zhadan.png", "300000000.png"},
        {"wuran6.png", "400000000.png"},
    };
    return kTable;
}

// The match is exact, ending included: "1.png" is found, while "1" and a full picture name such as
// "10000000.png" give nothing, and the caller then decides whether to keep its own name.
std::optional<std::string> lookup(std::string_view name) {
    const auto& t = table();
    auto it = t.find(name);
    if (it == t.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace NameMap
