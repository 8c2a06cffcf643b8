#pragma once
// Helpers for the animation and level tests: a log recorder, a scratch folder, sprite frames of
// a known size in points, and a small writer for ".sam" text.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"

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
        const std::string full = path_ + "/" + name;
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

// Where the hand-written fixtures are.
inline std::string dataPath(const std::string& name) {
    const char* root = std::getenv("MOKT_TEST_DATA");
    return std::string(root ? root : "tests/data") + "/" + name;
}

}  // namespace mokt::test
