/*
 * Turns JSON layout records into scene nodes, and in later calls places those nodes and starts
 * their action sequences. A record goes through LayoutFactory, is entered in the registries, has
 * its parent looked up, and then runs the steps of its kind, with the base step settling
 * remembered size, shown size and layout scale. One static state holds the shared tables, while
 * the innermost open file scope adds its own id and record tables and takes over id lookup. A
 * parent must be created before its children, because its id is looked up at the moment the child
 * is made. Placement and actions find the node again from the record, so they need creation to
 * have run first.
 */
#include "engine/layout/ObjectCreator.h"

#include <algorithm>
#include <exception>

#include "engine/core/CommonGeometry.h"
#include "engine/core/DeviceScreen.h"
#include "engine/core/XLog.h"
#include "engine/layout/LayoutFactory.h"
#include "engine/layout/LayoutInfo.h"
#include "engine/layout/LayoutRecord.h"
#include "engine/layout/LayoutScale.h"
#include "engine/layout/LayoutTargets.h"
#include "engine/layout/ObjectOperator.h"
#include "engine/layout/UiLayoutParser.h"
#include "platform/ParticleSystem.h"
#include "platform/Sprite.h"

namespace {

using json = nlohmann::json;
using platform::Node;
namespace R = LayoutRecord;
namespace K = LayoutKind;

// Both pools hold weak references, so orphans is the one member here that keeps nodes alive. The
// scopes are raw pointers that each FileScope adds and removes itself, innermost last.
struct State {
    ObjectCreator::Registry pool;
    ObjectCreator::Registry namedPool;
    std::vector<ObjectCreator::FileScope*> scopes;
    // Detached records made outside any parse: nobody else can own them.
    std::vector<Node::Ptr> orphans;
    ObjectCreator::ActionStarter actionStarter;
};

// Built on the first call, so the order in which static objects of other files start up does not
// matter.
State& state() {
    static State s;
    return s;
}

// Null means no parse is running; callers then use the shared tables or log at once.
ObjectCreator::FileScope* currentScope() {
    auto& scopes = state().scopes;
    return scopes.empty() ? nullptr : scopes.back();
}

// Gives null both for an unknown key and for a freed node. A dead entry is erased on the way, so
// the registry must be writable even for a plain lookup.
Node::Ptr lock(ObjectCreator::Registry& registry, const std::string& key) {
    auto it = registry.find(key);
    if (it == registry.end()) {
        return nullptr;
    }
    auto node = it->second.lock();
    if (!node) {
        registry.erase(it);
    }
    return node;
}

std::string describe(const json& record) {
    auto id = R::idKey(record, "id");
    return id ? "record " + *id : "record without id";
}

// Applies the listed properties in order, each from the record key of the
// same name unless another key is given.
struct Prop {
    // The command name doubles as the record key while key is null. {"BMfontfile", "fontfile"}
    // runs the command BMfontfile with the value stored under fontfile.
    const char* command;
    const char* key = nullptr;
};

// List order is the order of execution, and the whole record goes along with each value.
void applyProps(Node& node, const json& record, std::initializer_list<Prop> props) {
    for (const Prop& p : props) {
        ObjectOperator::apply(node, p.command, R::field(record, p.key ? p.key : p.command), record);
    }
}

// A label's own properties, taken whether it is placed or kept detached;
// other kinds take none here.
void applyLabelProps(Node& node, const json& record, const std::string& type) {
    if (type == K::kStrokeTTFFont) {
        applyProps(node, record,
                   {{"fontsize"},
                    {"visible"},
                    {"fontfile"},
                    {"color"},
                    {"strokecolor"},
                    {"strokesize"},
                    {"fonttext"},
                    {"TextAlignment"},
                    {"AnchorPointX"},
                    {"AnchorPointY"}});
    } else if (type == K::kLabelBMFont) {
        // Bitmap labels share the record keys fontfile and TextAlignment with the stroked ones but
        // need their own commands for them, hence the two explicit keys.
        applyProps(node, record,
                   {{"BMfontfile", "fontfile"},
                    {"visible"},
                    {"color"},
                    {"fonttext"},
                    {"BMTextAlignment", "TextAlignment"},
                    {"AnchorPointX"},
                    {"AnchorPointY"}});
    }
}

// Layers remember the window's size for FitScreenWidth/Height, else the
// record's size; the base step keeps what they set.
void rememberLayerSize(Node& node, const json& record) {
    // Has to run before baseStep, which fills these two fields only while they are unset and would
    // otherwise prefer the node's content size. Only the remembered size is decided here; the
    // shown size still comes from the record's width and height.
    LayoutInfo& info = LayoutInfo::of(node);
    if (R::isTrue(record, "FitScreenWidth")) {
        info.originalWidth = DeviceScreen::width;
    } else if (auto w = R::number(record, "width")) {
        info.originalWidth = *w;
    }
    if (R::isTrue(record, "FitScreenHeight")) {
        info.originalHeight = DeviceScreen::height;
    } else if (auto h = R::number(record, "height")) {
        info.originalHeight = *h;
    }
}

// Runs before baseStep, which picks its size rule from isSprite and isBackground. Kinds without a
// branch here leave the flags as they are.
void setFlags(Node& node, const std::string& type, const json& record) {
    LayoutInfo& info = LayoutInfo::of(node);
    if (type == K::kSprite) {
        info.isSprite = true;
        info.isBackground = R::isTrue(record, "isBackground");
        info.samescale = R::isTrue(record, "SameScale");
    } else if (type == K::kRepeatSprite) {
        info.isSprite = true;
        info.isRepeatSprite = true;
        // The tile size is read now, before baseStep resizes the node.
        if (auto* sprite = dynamic_cast<platform::Sprite*>(&node)) {
            info.repeatWidth = sprite->getTextureRect().size.width;
            info.repeatHeight = sprite->getTextureRect().size.height;
        }
    } else if (type == K::kStrokeTTFFont) {
        info.isStrokeTTFFont = true;
    } else if (type == K::kLineNode) {
        info.isLineNode = true;
        info.isH = R::isTrue(record, "LineIsHorizonal");
        // The direction has to be known before the first child arrives, since a line node places
        // children as they are added.
        if (auto* line = dynamic_cast<LayoutLineTarget*>(&node)) {
            line->setLayoutHorizontal(info.isH);
        }
    } else if (type == K::kBMPLabel) {
        info.isXBMPLabel = true;
    }
}

// Only sprites and nine-slice sprites are created with lineAware set. Other kinds get a plain
// addChild even under a line node, so the line does not arrange them.
void attach(Node& parent, const Node::Ptr& node, bool lineAware) {
    if (lineAware) {
        if (auto* line = dynamic_cast<LayoutLineTarget*>(&parent)) {
            line->pushLayoutChild(node, 2);
            return;
        }
    }
    parent.addChild(node);
}

// The design size that leaves an axis's shown size as it is now.
double currentDesignSize(const Node& node, bool horizontal, const LayoutInfo& info) {
    // Undoes the size rule. With MinScale 0.5, a sprite 100 wide at scale 0.5 shows 50 points, and
    // 100 x 0.5 / 0.5 gives a design width of 100. A node that is no sprite shows its content size
    // itself, so 100 / 0.5 gives 200.
    const double content = horizontal ? node.getContentSize().width : node.getContentSize().height;
    double factor = UiLayoutParser::MinScale;
    if (info.isSprite) {
        const double scale = horizontal ? node.getScaleX() : node.getScaleY();
        if (info.isBackground) {
            factor = std::max(UiLayoutParser::XScale, UiLayoutParser::YScale);
        }
        // A factor of zero would divide by zero, so the content size is used as it stands.
        return factor > 0 ? content * scale / factor : content;
    }
    return factor > 0 ? content / factor : content;
}

// A child of a scaled sprite was sized in screen points like any other node;
// its scale takes the sprite's back out, so it shows at its layout size.
void unscaleUnderSprite(Node& node) {
    const LayoutScale::Factors f = LayoutScale::ofSpriteParent(node);
    // Factors of 1 mean there is no layout sprite above or that it is unscaled, so the scale
    // remembered by baseStep already holds.
    if (f.x == 1 && f.y == 1) {
        return;
    }
    // A child at 0.5 under a sprite scaled to 0.5 becomes 1.0, and the two together show 0.5
    // again.
    node.setScaleX(node.getScaleX() / f.x);
    node.setScaleY(node.getScaleY() / f.y);
    LayoutInfo& info = LayoutInfo::of(node);
    // The remembered scale must follow the division. Scale steps multiply it, and with the old
    // value a pulse would end at the wrong size.
    info.originalX = node.getScaleX();
    info.originalY = node.getScaleY();
}

}  // namespace

