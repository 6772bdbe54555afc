/*
 * Turns an art table into files: each picture is drawn with cairo, trimmed if asked, packed with
 * the others into one page, and saved as a PNG with its descriptions. buildAtlas drives the run,
 * calling renderFrame for each row and then writePng and writeText. Errors travel as text: a
 * failing helper fills `error` and returns null or false, and buildAtlas stops at the first
 * failure.
 */
#include "SpriteAtlas.h"

#include "AtlasFrame.h"
#include "AtlasPacker.h"
#include "FrameListWriter.h"
#include "HalfSize.h"
#include "PlistWriter.h"
#include "Trim.h"

#include <cstring>
#include <fstream>
#include <set>

namespace picgen {

SurfacePtr renderFrame(const FrameDef& def, std::string& error) {
    // An empty std::function tests false, and calling it would throw, so it is turned away here
    // together with empty sizes.
    if (def.width <= 0 || def.height <= 0 || !def.draw) {
        error = def.name + ": no size or no drawing";
        return nullptr;
    }
    SurfacePtr surface = makeImage(def.width, def.height);
    {
        // The block ends the context's life before the surface is flushed and handed out.
        ContextPtr cr = makeContext(surface.get());
        def.draw(cr.get(), def.width, def.height);
        // Cairo keeps the first error in the context and ignores later drawing, so one check after
        // draw covers its calls on this context.
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
            error = def.name + ": " + cairo_status_to_string(cairo_status(cr.get()));
            return nullptr;
        }
    }
    cairo_surface_flush(surface.get());
    return surface;
}

namespace {

bool writeOnePng(cairo_surface_t* surface, const std::filesystem::path& file, std::string& error) {
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = file.string() + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace

// The full-size file is written first, so it stays on disk when making or saving the half-size
// copy fails.
bool writePng(cairo_surface_t* surface, const std::filesystem::path& file, std::string& error) {
    if (!writeOnePng(surface, file, error)) {
        return false;
    }
    const std::filesystem::path half = halfSizePath(file);
    std::error_code ec;
    // The return value is false for a directory that already exists, so success is judged by `ec`.
    std::filesystem::create_directories(half.parent_path(), ec);
    SurfacePtr small = halveImage(surface);
    if (ec || !small) {
        error = half.string() + ": cannot make the half-size copy";
        return false;
    }
    return writeOnePng(small.get(), half, error);
}

bool writeText(const std::string& text, const std::filesystem::path& file, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so the check below also sees an error that appears only at that
    // point.
    out.close();
    if (!out) {
        error = file.string() + ": cannot write";
        return false;
    }
    return true;
}

bool buildAtlas(const AtlasDef& def, const std::filesystem::path& dir, std::string& error) {
    std::set<std::string> names;
    std::vector<SurfacePtr> pictures;
    std::vector<AtlasFrame> frames;
    std::vector<PackSize> sizes;
    for (const FrameDef& f : def.frames) {
        if (!names.insert(f.name).second) {
            error = def.baseName + ": frame " + f.name + " listed twice";
            return false;
        }
        SurfacePtr s = renderFrame(f, error);
        if (!s) {
            error = def.baseName + ": " + error;
            return false;
        }
        TrimRect keep{0, 0, f.width, f.height};
        if (def.trim) {
            keep = opaqueBounds(cairo_image_surface_get_data(s.get()), f.width, f.height,
                                cairo_image_surface_get_stride(s.get()));
        }
        AtlasFrame frame;
        frame.name = f.name;
        frame.sourceWidth = f.width;
        frame.sourceHeight = f.height;
        frame.trimX = keep.x;
        frame.trimY = keep.y;
        frame.frame.w = keep.w;
        frame.frame.h = keep.h;
        // frames, sizes and pictures grow together, so one index means the same picture in all
        // three and in packed.rects. The position on the page stays open until packing is done.
        frames.push_back(frame);
        sizes.push_back({keep.w, keep.h});
        pictures.push_back(std::move(s));
    }

    const PackResult packed = packRects(sizes);
    if (!packed.ok) {
        error = def.baseName + ": " + packed.error;
        return false;
    }

    // Copy the kept pixels straight into the page: no resampling, exact bytes.
    SurfacePtr page = makeImage(packed.pageWidth, packed.pageHeight);
    // The pixels are changed behind cairo's back from here on: flush first, mark dirty afterwards.
    cairo_surface_flush(page.get());
    unsigned char* dst = cairo_image_surface_get_data(page.get());
    const int dstStride = cairo_image_surface_get_stride(page.get());
    std::memset(dst, 0, static_cast<size_t>(dstStride) * static_cast<size_t>(packed.pageHeight));
    for (size_t i = 0; i < frames.size(); ++i) {
        AtlasFrame& f = frames[i];
        f.frame.x = packed.rects[i].x;
        f.frame.y = packed.rects[i].y;
        const unsigned char* src = cairo_image_surface_get_data(pictures[i].get());
        const int srcStride = cairo_image_surface_get_stride(pictures[i].get());
        for (int y = 0; y < f.frame.h; ++y) {
            // Strides count bytes and a pixel takes 4. With trimX 10 and trimY 3, row 0 is read
            // from 3 * srcStride + 40.
            std::memcpy(dst + static_cast<long>(f.frame.y + y) * dstStride + f.frame.x * 4,
                        src + static_cast<long>(f.trimY + y) * srcStride + f.trimX * 4,
                        static_cast<size_t>(f.frame.w) * 4);
        }
    }
    cairo_surface_mark_dirty(page.get());

    const std::string png = def.baseName + ".png";
    if (!writePng(page.get(), dir / png, error))
        return false;
    if (!writeText(writePlist(frames, png, packed.pageWidth, packed.pageHeight),
                   dir / (def.baseName + ".plist"), error))
        return false;
    if (def.writeFrameList &&
        !writeText(writeFrameList(frames, png, packed.pageWidth, packed.pageHeight),
                   dir / (def.baseName + ".json"), error))
        return false;
    return true;
}

}  // namespace picgen
