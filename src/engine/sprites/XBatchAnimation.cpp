/*
 * Turns an animation description into animations registered with the platform, cutting their
 * frames from a sheet that XBatchRender has read. A load checks the description, caches the sheet,
 * then builds and registers one animation per usable record. Two static maps keyed by file, one of
 * records and one of batches, are written together at the end of a successful load and let a
 * repeated load return early.
 */
#include "engine/sprites/XBatchAnimation.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Common.h"
#include "engine/sprites/XBatchRender.h"
#include "platform/AnimationCache.h"
#include "platform/FileUtils.h"

namespace {

using json = nlohmann::json;

// A missing key, a value that is not a number and a number that is not finite all come back as
// nothing, so callers have a single failure to handle.
std::optional<double> finite(const json& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_number()) {
        return std::nullopt;
    }
    const double v = it->get<double>();
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// A name given as text or as a whole number ("10001" or 10001).
std::optional<std::string> nameOf(const json& record) {
    auto it = record.find("name");
    if (it == record.end()) {
        return std::nullopt;
    }
    if (it->is_string() && !it->get<std::string>().empty()) {
        return it->get<std::string>();
    }
    if (it->is_number_integer()) {
        return std::to_string(it->get<long long>());
    }
    return std::nullopt;
}

std::optional<AnimationRecord> readRecord(const json& record, const std::string& file) {
    if (!record.is_object()) {
        return std::nullopt;
    }
    auto name = nameOf(record);
    auto count = finite(record, "framecount");
    auto fps = finite(record, "fps");
    // The range is tested on the double, before the cast, so the cast always fits an int: 0.5 is
    // refused, while 8.7 passes and becomes 8 frames.
    if (!name || !count || !fps || *count < 1 || *count > XBatchAnimationLoader::kMaxFrames ||
        *fps <= 0) {
        xlog("XBatchAnimation: " + file + ": an animation without a name, a frame count of 1 to " +
             std::to_string(XBatchAnimationLoader::kMaxFrames) + " or an fps above 0 is skipped");
        return std::nullopt;
    }
    AnimationRecord r;
    r.name = *name;
    r.framecount = static_cast<int>(*count);
    r.fps = *fps;
    // Unlike the name, count and fps, a size is optional: a missing or negative one becomes 0 and
    // the record is kept.
    r.width = std::max(0.0, finite(record, "width").value_or(0));
    r.height = std::max(0.0, finite(record, "height").value_or(0));
    return r;
}

platform::Animation::Ptr build(const AnimationRecord& r, const XBatchNode& batch,
                               const std::string& file) {
    auto animation = platform::Animation::create();
    animation->setDelayPerUnit(1.0 / r.fps);
    int missing = 0;
    for (int i = 1; i <= r.framecount; ++i) {
        // The lookup passes no prefix, which matches the keys stored by load, as it calls
        // cacheFile without one.
        const auto* info = XBatchRender::find(r.name + "_" + std::to_string(i) + ".png");
        if (!info || !batch.getTexture()) {
            // A missing picture leaves no gap, it shortens the animation: with 2 of 8 frames
            // missing at 24 fps, 6 frames run for 0.25 s instead of 0.33 s.
            ++missing;
            continue;
        }
        // The platform wants the picture's own size, also for a turned picture.
        const platform::Rect rect(info->rect.origin.x, info->rect.origin.y, info->trimmedSize.width,
                                  info->trimmedSize.height);
        animation->addSpriteFrame(platform::SpriteFrame::create(
            batch.getTexture(), rect, info->isRotated, info->offset, info->sourceSize));
    }
    if (missing > 0) {
        xlog("XBatchAnimation: " + file + ": animation " + r.name + " misses " +
             std::to_string(missing) + " of " + std::to_string(r.framecount) + " frames");
    }
    // Null tells load not to register or record an animation that would show nothing.
    return animation->getFrames().empty() ? nullptr : animation;
}

bool stillRegistered(const std::vector<AnimationRecord>& records) {
    const auto& cache = platform::AnimationCache::getInstance();
    // An empty list passes, so a file that gave no usable animation also counts as registered and
    // is not read again without force.
    return std::all_of(records.begin(), records.end(),
                       [&](const AnimationRecord& r) { return cache.hasAnimation(r.name); });
}

}  // namespace

std::map<std::string, std::vector<AnimationRecord>>& XBatchAnimationLoader::cache_() {
    static std::map<std::string, std::vector<AnimationRecord>> map;
    return map;
}

