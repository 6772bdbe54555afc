#pragma once

// Renders the glyphs of a TrueType font with SDL_ttf and packs them into one
// page: white glyphs (tintable) with an optional dark outline. Header-only so
// the tests can bake a real font without the PNG writer.

#include "../picgen/AtlasPacker.h"
#include "FntWriter.h"
#include "TtfHandles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace fontgen {

struct FontDef {
    std::string name;                       // base name of the written files, e.g. "number_60"
    std::string ttfFile;                    // TrueType file to render
    int size = 0;                           // pixel size
    int outline = 0;                        // outline thickness in pixels, 0 for none
    std::uint32_t outlineColor = 0x281405;  // 0xRRGGBB
    std::uint32_t first = 32, last = 126;   // code points baked
};

// A page of straight (not premultiplied) 0xAARRGGBB pixels and its description.
struct BakedFont {
    FntFont fnt;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

namespace detail {

// One glyph's pixels, cut to its visible part.
struct GlyphCell {
    std::uint32_t id = 0;
    int w = 0, h = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    std::vector<std::uint32_t> pixels;
};

inline SdlSurfacePtr renderArgb(TTF_Font* font, std::uint32_t ch, SDL_Color color) {
    SdlSurfacePtr s(TTF_RenderGlyph32_Blended(font, ch, color));
    if (!s)
        return s;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    return s;
}

inline std::uint32_t pixelAt(const SDL_Surface* s, int x, int y) {
    std::uint32_t px;
    std::memcpy(&px, static_cast<const unsigned char*>(s->pixels) + y * s->pitch + x * 4, 4);
    return px;
}

// Straight-alpha "over": the glyph's white face on top of its outline.
inline std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
    const double at = (top >> 24) / 255.0, ab = (bottom >> 24) / 255.0;
    const double a = at + ab * (1 - at);
    if (a <= 0)
        return 0;
    std::uint32_t out = static_cast<std::uint32_t>(a * 255 + 0.5) << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double ct = ((top >> shift) & 0xff), cb = ((bottom >> shift) & 0xff);
        const double c = (ct * at + cb * ab * (1 - at)) / a;
        out |= static_cast<std::uint32_t>(std::clamp(c + 0.5, 0.0, 255.0)) << shift;
    }
    return out;
}

}  // namespace detail