// --- registries ---

ObjectCreator::NodePtr ObjectCreator::getObjectByName(const std::string& name) {
    return lock(state().namedPool, name);
}

ObjectCreator::NodePtr ObjectCreator::getObjectById(const json& id) {
    auto key = R::idKey(id);
    if (!key) {
        return nullptr;
    }
    // Only the innermost scope is asked, so a nested parse does not see the ids of the file around
    // it either.
    if (FileScope* scope = currentScope()) {
        return lock(scope->ids_, *key);
    }
    return lock(state().pool, *key);
}

const ObjectCreator::Registry& ObjectCreator::getNamedPool() {
    return state().namedPool;
}

const ObjectCreator::Registry& ObjectCreator::getPool() {
    return state().pool;
}

std::vector<std::pair<std::string, ObjectCreator::NodePtr>> ObjectCreator::namedNodes() {
    std::vector<std::pair<std::string, NodePtr>> live;
    auto& named = state().namedPool;
    // Freed entries are swept out during the walk; erase returns the next position, so that branch
    // must not advance the iterator again.
    for (auto it = named.begin(); it != named.end();) {
        if (auto node = it->second.lock()) {
            live.emplace_back(it->first, std::move(node));
            ++it;
        } else {
            it = named.erase(it);
        }
    }
    return live;
}

