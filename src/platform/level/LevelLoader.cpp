#include "platform/level/LevelLoader.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/files/PropertyList.h"
#include "platform/files/Value.h"
#include "platform/render/SpriteFrame.h"

namespace mokt {

namespace {

// What the file says, read and checked whole before anything is built.
struct BodySpec {
    b2BodyType type = b2_staticBody;
    bool circle = false;
};

struct SpriteSpec {
    std::string name;
    std::string frame;
    Point position;
    int z = 0;
    int tag = kNoTag;
    Point scale{1, 1};
    float rotation = 0;
    int opacity = 255;
    Color3B color = colors::kWhite;
    bool flipX = false;
    bool visible = true;
    bool hasBody = false;
    BodySpec body;
    Point ratio{1, 1};
};

struct ParallaxSpec {
    std::string name;
    Point position;
    int z = 0;
    std::vector<SpriteSpec> sprites;
};

struct ChildSpec {
    bool isParallax = false;
    SpriteSpec sprite;
    ParallaxSpec parallax;
};

struct LayerSpec {
    std::string name;
    int z = 0;
    std::vector<ChildSpec> children;
};

struct LevelSpec {
    std::vector<std::string> sheets;
    std::vector<LayerSpec> layers;
};

// Past any picture: such numbers are damage.
constexpr double kMaxNumber = 1e6;

class Reader {
public:
    std::string reason;

    bool fail(std::string text) {
        reason = std::move(text);
        return false;
    }

    bool number(const Value& value, float* out) {
        if (!value.isNumber() || !std::isfinite(value.asDouble()) ||
            std::fabs(value.asDouble()) > kMaxNumber) {
            return false;
        }
        *out = value.asFloat();
        return true;
    }
    bool pair(const Value& value, Point* out) {
        return value.isArray() && value.size() == 2 && number(value[0], &out->x) &&
               number(value[1], &out->y);
    }
    bool integer(const Value& value, int64_t low, int64_t high, int* out) {
        return value.wholeNumber(low, high, out);
    }
    bool name(const Value& value, std::string* out) {
        if (!value.isString() || value.asString().empty()) {
            return false;
        }
        *out = value.asString();
        return true;
    }
    // An optional entry: absent is fine, present must read.
    template <class Read>
    bool optional(const Value& map, const char* key, Read read) {
        return !map.contains(key) || read(map[key]);
    }

    bool sprite(const Value& value, bool inParallax, SpriteSpec* spec) {
        if (!name(value["name"], &spec->name)) {
            return fail("a sprite has no name");
        }
        const std::string where = "sprite " + spec->name + ": ";
        if (!name(value["frame"], &spec->frame)) {
            return fail(where + "no frame");
        }
        if (!pair(value["position"], &spec->position)) {
            return fail(where + "no position of two numbers");
        }
        constexpr int kMaxZ = 1 << 30;
        bool ok =
            optional(value, "z",
                     [&](const Value& v) { return integer(v, -kMaxZ, kMaxZ, &spec->z); }) &&
            optional(
                value, "tag",
                [&](const Value& v) { return integer(v, INT32_MIN, INT32_MAX, &spec->tag); }) &&
            optional(value, "scale", [&](const Value& v) { return pair(v, &spec->scale); }) &&
            optional(value, "rotation",
                     [&](const Value& v) { return number(v, &spec->rotation); }) &&
            optional(value, "opacity",
                     [&](const Value& v) { return integer(v, 0, 255, &spec->opacity); }) &&
            optional(value, "flipX", [&](const Value& v) { return flag(v, &spec->flipX); }) &&
            optional(value, "visible", [&](const Value& v) { return flag(v, &spec->visible); }) &&
            optional(value, "color", [&](const Value& v) { return color(v, &spec->color); });
        if (!ok) {
            return fail(where + "an entry of the wrong type or out of range");
        }
        if (inParallax && value.contains("ratio") && !pair(value["ratio"], &spec->ratio)) {
            return fail(where + "the ratio is not two numbers");
        }
        if (value.contains("body")) {
            spec->hasBody = true;
            if (!body(value["body"], &spec->body)) {
                return fail(where + "the body has no known type and shape");
            }
        }
        return true;
    }

    bool flag(const Value& value, bool* out) {
        if (value.type() != Value::Type::Bool) {
            return false;
        }
        *out = value.asBool();
        return true;
    }

    bool color(const Value& value, Color3B* out) {
        int r = 0;
        int g = 0;
        int b = 0;
        if (!value.isArray() || value.size() != 3 || !integer(value[0], 0, 255, &r) ||
            !integer(value[1], 0, 255, &g) || !integer(value[2], 0, 255, &b)) {
            return false;
        }
        *out = Color3B{uint8_t(r), uint8_t(g), uint8_t(b)};
        return true;
    }

