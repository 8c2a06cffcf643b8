/*
 * Turns TMX text into a TMXMapInfo, or into one reason for refusing it. parseFile finds and reads
 * the file and hands its text to parse, which runs a Parser over it once. The parser goes from the
 * map's attributes to the tilesets, then to the layers and object groups, because a GID can be
 * checked only against tilesets that are complete and sorted. Failures are recorded in reason_ and
 * tested between steps instead of being thrown. The finished map answers lookups by GID, which
 * depend on that sorted order.
 */
#include "platform/tilemap/TMXMapInfo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"

namespace mokt {
namespace {

// Layer groups deeper than this are no map of ours.
constexpr int kMaxGroupDepth = 8;
// Limits an external tileset file to 4 MiB; the map file has a limit of its own in parseFile.
constexpr uint64_t kMaxTilesetFileSize = 4ull << 20;

// One shared instance, so that propertiesForGid can return a reference that stays valid after the
// call.
const Value& nullValue() {
    static const Value null;
    return null;
}

// Names an element in a failure message: layer "ground", or just layer when it has no name.
std::string describe(const pugi::xml_node& node) {
    const char* name = node.attribute("name").value();
    return std::string(node.name()) + (*name ? std::string(" \"") + name + "\"" : "");
}

// The casts matter: std::isspace is undefined for negative values, which a plain char holding a
// non-ASCII byte can have.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// Properties as strings, whatever type the editor gave them, as the games compare them.
Value readProperties(const pugi::xml_node& parent) {
    Value properties(ValueMap{});
    for (pugi::xml_node property : parent.child("properties").children("property")) {
        const pugi::xml_attribute value = property.attribute("value");
        // A property without a value attribute keeps its value as element text. When a name occurs
        // twice, the later property replaces the earlier one.
        properties.map()[property.attribute("name").value()] =
            Value(std::string(value ? value.value() : property.text().get()));
    }
    return properties;
}

// Keeps the slash so that besides() can simply append: "maps/a.tmx" gives "maps/", and a bare
// "a.tmx" gives an empty directory.
std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// A file that starts with a slash is taken as a full path and ignores the directory.
std::string besides(const std::string& directory, const std::string& file) {
    return !file.empty() && file.front() == '/' ? file : directory + file;
}

// Whole numbers as integers, so that they read as the text "12" and not "12.0".
Value numberValue(double value) {
    // Below 1e15 a double still holds whole numbers exactly and the cast to int64_t cannot
    // overflow.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return Value(int64_t(value));
    }
    return Value(value);
}

// Reads the map step by step. The first failure is the reason for refusing the map; every
// reader stops at it, and one that fails hands back a harmless value (the low end of its
// range), so nothing is ever sized by a number that was refused.
class Parser {
public:
    Parser(const std::string& directory, float contentScale)
        : directory_(directory), scale_(contentScale > 0 ? contentScale : 1) {}

    const std::string& reason() const { return reason_; }

    // Good for one call per Parser: on success map_ is moved out, and a recorded reason is never
    // cleared.
    std::unique_ptr<TMXMapInfo> run(std::string_view xml) {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
        if (!parsed) {
            fail(std::string("not XML: ") + parsed.description() + " at byte " +
                 std::to_string(parsed.offset));
            return nullptr;
        }
        const pugi::xml_node root = document.child("map");
        if (!root) {
            fail("no <map>");
            return nullptr;
        }
        readMap(root);
        for (const pugi::xml_node child : root.children("tileset")) {
            if (failed()) {
                break;
            }
            readTileset(child);
        }
        // checkTilesets also sorts the tilesets, and the GID checks made while reading layers
        // search them in that order.
        if (!failed()) {
            checkTilesets();
        }
        if (!failed()) {
            readLayers(root, 0);
        }
        return failed() ? nullptr : std::move(map_);
    }

private:
    bool failed() const { return !reason_.empty(); }
    void fail(std::string reason) {
        // Later failures are dropped, since they may merely follow from the substitute value
        // returned by the first.
        if (reason_.empty()) {
            reason_ = std::move(reason);
        }
    }