// Walks the whole table. A freed entry locks to null and cannot match, and a node entered under
// several names yields the first in sort order.
std::optional<std::string> ObjectCreator::getNameByObject(const Node& node) {
    for (const auto& [name, weak] : state().namedPool) {
        auto live = weak.lock();
        if (live.get() == &node) {
            return name;
        }
    }
    return std::nullopt;
}

void ObjectCreator::pushToNamedPool(const json& record, const NodePtr& node) {
    auto name = R::text(record, "name");
    if (!name || *name == "unknown") {
        return;
    }
    enterInNamedPool(*name, node);
}

// The shared table keeps just the latest node of a name, while the scope's list only grows and may
// hold the same name several times; FileScope::namedNodes sorts that out.
void ObjectCreator::enterInNamedPool(const std::string& name, const NodePtr& node) {
    if (!node) {
        return;
    }
    state().namedPool[name] = node;
    if (FileScope* scope = currentScope()) {
        scope->named_.emplace_back(name, node);
    }
}

bool ObjectCreator::renameNode(const Node& node, const std::string& name) {
    auto old = getNameByObject(node);
    if (!old) {
        return false;
    }
    auto& named = state().namedPool;
    // The search cannot miss, because getNameByObject has just found a live entry under this name.
    // Other names of the same node stay in place.
    auto it = named.find(*old);
    NodePtr live = it->second.lock();
    named.erase(it);
    enterInNamedPool(name, live);
    return true;
}

// Leaves open scopes and the action starter alone. Dropping the orphans frees those nodes that
// nothing else holds.
void ObjectCreator::clear() {
    State& s = state();
    s.pool.clear();
    s.namedPool.clear();
    s.orphans.clear();
}

void ObjectCreator::setActionStarter(ActionStarter starter) {
    state().actionStarter = std::move(starter);
}

bool ObjectCreator::hasActionStarter() {
    return static_cast<bool>(state().actionStarter);
}

void ObjectCreator::noteValueLeftUnchanged(const std::string& command, const std::string& message) {
    if (FileScope* scope = currentScope()) {
        // The first use of a command creates an entry with count 0, so only that message is
        // stored. Forty records without a size end as one entry with count 40 and the text of the
        // first.
        auto& entry = scope->unchanged_[command];
        if (entry.first++ == 0) {
            entry.second = message;
        }
        return;
    }
    XLog::warn(message);
}

// --- file scope ---

ObjectCreator::FileScope::FileScope(std::string file) : file_(std::move(file)) {
    // The raw pointer stays valid because the class cannot be copied and its destructor takes the
    // pointer off again.
    state().scopes.push_back(this);
}

// Scopes have to end in the reverse order of their start, as nested local variables do, since only
// the innermost one removes itself.
ObjectCreator::FileScope::~FileScope() {
    auto& scopes = state().scopes;
    if (!scopes.empty() && scopes.back() == this) {
        scopes.pop_back();
    }
}

