/*
 * Parses sheet descriptions into one static map of picture records that the static getters read.
 * cacheFile accepts both layouts of the frame list and passes each record through readRecord,
 * which converts the stored boxes into the rectangle, offset and sizes needed for drawing. Bad
 * records are counted and skipped one by one, so the rest of the sheet stays usable. All sheets
 * share the one map, so a picture can be looked up without knowing its sheet.
 */
#include "engine/sprites/XBatchRender.h"

#include <cmath>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Common.h"
#include "platform/FileUtils.h"

namespace {

using json = nlohmann::json;

std::optional<double> number(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        return std::nullopt;
    }
    const double v = it->get<double>();
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// {x, y, w, h} or {w, h}; sizes must not be negative.
bool readBox(const json& record, const char* key, bool withOrigin, platform::Rect& out) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_object()) {
        return false;
    }
    auto w = number(*it, "w");
    auto h = number(*it, "h");
    if (!w || !h || *w < 0 || *h < 0) {
        return false;
    }
    out.size = platform::Size(*w, *h);
    if (withOrigin) {
        auto x = number(*it, "x");
        auto y = number(*it, "y");
        if (!x || !y) {
            return false;
        }
        out.origin = platform::Vec2(*x, *y);
    }
    return true;
}

std::optional<XBatchRender::TextureInfo> readRecord(const json& record) {
    if (!record.is_object()) {
        return std::nullopt;
    }
    platform::Rect frame, source, trimmed;
    // The frame and the source size are required; without either the record is skipped.
    if (!readBox(record, "frame", true, frame) || !readBox(record, "sourceSize", false, source)) {
        return std::nullopt;
    }
    // readBox may write the size and then fail on x or y. The whole rectangle is replaced below,
    // so no half-read box is used.
    if (!readBox(record, "spriteSourceSize", true, trimmed)) {
        // An untrimmed picture fills its source size.
        trimmed = platform::Rect(0, 0, frame.size.width, frame.size.height);
    }
    XBatchRender::TextureInfo info;
    auto rotated = record.find("rotated");
    // A "rotated" value that is missing or not a boolean counts as not turned.
    info.isRotated = rotated != record.end() && rotated->is_boolean() && rotated->get<bool>();
    info.rect = frame;
    // The description gives the size of the upright picture: one of 100 x 40 stored turned covers
    // 40 x 100 in the sheet. trimmedSize below stays upright.
    if (info.isRotated) {
        info.rect.size = platform::Size(frame.size.height, frame.size.width);
    }
    info.sourceSize = source.size;
    info.trimmedSize = trimmed.size;
    // The y axis flips here. For a 100 x 80 source trimmed to 60 x 40 at (10, 5), x is 10 + 30 -
    // 50 = -10 and y is 40 - (5 + 20) = 15, so the centre lies 10 left of and 15 above the
    // source's centre.
    info.offset =
        platform::Vec2(trimmed.origin.x + trimmed.size.width / 2 - source.size.width / 2,
                       source.size.height / 2 - (trimmed.origin.y + trimmed.size.height / 2));
    return info;
}

}  // namespace

std::map<std::string, XBatchRender::TextureInfo>& XBatchRender::entries() {
    static std::map<std::string, TextureInfo> map;
    return map;
}

std::set<std::string>& XBatchRender::cachedFiles() {
    static std::set<std::string> files;
    return files;
}

std::string XBatchRender::keyOf(const std::string& name, const std::string& prefix) {
    // The prefix goes behind the name: "a.png" with prefix "ui" is stored as "a.png_ui". Storing
    // and finding both use this, so a lookup needs the prefix given to cacheFile.
    return prefix.empty() ? name : name + "_" + prefix;
}

XBatchNode::Ptr XBatchRender::cacheFile(const std::string& base, std::size_t capacity,
                                        XBatchNode::Ptr batch, const std::string& prefix) {
    // A batch passed in keeps its own texture and capacity; in that case "<base>.png" is not
    // loaded and `capacity` has no effect.
    if (!batch) {
        batch = XBatchNode::create(base + ".png", capacity);
    }
    const std::string file = base + ".json";
    auto text = platform::FileUtils::getInstance().getDataFromDataName(file);
    if (!text) {
        xlog("XBatchRender: cannot read sheet description " + file);
        return batch;
    }
    if (text->size() > kMaxDescriptionBytes) {
        xlog("XBatchRender: sheet description " + file + " is too large; ignored");
        return batch;
    }
    json doc;
    try {
        doc = json::parse(*text);
    } catch (const std::exception& e) {
        xlog("XBatchRender: sheet description " + file + " does not decode: " + e.what());
        return batch;
    }
    const auto frames = doc.is_object() ? doc.find("frames") : doc.end();
    if (!doc.is_object() || frames == doc.end() || !(frames->is_array() || frames->is_object())) {
        xlog("XBatchRender: sheet description " + file + " holds no frames");
        return batch;
    }
    int skipped = 0;
    auto enter = [&](const std::string& name, const json& record) {
        // An empty name stands for an array record without a usable "filename", so it is counted
        // as skipped like a malformed one.
        auto info = name.empty() ? std::nullopt : readRecord(record);
        if (!info) {
            ++skipped;
            return;
        }
        // A later record with the same key replaces the earlier one, even from another sheet.
        // Different prefixes keep equal picture names apart.
        entries()[keyOf(name, prefix)] = *info;
    };
    if (frames->is_array()) {
        for (const json& record : *frames) {
            auto name = record.is_object() ? record.find("filename") : record.end();
            enter(name != record.end() && name->is_string() ? name->get<std::string>() : "",
                  record);
        }
    } else {
        for (auto it = frames->begin(); it != frames->end(); ++it) {
            enter(it.key(), it.value());
        }
    }
    if (skipped > 0) {
        xlog("XBatchRender: " + file + ": " + std::to_string(skipped) +
             " unusable frame records skipped");
    }
    // Reached once the frame list has been walked, even if some records were skipped.
    cachedFiles().insert(base);
    return batch;
}

const XBatchRender::TextureInfo* XBatchRender::find(const std::string& name,
                                                    const std::string& prefix) {
    auto it = entries().find(keyOf(name, prefix));
    // The pointer refers into the map. Adding other entries does not move it, but clear()
    // invalidates it and caching the same key again changes what it shows.
    return it == entries().end() ? nullptr : &it->second;
}

std::optional<platform::Rect> XBatchRender::getTextureRect(const std::string& name,
                                                           const std::string& prefix) {
    const TextureInfo* info = find(name, prefix);
    // The getters return copies, which stay valid after clear().
    return info ? std::optional<platform::Rect>(info->rect) : std::nullopt;
}

std::optional<platform::Size> XBatchRender::getTextureSourceSize(const std::string& name,
                                                                 const std::string& prefix) {
    const TextureInfo* info = find(name, prefix);
    return info ? std::optional<platform::Size>(info->sourceSize) : std::nullopt;
}

std::optional<platform::Vec2> XBatchRender::getTextureOffset(const std::string& name,
                                                             const std::string& prefix) {
    const TextureInfo* info = find(name, prefix);
    return info ? std::optional<platform::Vec2>(info->offset) : std::nullopt;
}

std::optional<bool> XBatchRender::isRotated(const std::string& name, const std::string& prefix) {
    const TextureInfo* info = find(name, prefix);
    return info ? std::optional<bool>(info->isRotated) : std::nullopt;
}

void XBatchRender::clear() {
    entries().clear();
    cachedFiles().clear();
}