    bool body(const Value& value, BodySpec* spec) {
        const std::string type = value["type"].isString() ? value["type"].asString() : "";
        const std::string shape = value["shape"].isString() ? value["shape"].asString() : "";
        if (type == "static") {
            spec->type = b2_staticBody;
        } else if (type == "kinematic") {
            spec->type = b2_kinematicBody;
        } else if (type == "dynamic") {
            spec->type = b2_dynamicBody;
        } else {
            return false;
        }
        if (shape != "box" && shape != "circle") {
            return false;
        }
        spec->circle = shape == "circle";
        return true;
    }

    bool parallax(const Value& value, ParallaxSpec* spec) {
        if (!name(value["name"], &spec->name)) {
            return fail("a parallax node has no name");
        }
        const std::string where = "parallax node " + spec->name + ": ";
        if (!pair(value["position"], &spec->position)) {
            return fail(where + "no position of two numbers");
        }
        if (!optional(value, "z",
                      [&](const Value& v) { return integer(v, -(1 << 30), 1 << 30, &spec->z); })) {
            return fail(where + "the z order is no whole number");
        }
        const Value& children = value["children"];
        if (value.contains("children") && !children.isArray()) {
            return fail(where + "the children are no list");
        }
        for (const Value& child : children.asArray()) {
            if (!child.isMap() || child["kind"].asString() != "sprite") {
                return fail(where + "holds something other than sprites");
            }
            SpriteSpec sprite;
            if (!this->sprite(child, true, &sprite)) {
                return false;
            }
            spec->sprites.push_back(std::move(sprite));
        }
        return true;
    }

    bool layer(const Value& value, LayerSpec* spec) {
        if (!value.isMap() || !name(value["name"], &spec->name)) {
            return fail("a layer has no name");
        }
        const std::string where = "layer " + spec->name + ": ";
        if (!optional(value, "z",
                      [&](const Value& v) { return integer(v, -(1 << 30), 1 << 30, &spec->z); })) {
            return fail(where + "the z order is no whole number");
        }
        const Value& children = value["children"];
        if (value.contains("children") && !children.isArray()) {
            return fail(where + "the children are no list");
        }
        for (const Value& entry : children.asArray()) {
            if (!entry.isMap() || !entry["kind"].isString()) {
                return fail(where + "a child has no kind");
            }
            ChildSpec child;
            const std::string kind = entry["kind"].asString();
            if (kind == "sprite") {
                if (!sprite(entry, false, &child.sprite)) {
                    return false;
                }
            } else if (kind == "parallax") {
                child.isParallax = true;
                if (!parallax(entry, &child.parallax)) {
                    return false;
                }
            } else {
                return fail(where + "unknown kind \"" + kind + "\"");
            }
            spec->children.push_back(std::move(child));
        }
        return true;
    }

    bool level(const Value& root, LevelSpec* spec) {
        if (!root.isMap()) {
            return fail("the root is no dictionary");
        }
        if (root.contains("sheets")) {
            if (!root["sheets"].isArray()) {
                return fail("the sheets are no list");
            }
            for (const Value& sheet : root["sheets"].asArray()) {
                std::string file;
                if (!name(sheet, &file)) {
                    return fail("a sheet is no file name");
                }
                spec->sheets.push_back(std::move(file));
            }
        }
        const Value& layers = root["layers"];
        if (!layers.isArray() || layers.size() == 0) {
            return fail("there are no layers");
        }
        for (const Value& entry : layers.asArray()) {
            LayerSpec layer;
            if (!this->layer(entry, &layer)) {
                return false;
            }
            spec->layers.push_back(std::move(layer));
        }
        return unique(*spec);
    }

