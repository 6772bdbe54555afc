// Feeds arbitrary bytes to the layout parser: decoding, the three walks over
// the record tree and every property command. Layout files are outside data,
// so no input may crash it, hang it or leak.
//
//   layout_parser_fuzz CORPUS_DIR [SEED_DIR...]
//
// The first byte picks the format (even: JSON, odd: MessagePack); the rest is
// the file. The built data root's scene/*.json files make a good seed set
// once prefixed with a zero byte.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/DeviceScreen.h"
#include "engine/layout/LayoutInfo.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "platform/Director.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::headlessDirector("layout_parser_fuzz");
    DeviceScreen::setSize(720, 1280);
    UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::kResolutionExactFit);
    // The parser logs every refusal; keep the fuzzer's own output readable.
    fuzzsupport::quietLog("layout_parser_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string type = (data[0] & 1) == 0 ? "json" : "mp";
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    { auto root = UiLayoutParser::parseData(bytes, type, "fuzz." + type); }
    // The registries only grow between parses; start each input afresh.
    ObjectCreator::clear();
    LayoutInfo::sweep();
    return 0;
}
