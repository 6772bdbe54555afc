#pragma once
// The node that groups the sprites of one sheet. The renderer already
// batches consecutive quads of one texture, so this is a plain node that
// holds the sheet's texture and its intended capacity; children beyond the
// capacity are allowed (it is a sizing hint, not a limit).

#include <cstddef>
#include <memory>
#include <string>

#include "platform/Node.h"
#include "platform/Texture.h"

class XBatchNode : public platform::Node {
public:
    using Ptr = std::shared_ptr<XBatchNode>;

    // The picture through the search paths; without it the node has no
    // texture (logged) and its sprites show nothing.
    static Ptr create(const std::string& imageFile, std::size_t capacity);

    const std::shared_ptr<platform::Texture2D>& getTexture() const { return texture_; }
    std::size_t getCapacity() const { return capacity_; }
    const std::string& getImageFile() const { return imageFile_; }

private:
    std::shared_ptr<platform::Texture2D> texture_;
    std::size_t capacity_ = 0;
    std::string imageFile_;
};
