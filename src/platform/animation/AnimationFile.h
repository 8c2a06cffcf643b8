#pragma once
// A key-frame animation as a ".sam" file holds it (docs/formats.md): a canvas, a frame rate and
// named sections of parts, each part a sprite frame moved by keys. Files are read once and kept
// by name in the animation cache; nodes hold the file they play, so unloading a file that is in
// use only drops the cache's reference.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

namespace mokt {

class Value;

struct AnimationKey {
    int frame = 0;
    Point position;  // the part's centre on the canvas, in points
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;  // degrees, clockwise
    float opacity = 255;
    std::string frameName;  // empty: the part keeps the frame it shows
};

struct AnimationPart {
    std::string frame;               // the sprite frame shown before any key names another
    std::vector<AnimationKey> keys;  // at least one, in ascending frame order
};

struct AnimationSection {
    std::string name;
    int frames = 1;
    std::vector<AnimationPart> parts;  // back to front
};

class AnimationFile : public Creatable<AnimationFile, Object> {
public:
    // Limits that no real animation comes near; a file past them is taken as damaged.
    static constexpr int kMaxFps = 240;
    static constexpr int kMaxFrames = 1000000;
    static constexpr float kMaxCanvas = 100000;

    // Reads the animation from a property list's root value; false with the reason in
    // `reason` when the value is no valid animation.
    bool setUpNode(const Value& root, std::string* reason = nullptr);

    Size canvas() const { return canvas_; }
    int fps() const { return fps_; }
    const std::vector<AnimationSection>& sections() const { return sections_; }
    // Exact match: case and blanks count. Null when the file has no such section.
    const AnimationSection* section(const std::string& name) const;
    // Every frame name the file uses, each once, in the order they first appear.
    std::vector<std::string> frameNames() const;

    // Whether the missing frames have been looked for; nodes do it once for each file.
    bool framesChecked() const { return framesChecked_; }
    void setFramesChecked() { framesChecked_ = true; }

private:
    Size canvas_;
    int fps_ = 0;
    std::vector<AnimationSection> sections_;
    bool framesChecked_ = false;
};

// Loaded animation files by name.
class AnimationCache {
public:
    static AnimationCache& shared();
    // Read through the search paths on first use; null, and one log line naming the file and
    // the reason, when it is missing or damaged.
    AnimationFile* load(const std::string& file);
    bool isLoaded(const std::string& file) const { return files_.count(file) != 0; }
    // Nodes that play the file keep it; unloading twice does nothing more.
    void unload(const std::string& file) { files_.erase(file); }
    void removeAll() { files_.clear(); }

private:
    std::unordered_map<std::string, Ref<AnimationFile>> files_;
};

}  // namespace mokt
