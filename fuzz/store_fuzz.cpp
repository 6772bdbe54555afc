// Feeds arbitrary bytes to the encrypted key-value store as the file it
// reads: decryption, decoding, get, set, flush and a fresh read of what was
// written. A save can be damaged by a cut-off write or a failing disk, so
// no input may crash it, hang it or leak, and whatever the store accepts it
// must write back so that a new store reads the same value.
//
//   store_fuzz CORPUS_DIR [SEED_DIR...]
//
// The first byte picks the form: even, the rest is the file as it stands
// (cipher text); odd, the rest is the plain text, encrypted the way the
// store writes it, so the fuzzer reaches the JSON decoding.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/services/Helper.h"
#include "engine/store/FileAccesser.h"

namespace {

std::string& storePath() {
    static std::string path;
    return path;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietLog("store_fuzz");
    storePath() = fuzzsupport::tempFile("store_fuzz", "GameConfig.json");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string& path = storePath();
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path).parent_path(), ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) == 0) {
        writeFile(path, rest);
    } else {
        writeFile(path, Helper::encryptString(rest).value_or(""));
    }

    FileAccesser store(path);
    const nlohmann::json before = store.getKeyValue("coin", nlohmann::json("absent"));
    store.setKeyValue("coin", 7);
    store.setKeyValue("levelstar_1", 3);
    const bool saved = store.flush();
    if (saved) {
        FileAccesser fresh(path);
        if (fresh.getKeyValue("coin") != 7 || fresh.getKeyValue("levelstar_1") != 3) {
            __builtin_trap();
        }
    } else if (store.writable()) {
        __builtin_trap();  // a store that may write failed to, on a healthy disk
    }
    (void)before;
    return 0;
}
