/*
 * Turns single layout records into Button and StrokeTTFFont nodes. Registration hands both makers
 * to LayoutFactory, which links each to its kind; a maker keeps no state and reads only its
 * record.
 */
#include "engine/layout/WidgetFactories.h"

#include "engine/layout/LayoutFactory.h"
#include "engine/layout/LayoutRecord.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/StrokeTTFFont.h"

namespace WidgetFactories {

platform::Node::Ptr makeButton(const nlohmann::json& record) {
    // A caption may be given as a number ("BtnLabelText": 5).
    const nlohmann::json& caption = LayoutRecord::field(record, "BtnLabelText");
    // A number is dumped as its JSON text, so 5 becomes "5"; a caption that yields no text becomes
    // an empty string.
    const std::string text =
        caption.is_number() ? caption.dump() : LayoutRecord::text(caption).value_or("");
    const std::string frame = LayoutRecord::text(record, "BtnBackground").value_or("");
    const std::string font =
        LayoutRecord::text(record, "BtnLabelFont").value_or(Button::kDefaultFont);
    return Button::create(text, frame, font, true, false);
}

platform::Node::Ptr makeStrokeTTFFont(const nlohmann::json& record) {
    return StrokeTTFFont::create(LayoutRecord::isTrue(record, "converToBMP"));
}

void registerAll() {
    LayoutFactory::registerKind(LayoutKind::kButton, makeButton);
    LayoutFactory::registerKind(LayoutKind::kStrokeTTFFont, makeStrokeTTFFont);
}

}  // namespace WidgetFactories
