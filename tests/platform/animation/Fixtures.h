#pragma once
// Helpers for the animation and level tests: a log recorder, a scratch folder, sprite frames of
// a known size in points, and a small writer for ".sam" text.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "support/TestData.h"

namespace mokt::test {

// Collects the engine's log lines while it lives.
struct LogRecorder {
    std::vector<std::string> lines;
    LogRecorder() {
        setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogRecorder() { setLogSink(nullptr); }
};

// A folder of its own under the system's temporary folder, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mokt-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Writes the file and returns its full path.
    std::string write(const std::string& name, const std::string& text) const {
        std::string full = path_ + "/" + name;
        std::ofstream(full, std::ios::binary) << text;
        return full;
    }
    std::string path(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A frame of the given size in points at the current content scale, trimmed by nothing unless
// an offset is given.
inline void addFrame(const std::string& name, Size points, Point offsetPoints = {}) {
    const float c = Director::shared().contentScaleFactor();
    Texture* texture = Texture::create([] {
        return std::optional<Image>(Image{4, 4, std::vector<uint8_t>(64, 255)});
    });
    SpriteFrameCache::shared().addSpriteFrame(
        SpriteFrame::create(texture, Rect{Point{}, points * c}, offsetPoints * c, points * c),
        name);
}

inline std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body +
           "</plist>\n";
}

// A ".sam" key: frame, x, y, scale x, scale y, rotation, opacity and an optional frame name.
struct SamKey {
    int frame;
    float x, y;
    float scaleX = 1, scaleY = 1, rotation = 0;
    int opacity = 255;
    std::string frameName;
};

inline std::string samPart(const std::string& frame, std::initializer_list<SamKey> keys) {
    std::string text = "<dict><key>frame</key><string>" + frame + "</string><key>keys</key><array>";
    for (const SamKey& k : keys) {
        text += "<array><integer>" + std::to_string(k.frame) + "</integer><real>" +
                std::to_string(k.x) + "</real><real>" + std::to_string(k.y) + "</real><real>" +
                std::to_string(k.scaleX) + "</real><real>" + std::to_string(k.scaleY) +
                "</real><real>" + std::to_string(k.rotation) + "</real><integer>" +
                std::to_string(k.opacity) + "</integer>";
        if (!k.frameName.empty()) {
            text += "<string>" + k.frameName + "</string>";
        }
        text += "</array>";
    }
    return text + "</array></dict>";
}

inline std::string samSection(const std::string& name, int frames,
                              std::initializer_list<std::string> parts) {
    std::string text = "<dict><key>name</key><string>" + name +
                       "</string><key>frames</key><integer>" + std::to_string(frames) +
                       "</integer><key>parts</key><array>";
    for (const std::string& part : parts) {
        text += part;
    }
    return text + "</array></dict>";
}

inline std::string samFile(Size canvas, int fps, std::initializer_list<std::string> sections) {
    std::string text = "<dict><key>canvas</key><array><real>" + std::to_string(canvas.width) +
                       "</real><real>" + std::to_string(canvas.height) +
                       "</real></array><key>fps</key><integer>" + std::to_string(fps) +
                       "</integer><key>sections</key><array>";
    for (const std::string& section : sections) {
        text += section;
    }
    return plist(text + "</array></dict>");
}

// An opaque white RGBA PNG of the given size, made here so that no image needs checking in.
inline std::string pngImage(int width, int height) {
    auto be32 = [](std::string& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out += char((v >> shift) & 0xff);
        }
    };
    auto chunk = [&](std::string& out, const char* type, const std::string& data) {
        be32(out, uint32_t(data.size()));
        const std::string body = type + data;
        out += body;
        be32(out,
             uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    };
    std::string header;
    be32(header, uint32_t(width));
    be32(header, uint32_t(height));
    header += std::string{8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, no filter, no interlace
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += char(0);
        rows += std::string(size_t(width) * 4, char(0xff));
    }
    uLongf packedSize = compressBound(uLong(rows.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(rows.data()), uLong(rows.size()));
    packed.resize(packedSize);
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");
    return png;
}

// Writes NAME.png and NAME.plist into the folder: a sheet of one frame that fills the image.
// Returns the sheet's file name (found through the search paths, as the texture is).
inline std::string writeSheet(const ScratchDir& dir, const std::string& name,
                              const std::string& frame, int width, int height) {
    dir.write(name + ".png", pngImage(width, height));
    const std::string w = std::to_string(width), h = std::to_string(height);
    dir.write(name + ".plist",
              plist("<dict><key>texture</key><string>" + name +
                    ".png</string><key>frames</key><dict><key>" + frame +
                    "</key><dict><key>rect</key><array><integer>0</integer><integer>0</integer>"
                    "<integer>" +
                    w + "</integer><integer>" + h + "</integer></array></dict></dict></dict>"));
    return name + ".plist";
}

// Where the hand-written fixtures are.
inline std::string dataPath(const std::string& name) { return testData() + "/" + name; }

}  // namespace mokt::test