    // A number attribute, read without the process locale; `fallback` when it is absent.
    double number(const pugi::xml_node& node, const char* name, double fallback) {
        const pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) {
            return fallback;
        }
        std::string_view text = trimmed(attribute.value());
        // std::from_chars accepts a minus sign but not a plus sign, so a plus is removed first.
        if (!text.empty() && text.front() == '+') {
            text.remove_prefix(1);
        }
        double value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end must be reached, or "12px" would read as 12. The finite test is needed because
        // from_chars also accepts "inf" and "nan".
        if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
            !std::isfinite(value)) {
            fail(describe(node) + ": bad " + name + " \"" + attribute.value() + "\"");
            return fallback;
        }
        return value;
    }

    // A whole number within [low, high]; absent reads as `fallback` when one is given.
    int64_t whole(const pugi::xml_node& node, const char* name, int64_t low, int64_t high,
                  std::optional<int64_t> fallback = std::nullopt) {
        // The fallback is returned without a range check, so a caller can pass a value outside the
        // range to recognise absence, as readTileset does with -1 for tilecount.
        if (!node.attribute(name)) {
            if (!fallback) {
                fail(describe(node) + ": no " + name);
                return low;
            }
            return *fallback;
        }
        // With low as its fallback, an unreadable number passes the range test below and comes
        // back as low, the failure already being recorded.
        const double value = number(node, name, double(low));
        if (value != std::floor(value) || value < double(low) || value > double(high)) {
            fail(describe(node) + ": " + name + " " + node.attribute(name).value() +
                 " is out of range");
            return low;
        }
        return int64_t(value);
    }

    void readMap(const pugi::xml_node& root) {
        const std::string_view orientation = root.attribute("orientation").value();
        if (orientation == "orthogonal") {
            map_->orientation = TMXOrientation::Orthogonal;
        } else if (orientation == "isometric") {
            map_->orientation = TMXOrientation::Isometric;
        } else {
            fail("unsupported orientation \"" + std::string(orientation) + "\"");
            return;
        }
        if (root.attribute("infinite").as_int() != 0) {
            fail("infinite maps are not supported");
            return;
        }
        map_->width = int(whole(root, "width", 1, kTMXMaxSide));
        map_->height = int(whole(root, "height", 1, kTMXMaxSide));
        // The product is taken in 64 bits so that it cannot overflow an int. There is no return
        // here; run() tests for failure before it reads a tileset.
        if (int64_t(map_->width) * map_->height > kTMXMaxTilesPerLayer) {
            fail("map of " + std::to_string(map_->width) + " x " + std::to_string(map_->height) +
                 " tiles is too large");
        }
        map_->tileSize = {float(whole(root, "tilewidth", 1, kTMXMaxTileSide)),
                          float(whole(root, "tileheight", 1, kTMXMaxTileSide))};
        map_->properties = readProperties(root);
    }

    void readTileset(const pugi::xml_node& element) {
        TMXTileset tileset;
        tileset.firstGid = uint32_t(whole(element, "firstgid", 1, kTMXGidMask));
        // Owns the tree that `node` points into when the tileset comes from its own file, so it
        // must live as long as `node` is used.
        pugi::xml_document external;
        pugi::xml_node node = element;
        std::string directory = directory_;
        if (const pugi::xml_attribute source = element.attribute("source")) {
            const std::string path = besides(directory_, source.value());
            const std::optional<std::string> text =
                FileUtils::shared().readFile(path, kMaxTilesetFileSize);
            if (!text) {
                fail("tileset file " + std::string(source.value()) + " cannot be read");
                return;
            }
            const pugi::xml_parse_result parsed = external.load_buffer(text->data(), text->size());
            node = external.child("tileset");
            if (!parsed || !node) {
                fail("tileset file " + std::string(source.value()) + " is no tileset" +
                     (parsed ? "" : std::string(": ") + parsed.description()));
                return;
            }
            // One step of indirection is followed and no more, so files that name each other
            // cannot cause endless reading.
            if (node.attribute("source")) {
                fail("tileset file " + std::string(source.value()) + " names another file");
                return;
            }
            // From here on, image paths are relative to the tileset file and no longer to the map.
            directory = directoryOf(path);
        }
        tileset.name = node.attribute("name").value();
        tileset.tileSize = {float(whole(node, "tilewidth", 1, kTMXMaxTileSide)),
                            float(whole(node, "tileheight", 1, kTMXMaxTileSide))};
        tileset.spacing = int(whole(node, "spacing", 0, kTMXMaxTileSide, 0));
        tileset.margin = int(whole(node, "margin", 0, kTMXMaxTileSide, 0));
        if (const pugi::xml_node offset = node.child("tileoffset")) {
            tileset.tileOffset = {float(number(offset, "x", 0)), float(number(offset, "y", 0))};
        }
        if (const pugi::xml_node image = node.child("image")) {
            const std::string source = image.attribute("source").value();
            tileset.imagePath = source.empty() ? "" : besides(directory, source);
            tileset.imageSize = {float(whole(image, "width", 0, 1 << 16, 0)),
                                 float(whole(image, "height", 0, 1 << 16, 0))};
        }
        // Counts the whole tiles that fit along one side. There is one gap fewer than there are
        // tiles, so one spacing is added before dividing: an image 136 wide with margin 1, spacing
        // 2 and tiles of 32 gives (136 - 2 + 2) / 34 = 4. The divisor is at least 1, because a
        // refused tile size reads as 1 and a refused spacing as 0.
        const auto across = [&](float image, float tile) {
            return int((image - 2 * tileset.margin + tileset.spacing) / (tile + tileset.spacing));
        };
        int columns = int(whole(node, "columns", 0, 1 << 16, 0));
        if (columns == 0 && tileset.imageSize.width > 0) {
            columns = across(tileset.imageSize.width, tileset.tileSize.width);
        }
        // -1 means that the file gives no count, and one is then worked out from the image. A
        // written 0 is kept and refused below as a tileset with no tiles.
        int64_t count = whole(node, "tilecount", 0, 1 << 24, -1);
        if (failed()) {
            return;
        }
        if (count < 0 && tileset.imageSize.width > 0 && tileset.imageSize.height > 0) {
            count = int64_t(std::max(columns, 0)) *
                    std::max(across(tileset.imageSize.height, tileset.tileSize.height), 0);
        }
        if (count <= 0) {
            fail("tileset \"" + tileset.name + "\" has no tiles");
            return;
        }
        // Added in 64 bits so that the sum cannot wrap. The last GID has to fit under the mask, or
        // its upper bits would be read as flip bits.
        if (uint64_t(tileset.firstGid) + uint64_t(count) - 1 > kTMXGidMask) {
            fail("tileset \"" + tileset.name + "\" reaches beyond the largest GID");
            return;
        }
        tileset.tileCount = uint32_t(count);
        // With no column count to go by, the tiles are treated as one long row, which keeps
        // `columns` positive for rectForGid.
        tileset.columns = columns > 0 ? columns : int(count);
        for (const pugi::xml_node tile : node.children("tile")) {
            // Limited to count - 1, so firstGid + id stays among this tileset's GIDs and cannot
            // attach properties to another tileset's tile.
            const uint32_t id = uint32_t(whole(tile, "id", 0, count - 1));
            Value properties = readProperties(tile);
            if (failed()) {
                return;
            }
            if (properties.size() > 0) {
                map_->tileProperties[tileset.firstGid + id] = std::move(properties);
            }
        }
        map_->tilesets.push_back(std::move(tileset));
    }

    void checkTilesets() {
        std::vector<TMXTileset>& tilesets = map_->tilesets;
        std::stable_sort(tilesets.begin(), tilesets.end(),
                         [](const auto& a, const auto& b) { return a.firstGid < b.firstGid; });
        // After the sort it is enough to compare neighbours. With tilesets starting at 1 and 101,
        // the first may hold at most 100 tiles; its last GID would otherwise reach 101.
        for (size_t i = 1; i < tilesets.size(); ++i) {
            if (tilesets[i].firstGid <= tilesets[i - 1].lastGid()) {
                fail("tilesets \"" + tilesets[i - 1].name + "\" and \"" + tilesets[i].name +
                     "\" share GIDs");
                return;
            }
        }
    }

    void readLayers(const pugi::xml_node& parent, int depth) {
        // Bounds the recursion. The map itself is depth 0, so eight nested groups are read and a
        // ninth is refused.
        if (depth > kMaxGroupDepth) {
            fail("layer groups nested too deeply");
            return;
        }
        // Groups are flattened: the layers inside them join the same lists, in document order.
        for (const pugi::xml_node child : parent.children()) {
            if (failed()) {
                return;
            }
            const std::string_view name = child.name();
            if (name == "layer") {
                readTileLayer(child);
            } else if (name == "objectgroup") {
                readObjectGroup(child);
            } else if (name == "group") {
                readLayers(child, depth + 1);
            }
        }
    }

    void readTileLayer(const pugi::xml_node& node) {
        TMXLayerInfo layer;
        layer.name = node.attribute("name").value();
        layer.width = int(whole(node, "width", 1, kTMXMaxSide, map_->width));
        layer.height = int(whole(node, "height", 1, kTMXMaxSide, map_->height));
        if (failed()) {
            return;
        }
        if (layer.width != map_->width || layer.height != map_->height) {
            fail(describe(node) + " is " + std::to_string(layer.width) + " x " +
                 std::to_string(layer.height) + " tiles, the map " + std::to_string(map_->width) +
                 " x " + std::to_string(map_->height));
            return;
        }
        const size_t count = size_t(layer.width) * size_t(layer.height);
        // The running total covers the whole map and is tested before this layer's data is
        // decoded, so many layers that are each within the limit cannot add up without bound.
        tilesSoFar_ += int64_t(count);
        if (tilesSoFar_ > kTMXMaxTilesPerMap) {
            fail("too many layers");
            return;
        }
        layer.visible = whole(node, "visible", 0, 1, 1) != 0;
        // Values outside 0 to 1 are clamped, not refused; 0.5 becomes 128.
        layer.opacity =
            uint8_t(std::lround(std::clamp(number(node, "opacity", 1), 0.0, 1.0) * 255));
        layer.offset = {float(number(node, "offsetx", 0)), float(number(node, "offsety", 0))};
        layer.properties = readProperties(node);

        const pugi::xml_node data = node.child("data");
        if (!data) {
            fail(describe(node) + ": no data");
            return;
        }
        if (data.child("chunk")) {
            fail(describe(node) + ": infinite maps are not supported");
            return;
        }
        const std::string_view encoding = data.attribute("encoding").value();
        std::string why;
        bool decoded = false;
        if (encoding == "csv") {
            decoded = decodeTMXCsv(data.text().get(), count, layer.tiles, why);
        } else if (encoding == "base64") {
            decoded = decodeTMXBase64(data.text().get(), data.attribute("compression").value(),
                                      count, layer.tiles, why);
        } else if (encoding.empty()) {
            decoded = readTileElements(data, count, layer.tiles, why);
        } else {
            decoded = false;
            why = "unsupported encoding \"" + std::string(encoding) + "\"";
        }
        // `why` can be empty when readTileElements stopped at a bad gid. That does no harm,
        // because fail() keeps the reason whole() has already recorded.
        if (!decoded) {
            fail(describe(node) + ": " + why);
            return;
        }
        // Refuses the map if a cell's GID, leaving out its flip bits, belongs to no tileset; empty
        // cells pass. The message gives column and row: index 45 in a layer 20 wide is (5, 2).
        for (size_t i = 0; i < count; ++i) {
            if (!map_->isValidGid(layer.tiles[i])) {
                fail(describe(node) + ": GID " + std::to_string(layer.tiles[i] & kTMXGidMask) +
                     " at (" + std::to_string(i % size_t(layer.width)) + ", " +
                     std::to_string(i / size_t(layer.width)) + ") is in no tileset");
                return;
            }
        }
        if (!failed()) {
            map_->layers.push_back(std::move(layer));
        }
    }

    bool readTileElements(const pugi::xml_node& data, size_t count, std::vector<uint32_t>& tiles,
                          std::string& reason) {
        tiles.clear();
        for (const pugi::xml_node tile : data.children("tile")) {
            // Tested before adding, so the vector never grows past the layer's own cell count
            // however many elements the file holds.
            if (tiles.size() == count) {
                reason = "layer data holds more than " + std::to_string(count) + " tiles";
                return false;
            }
            tiles.push_back(uint32_t(whole(tile, "gid", 0, UINT32_MAX, 0)));
        }
        if (tiles.size() != count) {
            reason = "layer data holds " + std::to_string(tiles.size()) + " tiles, not " +
                     std::to_string(count);
            return false;
        }
        // A bad gid has been stored as 0 by now, so the count alone does not show that the data
        // was good.
        return !failed();
    }

    void readObjectGroup(const pugi::xml_node& node) {
        TMXObjectGroup group;
        group.name = node.attribute("name").value();
        group.offset = {float(number(node, "offsetx", 0)), float(number(node, "offsety", 0))};
        group.properties = readProperties(node);
        // The height in pixels from which y is turned upward. On a map 320 high, an object at y 64
        // and 32 tall has its bottom at 224, while a tile object at y 64 has it at 256.
        const double mapHeight = double(map_->height) * map_->tileSize.height;
        for (const pugi::xml_node element : node.children("object")) {
            TMXObject object;
            object.name = element.attribute("name").value();
            // The type is read from "class" when the element has no "type" attribute.
            object.type = element.attribute(element.attribute("type") ? "type" : "class").value();
            object.gid = uint32_t(whole(element, "gid", 0, UINT32_MAX, 0));
            if (!map_->isValidGid(object.gid)) {
                fail(describe(element) + ": GID " + std::to_string(object.gid & kTMXGidMask) +
                     " is in no tileset");
            }
            const double x = number(element, "x", 0) + group.offset.x;
            const double y = number(element, "y", 0) + group.offset.y;
            const double width = number(element, "width", 0);
            const double height = number(element, "height", 0);
            if (failed()) {
                return;
            }
            // The file measures y downward to the object's top edge; a tile object's y is its
            // bottom edge already.
            const double bottom = object.gid ? mapHeight - y : mapHeight - y - height;
            Value properties = readProperties(element);
            ValueMap& fields = properties.map();
            // Written after the custom properties, so a custom property called "name" or "x" is
            // replaced by the object's own value.
            fields["name"] = Value(object.name);
            fields["type"] = Value(object.type);
            // The fields in the property map stay in the file's pixels, while position and size
            // below are divided by the content scale; the two must not be mixed.
            fields["x"] = numberValue(x);
            fields["y"] = numberValue(bottom);
            fields["width"] = numberValue(width);
            fields["height"] = numberValue(height);
            if (object.gid) {
                fields["gid"] = Value(int64_t(object.gid));
            }
            object.position = {float(x / scale_), float(bottom / scale_)};
            object.size = {float(width / scale_), float(height / scale_)};
            object.properties = std::move(properties);
            group.objects.push_back(std::move(object));
        }
        if (!failed()) {
            map_->objectGroups.push_back(std::move(group));
        }
    }

    std::unique_ptr<TMXMapInfo> map_ = std::make_unique<TMXMapInfo>();
    std::string directory_;
    float scale_;
    int64_t tilesSoFar_ = 0;
    std::string reason_;
};

}  // namespace