ObjectCreator::NodePtr ObjectCreator::FileScope::nodeFor(const json& record) const {
    // Records are recognised by address, not by content. An equal copy finds nothing, and the
    // parsed document must neither move nor change its elements while the scope is in use.
    auto it = records_.find(&record);
    return it == records_.end() ? nullptr : it->second.lock();
}

std::vector<std::pair<std::string, ObjectCreator::NodePtr>> ObjectCreator::FileScope::namedNodes()
    const {
    // One line per name, in order of first entry; a later entry of the same
    // name (a take-over, or the base step entering it again) wins.
    std::vector<std::pair<std::string, NodePtr>> live;
    // Maps a name to its index in live. Entries a, b, a give two results, a with the second node
    // and then b.
    std::map<std::string, std::size_t> at;
    for (const auto& [name, weak] : named_) {
        auto node = weak.lock();
        auto it = at.find(name);
        if (it == at.end()) {
            at[name] = live.size();
            live.emplace_back(name, std::move(node));
        } else {
            // The later entry wins even when its node is already freed, in which case the name
            // drops out below.
            live[it->second].second = std::move(node);
        }
    }
    // Done after the loop, because erasing earlier would shift the indexes kept in at.
    std::erase_if(live, [](const auto& entry) { return !entry.second; });
    return live;
}

void ObjectCreator::FileScope::retainDetachedIn(const NodePtr& root) {
    // Without a root nobody takes the detached nodes over, so the scope lets go of them.
    if (!root) {
        detached_.clear();
        return;
    }
    auto& retained = LayoutInfo::of(*root).retained;
    for (auto& node : detached_) {
        // A root that retained itself would form an ownership cycle and never be freed.
        if (node != root) {
            retained.push_back(std::move(node));
        }
    }
    detached_.clear();
}

void ObjectCreator::FileScope::reportValuesLeftUnchanged() {
    for (const auto& [command, entry] : unchanged_) {
        XLog::warn("UiLayoutParser: " + file_ + ": " + std::to_string(entry.first) + " x " +
                   command + " left unchanged, first: " + entry.second);
    }
    // Emptied so that a second call does not report the same counts again.
    unchanged_.clear();
}

// --- creation ---

void ObjectCreator::enter(const json& record, const NodePtr& node) {
    // The shared pool is written during a parse too, so the node can still be found by id once the
    // scope has ended. A record without an id keeps its address entry below and still gets its
    // later passes, but no child can name it as parent.
    if (auto id = R::idKey(record, "id")) {
        state().pool[*id] = node;
        if (FileScope* scope = currentScope()) {
            scope->ids_[*id] = node;
        }
    } else {
        XLog::warn("ObjectCreator.create: a " + R::text(record, "type").value_or("?") +
                   " record has no id");
    }
    if (FileScope* scope = currentScope()) {
        scope->records_[&record] = node;
        // This is the strong reference; the id and record tables beside it would not keep a fresh
        // node alive.
        scope->made_.push_back(node);
    }
}

void ObjectCreator::keepDetached(const NodePtr& node) {
    // Inside a parse the list waits for retainDetachedIn to hand it to the root. Outside one the
    // node lives until clear.
    if (FileScope* scope = currentScope()) {
        scope->detached_.push_back(node);
    } else {
        state().orphans.push_back(node);
    }
}

ObjectCreator::NodePtr ObjectCreator::nodeForRecord(const json& record) {
    if (FileScope* scope = currentScope()) {
        // The address is tried first because ids may repeat. If two records both have id 7, the id
        // table knows only the later node, while the address still leads to each record's own. The
        // id serves copies of a record and calls outside a parse.
        if (auto node = scope->nodeFor(record)) {
            return node;
        }
    }
    return getObjectById(R::field(record, "id"));
}

ObjectCreator::NodePtr ObjectCreator::resolveParent(const json& record) {
    const json& parentId = R::field(record, "parent");
    // Null is returned both for a record that names no parent and for one whose parent is unknown,
    // but only the second is worth a warning.
    if (parentId.is_null()) {
        return nullptr;
    }
    auto parent = getObjectById(parentId);
    if (!parent) {
        XLog::warn("ObjectCreator.create: parent " + R::idKey(parentId).value_or(parentId.dump()) +
                   " of " + describe(record) + " not found; left detached");
    }
    return parent;
}

