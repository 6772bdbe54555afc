/*
 * Builds a batch node for one picture, fetching its texture from the director's texture cache.
 */
#include "engine/sprites/XBatchNode.h"

#include "engine/core/Common.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"

XBatchNode::Ptr XBatchNode::create(const std::string& imageFile, std::size_t capacity) {
    auto batch = std::make_shared<XBatchNode>();
    batch->capacity_ = capacity;
    batch->imageFile_ = imageFile;
    if (!platform::FileUtils::isSafeDataName(imageFile)) {
        xlog("XBatchNode: refused picture name \"" + imageFile + "\"");
        // The caller gets a node without a texture, not null, so it can dereference the result and
        // test getTexture().
        return batch;
    }
    batch->texture_ = platform::Director::getInstance().getTextureCache().addImage(imageFile);
    if (!batch->texture_) {
        xlog("XBatchNode: no picture " + imageFile + "; its sprites show nothing");
    }
    return batch;
}
