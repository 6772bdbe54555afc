#pragma once
// The world map's scrolled layer: the layout element "Map" inside a vertical
// scroll view of the screen's size, whose content is the screen's width by
// the map's displayed height. Every move of the view is clamped to stay
// 0.1 point inside its range and then places the map's buttons and
// animations for the new offset.

#include <functional>
#include <memory>

#include "platform/Node.h"
#include "progression/map/MapScrollView.h"

class Map {
public:
    using Ptr = std::shared_ptr<Map>;

    // Null (logged) when no layout holds "Map". `scale` is the map's width
    // factor; `onOffset` receives the scroll offset after every move.
    static Ptr create(double scale, std::function<void(double offsetY)> onOffset);
    static Ptr getInstance() { return instance; }
    static void purge() { instance.reset(); }

    void tableViewMove();
    static void resetScrollByPos(Map& map, const platform::Vec2& pos);
    // Switches the view's touch handling off and on again, so it takes
    // touches again after every entry of the map.
    void onEnter();

    double mapHeight() const { return mapHeight_; }
    const platform::Node::Ptr& layer() const { return layer_; }
    const MapScrollView::Ptr& tableView() const { return tableView_; }
    double screenHeight() const;

private:
    static inline Ptr instance;

    platform::Node::Ptr layer_;
    MapScrollView::Ptr tableView_;
    double mapHeight_ = 0;
    std::function<void(double)> onOffset_;
};