    bool unique(const LevelSpec& spec) {
        std::unordered_set<std::string> layers, sprites, parallaxes;
        auto sprite = [&](const SpriteSpec& s) {
            return sprites.insert(s.name).second || fail("two sprites are named " + s.name);
        };
        for (const LayerSpec& layer : spec.layers) {
            if (!layers.insert(layer.name).second) {
                return fail("two layers are named " + layer.name);
            }
            for (const ChildSpec& child : layer.children) {
                if (!child.isParallax) {
                    if (!sprite(child.sprite)) {
                        return false;
                    }
                    continue;
                }
                if (!parallaxes.insert(child.parallax.name).second) {
                    return fail("two parallax nodes are named " + child.parallax.name);
                }
                for (const SpriteSpec& s : child.parallax.sprites) {
                    if (!sprite(s)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }
};

void putBody(b2World* world, LevelSprite* sprite, const SpriteSpec& spec) {
    if (!world || !spec.hasBody) {
        return;
    }
    const float metre = LevelLoader::kPointsPerMetre;
    b2BodyDef def;
    def.type = spec.body.type;
    def.position.Set(spec.position.x / metre, spec.position.y / metre);
    // Box2D turns anticlockwise; the engine's angles are clockwise.
    def.angle = -degreesToRadians(spec.rotation);
    def.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
    b2Body* body = world->CreateBody(&def);
    const Size size = sprite->contentSize();
    const float w = std::max(size.width * std::fabs(spec.scale.x), 1.0f) / metre;
    const float h = std::max(size.height * std::fabs(spec.scale.y), 1.0f) / metre;
    b2FixtureDef fixture;
    fixture.density = 1;
    b2PolygonShape box;
    b2CircleShape circle;
    if (spec.body.circle) {
        circle.m_radius = std::max(w, h) / 2;
        fixture.shape = &circle;
    } else {
        box.SetAsBox(w / 2, h / 2);
        fixture.shape = &box;
    }
    body->CreateFixture(&fixture);
    sprite->setBody(body);
}

}  // namespace

bool LevelLoader::setUpNode(const std::string& file) {
    file_ = file;
    return true;
}

bool LevelLoader::loadInto(b2World* world, Node* parent) {
    auto failure = [this](const std::string& reason) {
        log("error: level %s: %s", file_.c_str(), reason.c_str());
        return false;
    };
    if (loaded_) {
        return failure("already loaded");
    }
    if (!parent) {
        return failure("no layer to load into");
    }
    const Value root = readPropertyList(file_);
    if (root.isNull()) {
        return false;  // the reader has said why
    }
    Reader reader;
    LevelSpec spec;
    if (!reader.level(root, &spec)) {
        return failure(reader.reason);
    }
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    for (const std::string& sheet : spec.sheets) {
        if (!frames.addSpriteFramesWithFile(sheet)) {
            return false;  // the frame cache has said why
        }
    }
    // Every frame is looked up before anything is built, so that a failure leaves no half level.
    auto frameOf = [&](const SpriteSpec& sprite) { return frames.spriteFrameByName(sprite.frame); };
    for (const LayerSpec& layer : spec.layers) {
        for (const ChildSpec& child : layer.children) {
            std::vector<const SpriteSpec*> sprites;
            if (child.isParallax) {
                for (const SpriteSpec& s : child.parallax.sprites) {
                    sprites.push_back(&s);
                }
            } else {
                sprites.push_back(&child.sprite);
            }
            for (const SpriteSpec* s : sprites) {
                if (!frameOf(*s)) {
                    return failure("sprite " + s->name + ": frame " + s->frame +
                                   " is in no loaded sheet");
                }
            }
        }
    }

    auto build = [&](const SpriteSpec& s, Node* into) {
        LevelSprite* sprite = LevelSprite::create(frameOf(s));
        sprite->setName(s.name);
        sprite->setTag(s.tag);
        sprite->setPosition(s.position);
        sprite->setScale(s.scale.x, s.scale.y);
        sprite->setRotation(s.rotation);
        sprite->setOpacity(uint8_t(s.opacity));
        sprite->setColor(s.color);
        sprite->setFlipX(s.flipX);
        sprite->setVisible(s.visible);
        into->addChild(sprite, s.z);
        putBody(world, sprite, s);
        sprites_.push_back(sprite);
        return sprite;
    };
    for (const LayerSpec& layerSpec : spec.layers) {
        LevelLayer* layer = LevelLayer::create();
        layer->setName(layerSpec.name);
        parent->addChild(layer, layerSpec.z);
        layers_.push_back(layer);
        for (const ChildSpec& child : layerSpec.children) {
            if (!child.isParallax) {
                build(child.sprite, layer);
                continue;
            }
            ParallaxNode* parallax = ParallaxNode::create();
            parallax->setName(child.parallax.name);
            parallax->setPosition(child.parallax.position);
            layer->addChild(parallax, child.parallax.z);
            parallaxNodes_.push_back(parallax);
            // The parallax sprites stand in the level layer beside their parallax node.
            for (const SpriteSpec& s : child.parallax.sprites) {
                parallax->attach(build(s, layer), s.ratio);
            }
        }
    }
    loaded_ = true;
    return true;
}

namespace {

// The node of that name in the list, or null and a log line.
template <class T>
T* findNamed(const std::vector<Ref<T>>& nodes, const std::string& name, const std::string& file,
             const char* what) {
    for (const auto& node : nodes) {
        if (node->name() == name) {
            return node;
        }
    }
    log("error: level %s: no %s %s", file.c_str(), what, name.c_str());
    return nullptr;
}

}  // namespace

LevelLayer* LevelLoader::levelLayer(const std::string& name) const {
    return findNamed(layers_, name, file_, "layer");
}

LevelSprite* LevelLoader::sprite(const std::string& name) const {
    return findNamed(sprites_, name, file_, "sprite");
}

ParallaxNode* LevelLoader::parallaxNode(const std::string& name) const {
    return findNamed(parallaxNodes_, name, file_, "parallax node");
}

std::vector<LevelSprite*> LevelLoader::spritesWithTag(int tag) const {
    std::vector<LevelSprite*> found;
    for (const auto& sprite : sprites_) {
        if (sprite->tag() == tag) {
            found.push_back(sprite);
        }
    }
    return found;
}

bool LevelLoader::isLevelLayer(const Node* node) const {
    return std::any_of(layers_.begin(), layers_.end(),
                       [node](const Ref<LevelLayer>& layer) { return layer.get() == node; });
}

}  // namespace mokt
