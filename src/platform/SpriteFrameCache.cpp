/*
 * Turns parsed sprite-sheet property lists into a table of named frames. A file goes through the
 * property-list reader, its texture through the director's texture cache, and only when both are
 * there does addFrames decode, check and store the records. Lookups, hand-added frames and
 * removals work on the same table. Beside it, one set remembers which files are loaded and another
 * which missing names were already logged.
 */
#include "platform/SpriteFrameCache.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/LogSink.h"
#include "platform/PropertyList.h"

namespace platform {

namespace {

using nlohmann::json;

// The numbers of a geometry text such as "{{1,2},{3,4}}" or "{-0.5,2}", when
// it holds exactly `count` finite numbers and nothing but braces, commas and
// blanks between them.
std::optional<std::vector<double>> numbers(const std::string& text, size_t count) {
    std::vector<double> out;
    const char* p = text.c_str();
    while (*p != '\0') {
        char c = *p;
        if (c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t') {
            ++p;
            continue;
        }
        char* end = nullptr;
        double v = std::strtod(p, &end);
        // Three refusals: no number starts here, so `p` would never advance; strtod also reads
        // "inf" and "nan"; or `count` numbers are already held, as at the 3 of "{1,2,3}" for a
        // count of 2.
        if (end == p || !std::isfinite(v) || out.size() == count) {
            return std::nullopt;
        }
        out.push_back(v);
        p = end;
    }
    if (out.size() != count) {
        return std::nullopt;
    }
    return out;
}

std::optional<Rect> rectValue(const json& v) {
    if (!v.is_string()) {
        return std::nullopt;
    }
    auto n = numbers(v.get<std::string>(), 4);
    if (!n) {
        return std::nullopt;
    }
    return Rect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
}

std::optional<Vec2> pairValue(const json& v) {
    if (!v.is_string()) {
        return std::nullopt;
    }
    auto n = numbers(v.get<std::string>(), 2);
    if (!n) {
        return std::nullopt;
    }
    return Vec2((*n)[0], (*n)[1]);
}

// Missing, non-numeric and non-finite values all give nothing, so the caller decides whether that
// is an error or a default.
std::optional<double> numberValue(const json& frame, const char* key) {
    auto it = frame.find(key);
    if (it == frame.end() || !it->is_number()) {
        return std::nullopt;
    }
    double v = it->get<double>();
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// The first key present wins, so one call covers a field's names in several variants. The pointer
// leads into `object` and must not outlive it.
const json* member(const json& object, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (auto it = object.find(key); it != object.end()) {
            return &*it;
        }
    }
    return nullptr;
}

struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
};

// Reads one frame record in any of the sprite-sheet variants: the plain
// numbers of the oldest form, the geometry texts of the common form, or the
// renamed keys of the newest one.
std::optional<FrameGeometry> readFrame(const json& f) {
    if (!f.is_object()) {
        return std::nullopt;
    }
    FrameGeometry g;
    // The presence of either key picks the variant: from then on a malformed text rejects the
    // record, and the plain numbers are not tried.
    if (const json* frame = member(f, {"frame", "textureRect"})) {
        auto rect = rectValue(*frame);
        if (!rect) {
            return std::nullopt;
        }
        g.rect = *rect;
        if (const json* rotated = member(f, {"rotated", "textureRotated"})) {
            // The type test must come first, as get<bool>() throws on a value that is not a
            // boolean; such a value counts as not turned.
            g.rotated = rotated->is_boolean() && rotated->get<bool>();
        }
        if (const json* offset = member(f, {"offset", "spriteOffset"})) {
            auto o = pairValue(*offset);
            if (!o) {
                return std::nullopt;
            }
            g.offset = *o;
        }
        // Without a source size the picture counts as untrimmed.
        g.original = g.rect.size;
        if (const json* source = member(f, {"sourceSize", "spriteSourceSize"})) {
            auto s = pairValue(*source);
            if (!s) {
                return std::nullopt;
            }
            g.original = Size(s->x, s->y);
        }
    } else {
        auto x = numberValue(f, "x"), y = numberValue(f, "y");
        auto w = numberValue(f, "width"), h = numberValue(f, "height");
        if (!x || !y || !w || !h) {
            return std::nullopt;
        }
        g.rect = Rect(*x, *y, *w, *h);
        // Absent offsets mean centred and absent original sizes mean untrimmed: a 30 x 20 record
        // with neither gets offset (0, 0) and original 30 x 20.
        g.offset =
            Vec2(numberValue(f, "offsetX").value_or(0), numberValue(f, "offsetY").value_or(0));
        g.original = Size(numberValue(f, "originalWidth").value_or(*w),
                          numberValue(f, "originalHeight").value_or(*h));
        // Some writers of the oldest form put negative sizes; the magnitude counts.
        g.original = Size(std::abs(g.original.width), std::abs(g.original.height));
    }
    return g;
}

// The rectangle must lie in the texture (a turned picture fills h x w there).
bool fitsTexture(const FrameGeometry& g, const Texture2D& texture) {
    // A 40 x 10 picture stored turned at (100, 0) takes 10 across and 40 down, so the texture must
    // be at least 110 wide and 40 high.
    const double w = g.rotated ? g.rect.size.height : g.rect.size.width;
    const double h = g.rotated ? g.rect.size.width : g.rect.size.height;
    return g.rect.origin.x >= 0 && g.rect.origin.y >= 0 && g.rect.size.width > 0 &&
           g.rect.size.height > 0 && g.rect.origin.x + w <= texture.pixelsWide() &&
           g.rect.origin.y + h <= texture.pixelsHigh() && g.original.width >= 0 &&
           g.original.height >= 0;
}

// Keeps the slash so a file name can be appended: "a/b.plist" gives "a/", and "b.plist" gives an
// empty string.
std::string directoryOf(const std::string& name) {
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// Both "ui.plist" and "ui" give "ui.png".
std::string withPngExtension(const std::string& plist) {
    const std::string ext = ".plist";
    if (plist.size() > ext.size() &&
        plist.compare(plist.size() - ext.size(), ext.size(), ext) == 0) {
        return plist.substr(0, plist.size() - ext.size()) + ".png";
    }
    return plist + ".png";
}

}  // namespace

// Constructed on the first call. The tables carry no lock, and even a lookup may write to one, so
// calls must not overlap across threads.
SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addSpriteFramesWithFile(plist, std::string());
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    // Only the plist name counts here: a second call with another texture file changes nothing and
    // still returns true.
    if (isSpriteFramesWithFileLoaded(plist)) {
        return true;
    }
    auto atlas = plist::load(plist);
    if (!atlas) {
        return false;  // logged by the reader
    }
    // contains() must come before operator[], which would insert a missing key in a mutable object
    // and is undefined for one on a const object.
    if (!atlas->is_object() || !atlas->contains("frames") || !(*atlas)["frames"].is_object()) {
        logFormat("SpriteFrameCache: %s has no frames dictionary", plist.c_str());
        return false;
    }
    std::string texturePath = textureFile;
    if (texturePath.empty()) {
        std::string named;
        if (auto meta = atlas->find("metadata"); meta != atlas->end() && meta->is_object()) {
            if (auto t = meta->find("textureFileName"); t != meta->end() && t->is_string()) {
                named = t->get<std::string>();
            }
        }
        // The name comes from the atlas itself, so it is checked before it becomes part of a path.
        if (!named.empty() && !FileUtils::isSafeDataName(named)) {
            logFormat("SpriteFrameCache: %s names an unsafe texture \"%s\"", plist.c_str(),
                      named.c_str());
            return false;
        }
        // "a/ui.plist" naming "hd.png" gives "a/hd.png"; naming nothing, it gives "a/ui.png".
        texturePath = named.empty() ? withPngExtension(plist) : directoryOf(plist) + named;
    }
    auto texture = Director::getInstance().getTextureCache().addImage(texturePath);
    if (!texture) {
        logFormat("SpriteFrameCache: no texture %s for %s", texturePath.c_str(), plist.c_str());
        return false;
    }
    // A failure above leaves the tables untouched. The plist name goes in twice, once for the log
    // and once as the origin by which removeSpriteFramesFromFile finds these frames. The file
    // counts as loaded even if its records were all skipped.
    addFrames(*atlas, texture, plist, plist);
    files_.insert(plist);
    return true;
}

