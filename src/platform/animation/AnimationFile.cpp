/*
 * Turns a parsed property list into sections, parts and keys, and keeps the finished animations by
 * file name. AnimationCache::load reads a file only on a cache miss and builds the animation from
 * its root value; setUpNode works downwards through readSection, readPart and readKey. The first
 * bad value ends the reading, and the outer levels put their own names before the reason on the
 * way back up, so that load can log one complete line.
 */
#include "platform/animation/AnimationFile.h"

#include <cmath>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/files/PropertyList.h"
#include "platform/files/Value.h"

namespace mokt {

namespace {

// Each reader returns false with the reason set; the reason names where in the file it failed.
bool fail(std::string* reason, std::string text) {
    *reason = std::move(text);
    return false;
}

// Leaves `out` alone on failure. The finite test has to stand beside the limit test: NaN compares
// false with everything, so `> limit` alone would let it through. Both run on the double, before
// narrowing to float.
bool readNumber(const Value& value, float limit, float* out) {
    if (!value.isNumber()) {
        return false;
    }
    const double number = value.asDouble();
    if (!std::isfinite(number) || std::fabs(number) > limit) {
        return false;
    }
    *out = float(number);
    return true;
}

bool readInteger(const Value& value, int low, int high, int* out) {
    return value.wholeNumber(low, high, out);
}

// Coordinates, scales and angles far past any picture are damage, not art.
constexpr float kMaxCoordinate = 1e6f;

bool readKey(const Value& value, int frames, AnimationKey* key, std::string* reason) {
    if (!value.isArray() || (value.size() != 7 && value.size() != 8)) {
        return fail(reason, "a key is not a list of 7 or 8 values");
    }
    if (!readInteger(value[0], 0, frames - 1, &key->frame)) {
        return fail(reason, "a key's frame index is not a whole number within the section");
    }
    // readNumber bounds only the magnitude, so an opacity of -10 passes its limit of 255 and needs
    // the separate test against 0. The key may be half filled when this fails; readPart drops it.
    const bool numbers = readNumber(value[1], kMaxCoordinate, &key->position.x) &&
                         readNumber(value[2], kMaxCoordinate, &key->position.y) &&
                         readNumber(value[3], kMaxCoordinate, &key->scaleX) &&
                         readNumber(value[4], kMaxCoordinate, &key->scaleY) &&
                         readNumber(value[5], kMaxCoordinate, &key->rotation) &&
                         readNumber(value[6], 255, &key->opacity) && key->opacity >= 0;
    if (!numbers) {
        return fail(reason, "a key holds a value that is no number in range");
    }
    if (value.size() == 8) {
        if (!value[7].isString() || value[7].asString().empty()) {
            return fail(reason, "a key's frame name is no name");
        }
        key->frameName = value[7].asString();
    }
    return true;
}

bool readPart(const Value& value, int frames, AnimationPart* part, std::string* reason) {
    if (!value.isMap() || !value["frame"].isString() || value["frame"].asString().empty()) {
        return fail(reason, "a part has no frame name");
    }
    part->frame = value["frame"].asString();
    const Value& keys = value["keys"];
    if (!keys.isArray() || keys.size() == 0) {
        return fail(reason, "part " + part->frame + " has no keys");
    }
    part->keys.reserve(keys.size());
    for (const Value& entry : keys.asArray()) {
        AnimationKey key;
        if (!readKey(entry, frames, &key, reason)) {
            *reason = "part " + part->frame + ": " + *reason;
            return false;
        }
        // Equal frames are refused too: evaluatePart divides by the distance between neighbouring
        // keys, which would be zero for two keys at frame 10.
        if (!part->keys.empty() && key.frame <= part->keys.back().frame) {
            return fail(reason, "part " + part->frame + ": keys are not in ascending frame order");
        }
        part->keys.push_back(std::move(key));
    }
    return true;
}

bool readSection(const Value& value, AnimationSection* section, std::string* reason) {
    if (!value.isMap() || !value["name"].isString()) {
        return fail(reason, "a section has no name");
    }
    section->name = value["name"].asString();
    // Read before the parts, since it bounds their keys' frame indices. At least 1, so that the
    // last frame, frames - 1, is never negative.
    if (!readInteger(value["frames"], 1, AnimationFile::kMaxFrames, &section->frames)) {
        return fail(reason, "section \"" + section->name + "\" has no frame count from 1 to " +
                                std::to_string(AnimationFile::kMaxFrames));
    }
    const Value& parts = value["parts"];
    if (!parts.isArray()) {
        return fail(reason, "section \"" + section->name + "\" has no list of parts");
    }
    section->parts.reserve(parts.size());
    for (const Value& entry : parts.asArray()) {
        AnimationPart part;
        if (!readPart(entry, section->frames, &part, reason)) {
            *reason = "section \"" + section->name + "\": " + *reason;
            return false;
        }
        section->parts.push_back(std::move(part));
    }
    return true;
}

}  // namespace

// A failure leaves the canvas, rate and sections read so far in the object, so one that returned
// false is not to be used.
bool AnimationFile::setUpNode(const Value& root, std::string* reason) {
    std::string ignored;
    if (!reason) {
        reason = &ignored;
    }
    if (!root.isMap()) {
        return fail(reason, "the root is no dictionary");
    }
    const Value& canvas = root["canvas"];
    if (!canvas.isArray() || canvas.size() != 2 ||
        !readNumber(canvas[0], kMaxCanvas, &canvas_.width) ||
        !readNumber(canvas[1], kMaxCanvas, &canvas_.height) || canvas_.width <= 0 ||
        canvas_.height <= 0) {
        return fail(reason, "the canvas is not two positive numbers");
    }
    // The rate is later the divisor for a section's length in seconds, hence the minimum of 1: 30
    // frames at 60 last half a second.
    if (!readInteger(root["fps"], 1, kMaxFps, &fps_)) {
        return fail(reason,
                    "the frame rate is not a whole number from 1 to " + std::to_string(kMaxFps));
    }
    const Value& sections = root["sections"];
    if (!sections.isArray() || sections.size() == 0) {
        return fail(reason, "there are no sections");
    }
    std::unordered_set<std::string> names;
    sections_.reserve(sections.size());
    for (const Value& entry : sections.asArray()) {
        AnimationSection section;
        if (!readSection(entry, &section, reason)) {
            return false;
        }
        // The name has to be copied into the set before the move below takes it away. Duplicates
        // are refused because section() would never reach the second.
        if (!names.insert(section.name).second) {
            return fail(reason, "section \"" + section.name + "\" appears twice");
        }
        sections_.push_back(std::move(section));
    }
    return true;
}

// The pointer leads into sections_, so it holds only while the file lives; a node keeps a Ref to
// the file beside it.
const AnimationSection* AnimationFile::section(const std::string& name) const {
    for (const AnimationSection& section : sections_) {
        if (section.name == name) {
            return &section;
        }
    }
    return nullptr;
}

// The set tells whether a name was seen, the vector keeps the order. A part's own frame goes
// before its keys' names: frame a with keys naming b and a yields a, b.
std::vector<std::string> AnimationFile::frameNames() const {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    auto add = [&](const std::string& name) {
        if (!name.empty() && seen.insert(name).second) {
            names.push_back(name);
        }
    };
    for (const AnimationSection& section : sections_) {
        for (const AnimationPart& part : section.parts) {
            add(part.frame);
            for (const AnimationKey& key : part.keys) {
                add(key.frameName);
            }
        }
    }
    return names;
}

AnimationCache& AnimationCache::shared() {
    static AnimationCache cache;
    return cache;
}

// The returned pointer rests on the cache's reference, so a caller that must outlast unload or
// removeAll takes a Ref of its own. Failures are not remembered: the next call for the same name
// reads the file again.
AnimationFile* AnimationCache::load(const std::string& file) {
    if (auto found = files_.find(file); found != files_.end()) {
        return found->second;
    }
    const Value root = readPropertyList(file);
    if (root.isNull()) {
        return nullptr;  // the reader has said why
    }
    std::string reason;
    AnimationFile* animation = AnimationFile::create(root, &reason);
    if (!animation) {
        log("error: animation %s: %s", file.c_str(), reason.c_str());
        return nullptr;
    }
    return files_[file] = animation;
}

}  // namespace mokt
