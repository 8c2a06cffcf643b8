// A damaged or hostile map is refused with a reason: never a crash, a hang or an allocation
// that the file's own size does not pay for.

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string>

#include "../files/LogRecorder.h"
#include "../files/TemporaryFolder.h"
#include "platform/tilemap/TMXMapInfo.h"
#include "platform/tilemap/TMXTiledMap.h"
#include "support/TestData.h"

namespace mokt {
namespace {

// Small TMX maps are put together from text, damaged in one place and given to the parser, which
// must return a map or a reason. Binary tile data passes from gids through compressed, where
// wanted, to base64 and encoded, while csv writes its numbers directly; both end in layer, and map
// wraps the result with its attributes and tilesets. TMXMapInfo::parse hands its reason back
// through a string, whereas parseFile and TMXTiledMap::create report theirs in the log. The later
// tests read files from disk, and the last one damages a good map at every position.
std::string base64(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Whole groups of three bytes become four digits here; one or two bytes left over are handled
    // after the loop.
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts keep bytes above 127 from turning negative where char is signed, which would
        // spoil the other bits of n.
        const uint32_t n =
            uint8_t(bytes[i]) << 16 | uint8_t(bytes[i + 1]) << 8 | uint8_t(bytes[i + 2]);
        // Each digit takes six bits from the top: the bytes 1, 0, 0 make n = 65536, which gives
        // the digits 0, 16, 0, 0 or "AQAA".
        out += {digits[n >> 18], digits[n >> 12 & 63], digits[n >> 6 & 63], digits[n & 63]};
    }
    // One byte left over fills two digits and is padded with two equal signs, so a lone 1 becomes
    // "AQ==". Two bytes fill three digits and take one.
    if (i + 1 == bytes.size()) {
        const uint32_t n = uint8_t(bytes[i]) << 16;
        out += {digits[n >> 18], digits[n >> 12 & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const uint32_t n = uint8_t(bytes[i]) << 16 | uint8_t(bytes[i + 1]) << 8;
        out += {digits[n >> 18], digits[n >> 12 & 63], digits[n >> 6 & 63], '='};
    }
    return out;
}

// Writes each GID as four bytes with the lowest first, whatever the byte order of the machine: 3
// becomes 03 00 00 00, and a layer of four tiles is 16 bytes.
std::string gids(size_t count, uint32_t gid) {
    std::string bytes;
    for (size_t i = 0; i < count; ++i) {
        bytes += {char(gid), char(gid >> 8), char(gid >> 16), char(gid >> 24)};
    }
    return bytes;
}

std::string compressed(const std::string& bytes, bool gzip = false) {
    z_stream stream{};
    // 15 is the largest window and gives a zlib wrapper; adding 16 makes zlib write a gzip header
    // and trailer instead.
    deflateInit2(&stream, 9, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY);
    // The output is sized for the worst case, so that a single deflate call with Z_FINISH can
    // write the whole stream.
    std::string out(deflateBound(&stream, uLong(bytes.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    // Without this cut the unused zero bytes of the buffer would follow the stream.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// A 2 x 2 map with one tileset of 4 tiles; the pieces are replaced case by case.
std::string map(
    const std::string& layer,
    const std::string& mapAttributes = R"(orientation="orthogonal" width="2" height="2")",
    const std::string& tilesets =
        R"(<tileset firstgid="1" name="t" tilewidth="8" tileheight="8" tilecount="4"/>)") {
    return "<map " + mapAttributes + R"( tilewidth="8" tileheight="8">)" + tilesets + layer +
           "</map>";
}

// The size is a separate argument so that a layer can disagree with its map.
std::string layer(const std::string& data, const std::string& size = R"(width="2" height="2")") {
    return R"(<layer name="L" )" + size + ">" + data + "</layer>";
}

std::string csv(const std::string& numbers) {
    return layer(R"(<data encoding="csv">)" + numbers + "</data>");
}

// With no compression the attribute is left out altogether, not written empty.
std::string encoded(const std::string& compression, const std::string& text) {
    return layer(R"(<data encoding="base64")" +
                 (compression.empty() ? "" : R"( compression=")" + compression + "\"") + ">" +
                 text + "</data>");
}

TEST(TMXMapInfoTest, AGoodMapInEveryEncodingGivesTheSameTiles) {
    const std::string four = gids(4, 3);
    // The same four tiles in each form. The newline inside the CSV and the white space around the
    // gzip text must be skipped, as map files are often indented.
    const std::string layers[] = {
        csv("3,3,\n3,3"),
        encoded("", base64(four)),
        encoded("zlib", base64(compressed(four))),
        encoded("gzip", "\n  " + base64(compressed(four, true)) + "\n  "),
        layer(R"(<data><tile gid="3"/><tile gid="3"/><tile gid="3"/><tile gid="3"/></data>)"),
    };
    for (const std::string& l : layers) {
        std::string reason;
        const auto info = TMXMapInfo::parse(map(l), "", 1, &reason);
        ASSERT_TRUE(info) << l << ": " << reason;
        EXPECT_EQ(info->layers.at(0).tiles, (std::vector<uint32_t>{3, 3, 3, 3})) << l;
    }
}

TEST(TMXMapInfoTest, DamagedMapsAreRefusedWithTheirReason) {
    const std::string four = gids(4, 1);
    std::string truncatedZlib = compressed(four);
    // Half of the stream is still well formed as far as it goes, so the expected complaint is
    // about truncation and not about bad data.
    truncatedZlib.resize(truncatedZlib.size() / 2);
    std::string corruptZlib = compressed(four);
    // Bytes 3 and 4 lie behind the two-byte zlib header, so the header is accepted and the damage
    // shows up while inflating. An XOR with a nonzero value is sure to change them.
    corruptZlib[3] ^= 0x55;
    corruptZlib[4] ^= 0x55;
    // A tilesets argument replaces the default of map, so the cases that add a second tileset put
    // this one in front of it.
    const std::string tileset =
        R"(<tileset firstgid="1" name="t" tilewidth="8" tileheight="8" tilecount="4"/>)";

    // Positions in the reasons are column and row: the third number of a 2 x 2 layer is at (0, 1).
    // The default tileset holds GIDs 1 to 4, so 5 is refused. With a second tileset from 10, 7
    // falls in the gap between them, and one that starts at 3 shares 3 and 4 with the first.
    const struct {
        // The whole map as text. Raw data of four GIDs and two more bytes is 18 bytes, no multiple
        // of four, and is refused by its length. A side of 4096 is accepted by itself, but 4096 x
        // 4096 is refused for the product.
        std::string text;
        // A part of the message that must appear in it. An empty string marks the one map here
        // that has to be accepted: its last tile is GID 4, the highest the tileset holds.
        const char* reason;
    } cases[] = {
        {"", "not XML"},
        {map(csv("1,1,1,1")).substr(0, 120), "not XML"},
        {"<plist/>", "no <map>"},
        // Tile data of the wrong size, in each encoding.
        {map(csv("1,1,1")), "holds 3 tiles, not 4"},
        {map(csv("1,1,1,1,1")), "more than 4 tiles"},
        {map(csv("1,1,x,1")), "bad CSV"},
        {map(csv("1,1,,1")), "bad CSV"},
        {map(csv("1,1,1,99999999999")), "out of range"},
        {map(encoded("", base64(gids(3, 1)))), "holds 3 tiles, not 4"},
        {map(encoded("", base64(four + "xy"))), "(18 bytes)"},
        {map(encoded("zlib", base64(compressed(gids(5, 1))))), "more than 4 tiles"},
        {map(encoded("zlib", base64(compressed(gids(3, 1))))), "holds 3 tiles, not 4"},
        {map(layer(R"(<data><tile/><tile/><tile/></data>)")), "holds 3 tiles, not 4"},
        // A small stream that inflates to a megabyte stops at the layer's size.
        {map(encoded("zlib", base64(compressed(std::string(1 << 20, '\0'))))), "more than 4 tiles"},
        // Broken encodings.
        {map(encoded("", "AAAA*AAA")), "bad base64"},
        {map(encoded("", "AAAAA")), "bad base64"},
        {map(encoded("", "AA=A")), "bad base64"},
        {map(encoded("zlib", base64(corruptZlib))), "bad zlib data"},
        {map(encoded("zlib", base64(truncatedZlib))), "truncated zlib data"},
        {map(encoded("gzip", base64(compressed(four)))), "bad gzip data"},
        {map(encoded("zstd", base64(four))), "unsupported compression \"zstd\""},
        {map(layer(R"(<data encoding="hex">00</data>)")), "unsupported encoding"},
        {map(layer("")), "no data"},
        // GIDs no tileset holds, in tiles and objects.
        {map(csv("1,1,5,1")), "GID 5 at (0, 1) is in no tileset"},
        {
            map(csv("1,1,1,4")),
            "",
        },
        {map(csv("1,7,1,1"), R"(orientation="orthogonal" width="2" height="2")",
             tileset +
                 R"(<tileset firstgid="10" name="u" tilewidth="8" tileheight="8" tilecount="1"/>)"),
         "GID 7 at (1, 0) is in no tileset"},
        {map(R"(<objectgroup name="O"><object name="A" gid="9"/></objectgroup>)"),
         "GID 9 is in no tileset"},
        // Sizes that no map of ours has, refused before anything is allocated for them.
        {map(csv("1"), R"(orientation="orthogonal" width="100000" height="1")"), "out of range"},
        {map(csv("1"), R"(orientation="orthogonal" width="4096" height="4096")"), "too large"},
        {map(csv("1"), R"(orientation="orthogonal" width="-2" height="2")"), "out of range"},
        {map(csv("1"), R"(orientation="orthogonal" width="2.5" height="2")"), "out of range"},
        {map(csv("1"), R"(orientation="orthogonal" width="two" height="2")"), "bad width"},
        {map(csv("1"), R"(orientation="orthogonal" height="2")"), "no width"},
        {map(csv("1,1,1,1"), R"(orientation="orthogonal" width="2" height="2")",
             R"(<tileset firstgid="1" name="t" tilewidth="8" tileheight="8" tilecount="99999999"/>)"),
         "out of range"},
        {map(csv("1,1,1,1"), R"(orientation="orthogonal" width="2" height="2")",
             R"(<tileset firstgid="536870000" name="t" tilewidth="8" tileheight="8" tilecount="5000"/>)"),
         "beyond the largest GID"},
        {map(csv("1,1,1,1"), R"(orientation="orthogonal" width="2" height="2")",
             R"(<tileset firstgid="1" name="t" tilewidth="8" tileheight="8"/>)"),
         "has no tiles"},
        {map(csv("1,1,1,1"), R"(orientation="orthogonal" width="2" height="2")",
             R"(<tileset firstgid="1" name="t" tilewidth="8" tileheight="8" tilecount="4"><tile id="4"/></tileset>)"),
         "id 4 is out of range"},
        {map(csv("1,1,1,1"), R"(orientation="orthogonal" width="2" height="2")",
             tileset +
                 R"(<tileset firstgid="3" name="u" tilewidth="8" tileheight="8" tilecount="2"/>)"),
         "share GIDs"},
        {map(layer(R"(<data encoding="csv">1,1,1</data>)", R"(width="3" height="1")")),
         "is 3 x 1 tiles, the map 2 x 2"},
        // What the engine does not draw.
        {map(csv("1,1,1,1"), R"(orientation="hexagonal" width="2" height="2")"),
         "unsupported orientation \"hexagonal\""},
        {map(csv("1,1,1,1"), R"(orientation="orthogonal" width="2" height="2" infinite="1")"),
         "infinite maps"},
        {map(R"(<group><group><group><group><group><group><group><group><group><group>)"
             R"(</group></group></group></group></group></group></group></group></group></group>)"),
         "nested too deeply"},
        {map("", R"(orientation="orthogonal" width="2" height="2")",
             R"(<tileset firstgid="1" source="missing.tsx"/>)"),
         "tileset file missing.tsx cannot be read"},
    };
    for (const auto& c : cases) {
        std::string reason;
        // The folder does not exist, so an external tileset named by a case cannot be found.
        const auto info = TMXMapInfo::parse(c.text, "/nonexistent/", 1, &reason);
        if (!*c.reason) {
            EXPECT_TRUE(info) << c.text << ": " << reason;
            continue;
        }
        EXPECT_FALSE(info) << c.text;
        // A refusal for some other reason fails too, so a case cannot pass because an earlier
        // check happened to stop it.
        EXPECT_NE(reason.find(c.reason), std::string::npos)
            << c.text << "\nwanted: " << c.reason << "\ngot: " << reason;
    }
}

TEST(TMXMapInfoTest, ExternalTilesetsAreReadBesideTheMapAndMustBeTilesets) {
    test::TemporaryFolder folder;
    // The recorder stands before the first parse, so that the lines of every call below are
    // caught.
    test::LogRecorder log;
    const std::string layerOfOnes = csv("1,1,1,1");
    const std::string attributes = R"(orientation="orthogonal" width="2" height="2")";
    // The image path is relative to the tileset file, so it is expected joined to the maps folder
    // with the ".." left in place.
    folder.write("maps/good.tsx", R"(<tileset name="g" tilewidth="8" tileheight="8" tilecount="1">
        <image source="../images/g.png" width="8" height="8"/></tileset>)");
    // A tileset file that only points to another one is refused, even though good.tsx is valid, so
    // references go one step deep.
    folder.write("maps/nested.tsx", R"(<tileset source="good.tsx"/>)");
    // The tag is never closed, so the file has the right element name and still is no tileset.
    folder.write("maps/broken.tsx", R"(<tileset name="g" tilewidth="8")");
    folder.write("maps/good.tmx",
                 map(layerOfOnes, attributes, R"(<tileset firstgid="1" source="good.tsx"/>)"));
    folder.write("maps/nested.tmx",
                 map(layerOfOnes, attributes, R"(<tileset firstgid="1" source="nested.tsx"/>)"));
    folder.write("maps/broken.tmx",
                 map(layerOfOnes, attributes, R"(<tileset firstgid="1" source="broken.tsx"/>)"));

    const auto good = TMXMapInfo::parseFile(folder / "maps/good.tmx");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->tilesets.at(0).imagePath, folder / "maps/../images/g.png");
    // A map that loads writes nothing to the log, so the two lines counted below belong to the two
    // refusals, in the order of the calls.
    EXPECT_TRUE(log.lines.empty());

    EXPECT_FALSE(TMXMapInfo::parseFile(folder / "maps/nested.tmx"));
    EXPECT_FALSE(TMXMapInfo::parseFile(folder / "maps/broken.tmx"));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("nested.tmx: tileset file nested.tsx names another file"),
              std::string::npos)
        << log.lines[0];
    EXPECT_NE(log.lines[1].find("broken.tmx: tileset file broken.tsx is no tileset"),
              std::string::npos)
        << log.lines[1];

    // Through the node as well: null, and the file named once.
    log.lines.clear();
    // The first 150 characters end inside the tileset tag, before the layer begins.
    folder.write("maps/cut.tmx", map(layerOfOnes).substr(0, 150));
    EXPECT_FALSE(TMXTiledMap::create(folder / "maps/cut.tmx"));
    // The node passes the failure on without a second line of its own.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("tile map " + (folder / "maps/cut.tmx") + ": not XML"),
              std::string::npos)
        << log.lines[0];
}

// Every cut of a good map and every byte of it changed: a map or a reason, never a crash.
TEST(TMXMapInfoTest, EveryCutAndEveryChangedByteIsSurvived) {
    const std::string folder = test::testData() + "/tilemap/";
    std::ifstream in(folder + "orthogonal.tmx", std::ios::binary);
    // The extra parentheses make this a variable; without them the line could be read as the
    // declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(text.size(), 1000u);
    // The undamaged map has to parse first, or the refusals below would say nothing about the
    // damage. The reason may be null when the caller does not want it.
    ASSERT_TRUE(TMXMapInfo::parse(text, folder, 1, nullptr));

    // Up to the last '>' of the closing tag.
    const size_t whole = text.rfind('>') + 1;
    size_t refused = 0;
    for (size_t length = 0; length < whole; ++length) {
        std::string reason;
        if (!TMXMapInfo::parse(std::string_view(text).substr(0, length), folder, 1, &reason)) {
            // A refusal with no reason counts as a failure as well.
            EXPECT_FALSE(reason.empty()) << length;
            ++refused;
        }
    }
    EXPECT_EQ(refused, whole) << "a cut map is never whole";
    for (size_t i = 0; i < text.size(); ++i) {
        // A zero byte, a digit, a quote, the start of a tag and a byte that is never valid in
        // UTF-8: they strike at string ends, numbers, attributes, structure and encoding.
        for (const char replacement : {'\0', '9', '"', '<', '\xff'}) {
            // A fresh copy each time keeps the damage to a single byte.
            std::string changed = text;
            changed[i] = replacement;
            std::string reason;
            // Many changes leave a readable map, such as another letter in a name, and a
            // replacement may equal the byte it replaces. So either outcome is accepted, and only
            // a refusal has to explain itself.
            if (!TMXMapInfo::parse(changed, folder, 1, &reason)) {
                EXPECT_FALSE(reason.empty()) << i;
            }
        }
    }
}

}  // namespace
}  // namespace mokt