// The GID must belong to this tileset, since one below firstGid would wrap around in the
// subtraction. With firstGid 101, 4 columns, tiles of 32, spacing 2 and margin 1, GID 107 is id 6,
// so column 2 and row 1, and its rectangle starts at (69, 35).
Rect TMXTileset::rectForGid(uint32_t gid) const {
    const uint32_t id = (gid & kTMXGidMask) - firstGid;
    const int column = columns > 0 ? int(id % uint32_t(columns)) : 0;
    const int row = columns > 0 ? int(id / uint32_t(columns)) : 0;
    return {float(margin + column * (tileSize.width + spacing)),
            float(margin + row * (tileSize.height + spacing)), tileSize.width, tileSize.height};
}

// When several objects share the name, the first in the file is returned. The pointer refers into
// `objects` and is valid while that vector is unchanged.
const TMXObject* TMXObjectGroup::objectNamed(const std::string& objectName) const {
    for (const TMXObject& object : objects) {
        if (object.name == objectName) {
            return &object;
        }
    }
    return nullptr;
}

const TMXTileset* TMXMapInfo::tilesetForGid(uint32_t gid) const {
    gid &= kTMXGidMask;
    // Walks from the highest firstGid down, so the first tileset that starts at or below the GID
    // is the only one that could contain it. A GID in a gap between tilesets, or past the last
    // one, gives null. So does 0, since firstGid is at least 1.
    for (auto it = tilesets.rbegin(); it != tilesets.rend(); ++it) {
        if (gid >= it->firstGid) {
            return it->holds(gid) ? &*it : nullptr;
        }
    }
    return nullptr;
}