ObjectCreator::NodePtr ObjectCreator::createRoot(const json& record) {
    auto root = LayoutFactory::make(record);
    if (!root) {
        return nullptr;
    }
    // The root takes the window's size directly and skips flags, name entry, base step and
    // attachment; it has no parent here.
    root->setContentSize(platform::Size(DeviceScreen::width, DeviceScreen::height));
    if (auto id = R::idKey(record, "id")) {
        state().pool[*id] = root;
        if (FileScope* scope = currentScope()) {
            scope->ids_[*id] = root;
        }
    }
    if (FileScope* scope = currentScope()) {
        scope->records_[&record] = root;
        // Nothing else owns the root yet, so this reference carries it to the end of the parse.
        scope->made_.push_back(root);
    }
    return root;
}

ObjectCreator::NodePtr ObjectCreator::create(const json& record) {
    if (!record.is_object()) {
        XLog::warn("ObjectCreator.create: skipped a record that is not an object");
        return nullptr;
    }
    // An exception costs one record, not the whole file: it is logged and the caller gets null.
    // Registry entries made before the throw stay.
    try {
        const std::string type = R::text(record, "type").value_or("");
        // Checked first, since a root layer names no parent to attach to and would otherwise be
        // treated as a detached node.
        if (type == K::kLayer && R::isTrue(record, "isRootLayer")) {
            return createRoot(record);
        }
        if (type == K::kButton) {
            return createButton(record, false);
        }
        if (!LayoutFactory::isKnownKind(type)) {
            XLog::warn("ObjectCreator.create: " + describe(record) + " has unknown type \"" + type +
                       "\"; nothing made");
            return nullptr;
        }
        NodePtr node = LayoutFactory::make(record);
        if (!node) {
            return nullptr;
        }
        // Flags come first because the base step reads them. The name is entered before the base
        // step because the name command moves an existing entry and does not make one.
        setFlags(*node, type, record);
        enter(record, node);
        pushToNamedPool(record, node);

        NodePtr parent = resolveParent(record);
        Node& n = *node;
        if (!parent) {
            // A detached node returns before the base step, so it gets no record size, z-order or
            // layout scale.
            keepDetached(node);
            // Labels still take their own properties, not the base group.
            applyLabelProps(n, record, type);
            return node;
        }

        if (type == K::kLayer) {
            attach(*parent, node, false);
            // The remembered size has to be set between making the node and baseStep, which keeps
            // whatever it finds there.
            rememberLayerSize(n, record);
            baseStep(n, record);
            applyProps(n, record, {{"AnchorPointX"}, {"AnchorPointY"}, {"angle"}});
        } else if (type == K::kLayerColor) {
            attach(*parent, node, false);
            rememberLayerSize(n, record);
            applyProps(n, record, {{"color"}, {"opacity"}});
            baseStep(n, record);
            applyProps(n, record, {{"AnchorPointX"}, {"AnchorPointY"}, {"angle"}});
        } else if (type == K::kNode) {
            attach(*parent, node, false);
            baseStep(n, record);
            applyProps(n, record, {{"AnchorPointX"}, {"AnchorPointY"}, {"angle"}});
        } else if (type == K::kSprite) {
            attach(*parent, node, true);
            baseStep(n, record);
            applyProps(n, record,
                       {{"color"},
                        {"opacity"},
                        {"isFlipX"},
                        {"isFlipY"},
                        {"angle"},
                        {"AnchorPointX"},
                        {"AnchorPointY"}});
        } else if (type == K::kScale9Sprite) {
            attach(*parent, node, true);
            baseStep(n, record);
            applyProps(n, record, {{"color"}, {"angle"}, {"AnchorPointX"}, {"AnchorPointY"}});
        } else if (type == K::kRepeatSprite) {
            attach(*parent, node, false);
            baseStep(n, record);
            applyProps(n, record, {{"color"}, {"opacity"}, {"isFlipX"}, {"isFlipY"}, {"angle"}});
        } else if (type == K::kStrokeTTFFont || type == K::kLabelBMFont) {
            attach(*parent, node, false);
            baseStep(n, record);
            applyLabelProps(n, record, type);
        } else if (type == K::kLineNode) {
            attach(*parent, node, false);
            baseStep(n, record);
        } else if (type == K::kExplosionNode) {
            // Unlike the kinds above, the particles are sized and configured before they join the
            // parent.
            baseStep(n, record);
            ObjectOperator::apply(n, "setExplosionNodeProperties", record, record);
            attach(*parent, node, false);
            // It bursts only when its owner restarts it.
            if (auto* particles = dynamic_cast<platform::ParticleSystem*>(&n)) {
                particles->stopSystem();
            }
        } else if (type == K::kBMPLabel) {
            // This kind does not go through baseStep; its size comes from the label commands, not
            // from the record's width and height.
            applyProps(n, record,
                       {{"fontfile"},
                        {"visible"},
                        {"fontsize"},
                        {"color"},
                        {"fonttext"},
                        {"AnchorPointX"},
                        {"AnchorPointY"}});
            attach(*parent, node, false);
        }
        // Comes last, since it divides the scale that sizing and properties have settled on.
        unscaleUnderSprite(n);
        return node;
    } catch (const std::exception& e) {
        XLog::error("ObjectCreator.create: " + describe(record) + " skipped: " + e.what());
    }
    return nullptr;
}

