#pragma once
// Open TrueType fonts by file and point size (SDL2_ttf, started on first use).
// A font handed out stays open until the next get() of another font or
// clear(): callers use it at once and do not keep it.

#include <map>
#include <memory>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace platform {

class FontCache {
public:
    static FontCache& getInstance();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    static constexpr int kMaxPointSize = 512;

    // The font at that size (clamped to 1..kMaxPointSize); null when it cannot
    // be opened (logged once per file).
    TTF_Font* get(const std::string& fullPath, int pointSize);
    void clear();

private:
    FontCache() = default;
    struct FontCloser {
        void operator()(TTF_Font* f) const;
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

    bool started_ = false;
    bool startFailed_ = false;
    std::map<std::pair<std::string, int>, FontPtr> fonts_;
    std::map<std::string, bool> failed_;
};

}  // namespace platform