// An empty cell is valid even if flip bits are set on it.
bool TMXMapInfo::isValidGid(uint32_t gid) const {
    return (gid & kTMXGidMask) == 0 || tilesetForGid(gid) != nullptr;
}

const Value& TMXMapInfo::propertiesForGid(uint32_t gid) const {
    auto it = tileProperties.find(gid & kTMXGidMask);
    return it == tileProperties.end() ? nullValue() : it->second;
}

std::unique_ptr<TMXMapInfo> TMXMapInfo::parse(std::string_view xml, const std::string& directory,
                                              float contentScale, std::string* reason) {
    Parser parser(directory, contentScale);
    std::unique_ptr<TMXMapInfo> map = parser.run(xml);
    // `reason` is written on failure only; after a success it keeps whatever the caller had in it.
    if (!map && reason) {
        *reason = parser.reason();
    }
    return map;
}

std::unique_ptr<TMXMapInfo> TMXMapInfo::parseFile(const std::string& file) {
    FileUtils& files = FileUtils::shared();
    const std::string path = files.fullPathFor(file);
    if (path.empty()) {
        log("error: tile map %s: not found", file.c_str());
        return nullptr;
    }
    const std::optional<std::string> text = files.readFile(path, kTMXMaxFileSize);
    if (!text) {
        log("error: tile map %s: cannot be read", file.c_str());
        return nullptr;
    }
    std::string reason;
    // Relative tileset and image paths are resolved from the directory where the map was found,
    // not from the name that was asked for. The content scale is read now, so a later change does
    // not move objects already parsed.
    std::unique_ptr<TMXMapInfo> map =
        parse(*text, directoryOf(path), Director::shared().contentScaleFactor(), &reason);
    if (!map) {
        log("error: tile map %s: %s", file.c_str(), reason.c_str());
    }
    return map;
}

}  // namespace mokt