ObjectCreator::NodePtr ObjectCreator::createButton(const json& record, bool /*nineSlice*/) {
    // The factory reads the caption (BtnLabelText, none when empty), the
    // picture frame (BtnBackground) and the caption font (BtnLabelFont).
    NodePtr node = LayoutFactory::make(record);
    if (!node) {
        return nullptr;
    }
    LayoutInfo& info = LayoutInfo::of(*node);
    info.isbutton = true;
    info.samescale = R::isTrue(record, "SameScale");
    // The font name is remembered beside the one the factory reads, with a default when the record
    // gives none.
    info.font = R::text(record, "BtnLabelFont").value_or("fonts/courier_10.fnt");
    enter(record, node);
    pushToNamedPool(record, node);

    if (NodePtr parent = resolveParent(record)) {
        attach(*parent, node, false);
        baseStep(*node, record);
    } else {
        keepDetached(node);
    }
    baseStep(*node, record);
    // Overwrites what baseStep remembered, so the button's own background size wins over the
    // content size and over the record's width and height.
    if (auto w = R::number(record, "BtnBackgroundWidth")) {
        info.originalWidth = *w;
    }
    if (auto h = R::number(record, "BtnBackgroundHeight")) {
        info.originalHeight = *h;
    }
    applyProps(*node, record,
               {{"BtnBackgroundColor"},
                {"BtnBackgroundWidth"},
                {"BtnBackgroundHeight"},
                {"BtnClickSound"},
                {"BtnLabelColor"},
                {"BtnLabelColorPosX"},
                {"BtnLabelColorPosY"},
                {"HideBackground"},
                {"angle"}});
    return node;
}

void ObjectCreator::setBaseProperties(const json& record) {
    // Open to callers outside creation. Running the base step again keeps the remembered size,
    // then applies the shown size and reads the layout scale anew.
    if (NodePtr node = nodeForRecord(record)) {
        baseStep(*node, record);
    } else {
        XLog::warn("ObjectCreator.setBaseProperties: no node for " + describe(record));
    }
}

