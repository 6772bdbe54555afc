/*
 * Takes the map element out of the layout, puts it into a scroll view and adds that view at the
 * element's old place. A move of the view enters through tableViewMove, which first corrects the
 * offset and then passes it on to the owner's callback. The created map is also kept in a static
 * pointer, so it lives until purge and its other owners let go.
 */
#include "progression/map/Map.h"

#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "platform/Director.h"
#include "progression/map/MapLayout.h"

Map::Ptr Map::create(double scale, std::function<void(double offsetY)> onOffset) {
    auto layer = ObjectCreator::getObjectByName("Map");
    if (!layer) {
        xlog("Map: no layout holds Map; no world map");
        return nullptr;
    }
    auto map = std::make_shared<Map>();
    map->layer_ = layer;
    map->onOffset_ = std::move(onOffset);
    platform::Node* parent = layer->getParent();
    // Parent and z-order are read before the element is detached, because the scroll view takes
    // over both.
    const int z = layer->getLocalZOrder();
    if (parent) {
        layer->removeFromParentAndCleanup(false);
    }
    map->mapHeight_ = layer->getContentSize().height * layer->getScaleY() * scale;
    const platform::Size win = platform::Director::getInstance().getWinSize();
    map->tableView_ = MapScrollView::create(win, layer);
    map->tableView_->setContentSize(platform::Size(win.width, map->mapHeight_));
    if (parent) {
        parent->addChild(map->tableView_, z);
    }
    // The map owns the view and the view holds this callback, so a strong pointer here would keep
    // both alive for good.
    std::weak_ptr<Map> self = map;
    map->tableView_->setMoveCallback([self] {
        if (auto s = self.lock()) {
            s->tableViewMove();
        }
    });
    instance = map;
    return map;
}

double Map::screenHeight() const {
    return tableView_->viewSize().height;
}

void Map::tableViewMove() {
    resetScrollByPos(*this, tableView_->getContentOffset());
    // The offset is read again because the clamp may just have replaced it. It is passed on
    // negated: a content offset of -300 arrives as 300.
    const double y = tableView_->getContentOffset().y;
    if (onOffset_) {
        onOffset_(-y);
    }
}

void Map::resetScrollByPos(Map& map, const platform::Vec2& pos) {
    const double y = MapLayout::clampContentOffset(pos.y, map.screenHeight(), map.mapHeight_);
    // An offset already in range is not written back.
    if (y != pos.y) {
        map.tableView_->setContentOffset(platform::Vec2(0, y));
    }
}

void Map::onEnter() {
    tableView_->setTouchEnabled(false);
    tableView_->setTouchEnabled(true);
}