inline bool bakeFont(const FontDef& def, BakedFont& out, std::string& error) {
    TtfLibrary ttf;
    if (!ttf.ok()) {
        error = std::string("SDL_ttf: ") + TTF_GetError();
        return false;
    }
    FontPtr font(TTF_OpenFont(def.ttfFile.c_str(), def.size));
    if (!font) {
        error = def.ttfFile + ": " + TTF_GetError();
        return false;
    }
    const int o = std::max(0, def.outline);
    // A second handle renders the outlines, so neither handle's glyph cache is
    // flushed by switching the outline back and forth.
    FontPtr outlined;
    if (o > 0) {
        outlined.reset(TTF_OpenFont(def.ttfFile.c_str(), def.size));
        if (!outlined) {
            error = def.ttfFile + ": " + TTF_GetError();
            return false;
        }
        TTF_SetFontOutline(outlined.get(), o);
    }
    const std::uint32_t rgb = def.outlineColor & 0xffffff;
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Color dark{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>((rgb >> 8) & 0xff),
                         static_cast<Uint8>(rgb & 0xff), 255};

    FntFont& fnt = out.fnt;
    fnt = FntFont{};
    const char* family = TTF_FontFaceFamilyName(font.get());
    const char* style = TTF_FontFaceStyleName(font.get());
    fnt.face = family ? family : def.name;
    fnt.bold = style && std::string(style).find("Bold") != std::string::npos;
    fnt.size = def.size;
    fnt.outline = o;
    fnt.lineHeight = TTF_FontLineSkip(font.get());
    fnt.base = TTF_FontAscent(font.get());
    fnt.pageFile = def.name + ".png";

    std::vector<detail::GlyphCell> cells;
    for (std::uint32_t ch = def.first; ch <= def.last; ++ch) {
        if (!TTF_GlyphIsProvided32(font.get(), ch))
            continue;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(font.get(), ch, &minx, &maxx, &miny, &maxy, &advance) != 0)
            continue;
        SdlSurfacePtr face = detail::renderArgb(font.get(), ch, white);
        SdlSurfacePtr edge;
        if (face && outlined)
            edge = detail::renderArgb(outlined.get(), ch, dark);
        if (!face || (o > 0 && !edge)) {
            error =
                def.name + ": cannot render glyph " + std::to_string(ch) + ": " + TTF_GetError();
            return false;
        }
        // SDL_ttf draws the outlined glyph `o` pixels further right and down,
        // on a canvas larger by 2 * o; the plain face goes at (o, o) on it.
        const int cw = face->w + 2 * o, chh = face->h + 2 * o;
        if (edge && (edge->w != cw || edge->h != chh)) {
            error = def.name + ": outlined glyph " + std::to_string(ch) + " has an unexpected size";
            return false;
        }
        std::vector<std::uint32_t> canvas(static_cast<size_t>(cw) * static_cast<size_t>(chh), 0);
        SDL_LockSurface(face.get());
        if (edge)
            SDL_LockSurface(edge.get());
        for (int y = 0; y < chh; ++y) {
            for (int x = 0; x < cw; ++x) {
                std::uint32_t bottom = edge ? detail::pixelAt(edge.get(), x, y) : 0;
                std::uint32_t top = 0;
                const int fx = x - o, fy = y - o;
                if (fx >= 0 && fy >= 0 && fx < face->w && fy < face->h) {
                    top = (detail::pixelAt(face.get(), fx, fy) & 0xff000000u) | 0xffffffu;
                }
                if ((bottom >> 24) == 0)
                    bottom = 0;
                if ((top >> 24) == 0)
                    top = 0;
                canvas[static_cast<size_t>(y * cw + x)] = detail::over(top, bottom);
            }
        }
        if (edge)
            SDL_UnlockSurface(edge.get());
        SDL_UnlockSurface(face.get());

        // Cut to the visible part; the pen starts where SDL_ttf put the origin.
        int x0 = cw, y0 = chh, x1 = -1, y1 = -1;
        for (int y = 0; y < chh; ++y)
            for (int x = 0; x < cw; ++x)
                if (canvas[static_cast<size_t>(y * cw + x)] >> 24) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        detail::GlyphCell cell;
        cell.id = ch;
        cell.xadvance = advance + o;
        if (x1 >= 0) {
            const int penX = std::max(0, -minx) + o;
            cell.w = x1 - x0 + 1;
            cell.h = y1 - y0 + 1;
            cell.xoffset = x0 - penX;
            cell.yoffset = y0 - o;
            cell.pixels.resize(static_cast<size_t>(cell.w) * static_cast<size_t>(cell.h));
            for (int y = 0; y < cell.h; ++y)
                std::memcpy(&cell.pixels[static_cast<size_t>(y * cell.w)],
                            &canvas[static_cast<size_t>((y0 + y) * cw + x0)],
                            static_cast<size_t>(cell.w) * 4);
        }
        cells.push_back(std::move(cell));
    }

    // Pack the visible glyphs; blank ones (space) take no room in the page.
    std::vector<picgen::PackSize> sizes;
    std::vector<size_t> packedCell;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].w == 0)
            continue;
        sizes.push_back({cells[i].w, cells[i].h});
        packedCell.push_back(i);
    }
    picgen::PackOptions options;
    options.padding = fnt.spacing;
    const picgen::PackResult packed = picgen::packRects(sizes, options);
    if (!packed.ok) {
        error = def.name + ": " + packed.error;
        return false;
    }
    out.width = fnt.scaleW = packed.pageWidth;
    out.height = fnt.scaleH = packed.pageHeight;
    out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
    std::vector<picgen::PackRect> place(cells.size());
    for (size_t k = 0; k < packedCell.size(); ++k)
        place[packedCell[k]] = packed.rects[k];

    for (size_t i = 0; i < cells.size(); ++i) {
        const detail::GlyphCell& c = cells[i];
        FntChar fc;
        fc.id = c.id;
        fc.width = c.w;
        fc.height = c.h;
        fc.xoffset = c.xoffset;
        fc.yoffset = c.yoffset;
        fc.xadvance = c.xadvance;
        if (c.w > 0) {
            fc.x = place[i].x;
            fc.y = place[i].y;
            for (int y = 0; y < c.h; ++y)
                std::memcpy(&out.pixels[static_cast<size_t>((fc.y + y) * out.width + fc.x)],
                            &c.pixels[static_cast<size_t>(y * c.w)], static_cast<size_t>(c.w) * 4);
        }
        fnt.chars.push_back(fc);
    }

    for (const detail::GlyphCell& a : cells)
        for (const detail::GlyphCell& b : cells) {
            const int k = TTF_GetFontKerningSizeGlyphs32(font.get(), a.id, b.id);
            if (k != 0)
                fnt.kernings.push_back({a.id, b.id, k});
        }
    return true;
}

}  // namespace fontgen