void ObjectCreator::baseStep(Node& node, const json& record) {
    LayoutInfo& info = LayoutInfo::of(node);
    const auto width = R::number(record, "width");
    const auto height = R::number(record, "height");

    // Remembered size: a value set earlier, else the content size, else the record's.
    if (!info.originalWidth) {
        // A node with content width 64 and a record width of 200 remembers 64. The record's number
        // counts only while the content is still empty, and with neither the field stays unset.
        const double w = node.getContentSize().width;
        if (w > 0) {
            info.originalWidth = w;
        } else if (width) {
            info.originalWidth = *width;
        }
    }
    if (!info.originalHeight) {
        const double h = node.getContentSize().height;
        if (h > 0) {
            info.originalHeight = h;
        } else if (height) {
            info.originalHeight = *height;
        }
    }

    // Shown size. -1 is the window's size on screen: the design size that the
    // size rule's factor turns into the window's points.
    if (!width || !height) {
        const char* missing = !width && !height ? "width and height" : !width ? "width" : "height";
        noteValueLeftUnchanged("size", "ObjectCreator.setBaseProperties: " + describe(record) +
                                           " has no number for " + missing + "; left unchanged");
    }
    // One number is enough to size the node; the other axis then keeps its present size. With
    // none, the size is not touched at all.
    if (width || height) {
        // Must choose the same factor as currentDesignSize, or an axis that should stay unchanged
        // would be resized.
        const double factor = info.isSprite && info.isBackground
                                  ? std::max(UiLayoutParser::XScale, UiLayoutParser::YScale)
                                  : UiLayoutParser::MinScale;
        auto design = [&](std::optional<double> v, double window, bool horizontal) {
            if (!v) {
                return currentDesignSize(node, horizontal, info);
            }
            // With a window 960 points wide and a factor of 0.5, -1 becomes 960 / 0.5 = 1920
            // design units, which the size rule turns back into 960 points.
            if (*v == -1) {
                return factor > 0 ? window / factor : window;
            }
            return *v;
        };
        Common::setSize(node, design(width, DeviceScreen::width, true),
                        design(height, DeviceScreen::height, false), info.isSprite,
                        info.isBackground);
    }

    // Read after sizing, so the layout scale includes what setSize did to the node. Under a scaled
    // sprite, create corrects both values afterwards.
    info.originalX = node.getScaleX();
    info.originalY = node.getScaleY();
    applyProps(node, record, {{"zorder"}, {"name"}, {"visible"}});
}

// --- placement and actions ---

void ObjectCreator::setPositionProperties(const json& record) {
    // The root layer fills the window and is never placed. The type test also guards the later
    // passes against records that are no objects.
    if (!record.is_object() ||
        (R::text(record, "type") == K::kLayer && R::isTrue(record, "isRootLayer"))) {
        return;
    }
    const auto typeX = R::text(record, "PositionTypeX");
    const auto typeY = R::text(record, "PositionTypeY");
    if (!typeX && !typeY) {
        return;
    }
    NodePtr node = nodeForRecord(record);
    if (!node) {
        return;  // the record made no node; its creation was logged
    }
    try {
        if (typeX) {
            // The text in PositionTypeX is both the command to run and the key of its value: a
            // type "foo" runs foo with the record's own foo entry.
            ObjectOperator::apply(*node, *typeX, R::field(record, typeX->c_str()), record);
        }
        // Both axes share one try block, so a throw from the horizontal command leaves the
        // vertical one unapplied.
        if (typeY) {
            ObjectOperator::apply(*node, *typeY, R::field(record, typeY->c_str()), record);
        }
    } catch (const std::exception& e) {
        XLog::error("ObjectCreator.setPositionProperties: " + describe(record) + ": " + e.what());
    }
}

void ObjectCreator::setActionProerties(const json& record) {
    const json& sequence = R::field(record, "ActionSequenceId");
    // A missing sequence and the text "none" both mean that the record plays nothing.
    if (sequence.is_null() || (sequence.is_string() && sequence.get<std::string>() == "none")) {
        return;
    }
    NodePtr node = nodeForRecord(record);
    if (!node) {
        return;
    }
    auto delay = R::number(record, "delayPlayTime");
    if (!delay) {
        XLog::warn("ObjectCreator.setActionProerties: " + describe(record) +
                   " names a sequence without delayPlayTime; played at once");
    }
    // The starter gets a small request of its own instead of the record; a missing delay is passed
    // on as 0.
    const json request = {{"id", R::field(record, "id")},
                          {"ActionSequenceId", sequence},
                          {"delayPlayTime", delay.value_or(0)}};
    // Copied: the starter may install another one while it runs.
    ActionStarter starter = state().actionStarter;
    if (!starter) {
        return;
    }
    try {
        // A throwing starter is logged here, so the caller can go on with the next record.
        starter(node, request);
    } catch (const std::exception& e) {
        XLog::error("ObjectCreator.setActionProerties: " + describe(record) + ": " + e.what());
    }
}

void ObjectCreator::deleteById(const json& id) {
    auto key = R::idKey(id);
    if (!key) {
        return;
    }
    // Looks in the shared pool even while a file is parsed, unlike getObjectById. The local
    // pointer keeps the node alive until its removal from the parent has finished.
    if (NodePtr node = lock(state().pool, *key)) {
        node->removeFromParentAndCleanup(true);
    }
    // Erasing by key does no harm when lock has already dropped a dead entry.
    state().pool.erase(*key);
}