// These frames get an empty origin and no file is marked as loaded, so calling this again stores
// them again.
bool SpriteFrameCache::addSpriteFramesWithDictionary(const nlohmann::json& atlas,
                                                     const std::shared_ptr<Texture2D>& texture,
                                                     const std::string& debugName) {
    if (!texture || !atlas.is_object() || !atlas.contains("frames") ||
        !atlas["frames"].is_object()) {
        logFormat("SpriteFrameCache: %s has no frames dictionary or no texture", debugName.c_str());
        return false;
    }
    return addFrames(atlas, texture, debugName, std::string());
}

// Needs a texture and a "frames" object, which both callers check first. Skipped records do not
// change the result.
bool SpriteFrameCache::addFrames(const nlohmann::json& atlas,
                                 const std::shared_ptr<Texture2D>& texture,
                                 const std::string& debugName, const std::string& file) {
    for (const auto& [name, record] : atlas["frames"].items()) {
        auto g = readFrame(record);
        if (!g || !fitsTexture(*g, *texture)) {
            logFormat("SpriteFrameCache: %s: skipped bad frame \"%s\"", debugName.c_str(),
                      name.c_str());
            continue;
        }
        // An earlier entry of this name is replaced, origin included; whoever holds the old frame
        // keeps it alive.
        frames_[name] =
            Entry{SpriteFrame::create(texture, g->rect, g->rotated, g->offset, g->original), file};
        // The name exists now, so should it go missing later, that is logged afresh.
        reportedMissing_.erase(name);
    }
    return true;
}

// Ignoring null keeps null frames out of the table, so a null lookup result can only mean an
// unknown name.
void SpriteFrameCache::addSpriteFrame(const SpriteFrame::Ptr& frame, const std::string& name) {
    if (!frame) {
        return;
    }
    frames_[name] = Entry{frame, std::string()};
    reportedMissing_.erase(name);
}

SpriteFrame::Ptr SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    if (auto it = frames_.find(name); it != frames_.end()) {
        return it->second.frame;
    }
    if (reportedMissing_.insert(name).second) {
        logFormat("SpriteFrameCache: no sprite frame \"%s\"", name.c_str());
    }
    return nullptr;
}

// The file set must be emptied too, or the same atlases could not be loaded again.
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    files_.clear();
    reportedMissing_.clear();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    if (files_.erase(plist) == 0) {
        return;
    }
    // Frames that a later atlas replaced under the same name stay.
    std::erase_if(frames_, [&](const auto& entry) { return entry.second.file == plist; });
}

// The atlas stays marked as loaded, so loading it again does not bring the frame back unless
// removeSpriteFramesFromFile is called first.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

}  // namespace platform