std::map<std::string, XBatchNode::Ptr>& XBatchAnimationLoader::loadedFile_() {
    // Never destroyed: the batches hold textures, which must not be freed
    // after the texture registry during the process's static teardown.
    static auto* map = new std::map<std::string, XBatchNode::Ptr>();
    return *map;
}

XBatchNode::Ptr XBatchAnimationLoader::load(const std::string& file, XBatchNode::Ptr batch,
                                            bool force) {
    auto loaded = loadedFile_().find(file);
    // The batch found first guarantees that the records entry exists too, so indexing the map here
    // adds nothing. On this path the caller's batch is ignored and the remembered one returned.
    if (!force && loaded != loadedFile_().end() && stillRegistered(cache_()[file])) {
        return loaded->second;
    }
    auto text = platform::FileUtils::getInstance().getDataFromDataName(file);
    if (!text) {
        xlog("XBatchAnimation: cannot read animation file " + file);
        return nullptr;
    }
    if (text->size() > kMaxDescriptionBytes) {
        xlog("XBatchAnimation: animation file " + file + " is too large; ignored");
        return nullptr;
    }
    json doc;
    try {
        doc = json::parse(*text);
    } catch (const std::exception& e) {
        xlog("XBatchAnimation: animation file " + file + " does not decode: " + e.what());
        return nullptr;
    }
    const auto sheet = doc.is_object() ? doc.find("file") : doc.end();
    const auto list = doc.is_object() ? doc.find("animations") : doc.end();
    if (sheet == doc.end() || !sheet->is_string() || sheet->get<std::string>().empty() ||
        list == doc.end() || !list->is_array() || list->size() > kMaxAnimations) {
        xlog("XBatchAnimation: " + file + " needs a sheet name \"file\" and a list \"animations\"");
        return nullptr;
    }
    const std::string base = sheet->get<std::string>();
    // The sheet name comes from the description's content, so it is checked before cacheFile
    // builds file names from it.
    if (!platform::FileUtils::isSafeDataName(base)) {
        xlog("XBatchAnimation: " + file + ": refused sheet name \"" + base + "\"");
        return nullptr;
    }
    // This must precede the loop below, because build looks its frames up among the entries
    // cacheFile stores. cacheFile returns a batch even when the sheet cannot be read, so
    // dereferencing it below is valid.
    batch = XBatchRender::cacheFile(base, XBatchRender::DEFAULT_BATCH_CAPACITY, batch);

    std::vector<AnimationRecord> records;
    for (const json& entry : *list) {
        auto record = readRecord(entry, file);
        if (!record) {
            continue;
        }
        if (auto animation = build(*record, *batch, file)) {
            platform::AnimationCache::getInstance().addAnimation(record->name, animation);
        } else {
            xlog("XBatchAnimation: " + file + ": animation " + record->name +
                 " has no usable frame; not registered");
            continue;
        }
        records.push_back(*record);
    }
    // Records with equal frame counts keep the order of the description. If a name occurs twice in
    // one file, getAnimationInfoByName therefore returns the record with more frames.
    std::stable_sort(records.begin(), records.end(),
                     [](const AnimationRecord& a, const AnimationRecord& b) {
                         return a.framecount > b.framecount;
                     });
    // Every failure returns before this point, so a forced reload that fails leaves the earlier
    // records and batch remembered.
    cache_()[file] = std::move(records);
    loadedFile_()[file] = batch;
    return batch;
}

std::optional<AnimationRecord> XBatchAnimationLoader::getAnimationInfoByName(
    const std::string& name) {
    // Files are visited in name order, not load order, which decides between two files that use
    // the same animation name.
    for (const auto& [file, records] : cache_()) {
        for (const AnimationRecord& r : records) {
            if (r.name == name) {
                return r;
            }
        }
    }
    return std::nullopt;
}

bool XBatchAnimationLoader::changeAnimationFPS(const std::string& name, double fps) {
    // The negated comparison also refuses NaN, and the second test refuses infinity, which would
    // give a delay of 0.
    if (!(fps > 0) || !std::isfinite(fps)) {
        xlog("XBatchAnimation.changeAnimationFPS: fps must be above 0");
        return false;
    }
    auto animation = platform::AnimationCache::getInstance().getAnimation(name);
    if (!animation) {
        return false;
    }
    // The record is not touched: getAnimationInfoByName goes on reporting the fps read from the
    // description.
    animation->setDelayPerUnit(1.0 / fps);
    return true;
}

// The platform's animation cache and XBatchRender's entries stay as they are; the next load of a
// file reads it again.
void XBatchAnimationLoader::clear() {
    cache_().clear();
    loadedFile_().clear();
}
