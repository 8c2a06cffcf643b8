/*
 * Reads an episode's texts in the interface language into one value tree and keeps a flat list of
 * pointers to the entries that have text, in file order. A text index is a place in that list:
 * lookups go from the episode manager's group, scene and chapter to an entry of the tree, and from
 * its address to the index. The pointers hold only while the tree stands, so loading and resetting
 * empty the list along with it. Bubble edits change the tree in place before it is written out.
 */
#include "story/texts/TextManager.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/scene/Director.h"
#include "story/position/EpisodeManager.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

// Static, so that the reference sceneEntries hands out outlives the call.
const Value& nullValue() {
    static const Value null;
    return null;
}

// File names count episodes from 1 with at least two digits: index 0 and language "en" give
// "Episodes/Episode01/episode01_en.plist".
std::string textListPath(int episodeIndex, const std::string& language) {
    char path[96];
    std::snprintf(path, sizeof path, "Episodes/Episode%.2d/episode%.2d_%s.plist", episodeIndex + 1,
                  episodeIndex + 1, language.c_str());
    return path;
}

}  // namespace

TextManager* TextManager::sharedManager() {
    static TextManager manager;
    return &manager;
}

void TextManager::reset() {
    loaded_ = Value();
    texts_.clear();
    currentTextIndex = 0;
    subTextIndex = 0;
}

void TextManager::loadEpisode() {
    // These pointers lead into the tree that is about to be replaced, so they go first.
    texts_.clear();
    SceneManager* scenes = SceneManager::sharedManager();
    const std::string relative =
        textListPath(EpisodeManager::sharedManager()->episodeIndex, scenes->getLanguageCode());
    std::string file = relative;
    // Edit mode reads the copy that it wrote under the writable path, when there is one.
    if (scenes->editMode) {
        const std::string copy = FileUtils::shared().writablePath() + relative;
        if (FileUtils::shared().exists(copy)) {
            file = copy;
        }
    }
    loaded_ = readPropertyList(file);
    if (!loaded_.isMap() || !loaded_["Text"].isArray()) {
        // Dropping the whole tree makes a malformed file look like no episode: the text count is 0
        // and saveBubble does nothing.
        loaded_ = Value();
        return;
    }
    // The index keys first: the pointers into the tree are taken once it no longer changes.
    ValueArray& groups = loaded_.map()["Text"].array();
    for (size_t g = 0; g < groups.size(); ++g) {
        // A group or scene that is no list is made an empty one: a dictionary's size is no
        // count of scenes.
        ValueArray& scenes = groups[g].array();
        for (size_t s = 0; s < scenes.size(); ++s) {
            for (Value& entry : scenes[s].array()) {
                // Group and scene come from the entry's place in the lists, overwriting what the
                // file says; getCurrentText and getTextIndexFromSceneIndex read them back.
                entry.map()["episodeSceneIndex"] = std::to_string(g);
                entry.map()["sceneIndex"] = std::to_string(s);
            }
        }
    }
    for (const Value& group : loaded_["Text"].asArray()) {
        for (const Value& scene : group.asArray()) {
            for (const Value& entry : scene.asArray()) {
                // An entry without text stays in the tree and counts as a chapter, but gets no
                // text index.
                if (!entry["text"].asString().empty()) {
                    texts_.push_back(&entry);
                }
            }
        }
    }
}

TextObject* TextManager::getCurrentText(int textIndex) const {
    if (textIndex < 0 || textIndex >= int(texts_.size())) {
        return nullptr;
    }
    const Value& entry = *texts_[size_t(textIndex)];
    // Whether the audio key exists is passed apart from its value, so that an empty name can be
    // told from a missing one.
    return TextObject::create(entry["text"].asString(), entry["subText"],
                              entry["episodeSceneIndex"].asInt<int>(),
                              entry["sceneIndex"].asInt<int>(), entry["chapterIndex"].asInt<int>(),
                              entry["avatar"].asString(), entry["isHidden"].asBool(),
                              entry["isFake"].asBool(), entry["isQuickMsg"].asBool(),
                              entry["audioFileName"].asString(), entry.contains("audioFileName"));
}

const Value& TextManager::sceneEntries(int group, int scene) const {
    // Checked before the casts, since -1 as size_t would be a huge index.
    if (group < 0 || scene < 0) {
        return nullValue();
    }
    return loaded_["Text"][size_t(group)][size_t(scene)];
}

// Compares addresses, not contents, so the entry must be a reference into the loaded tree, never a
// copy.
int TextManager::indexInTextList(const Value* entry) const {
    for (size_t i = 0; i < texts_.size(); ++i) {
        if (texts_[i] == entry) {
            return int(i);
        }
    }
    return -1;
}

int TextManager::getTextIndexFromSceneIndex() const {
    const EpisodeManager* position = EpisodeManager::sharedManager();
    const Value& entries = sceneEntries(position->episodeSceneIndex, position->sceneIndex);
    for (const Value& entry : entries.asArray()) {
        if (entry["episodeSceneIndex"].asInt() == position->episodeSceneIndex &&
            entry["sceneIndex"].asInt() == position->sceneIndex &&
            entry["chapterIndex"].asInt() == position->chapterIndex) {
            const int index = indexInTextList(&entry);
            // The chapter exists but has no text, so the place after the earlier scenes' texts is
            // used instead.
            return index >= 0 ? index : getOldTextIndexFromSceneIndex();
        }
    }
    return getOldTextIndexFromSceneIndex();
}

// Finds the last listed text in the earlier scenes of the same group and returns the index after
// it. With indices 4 and 5 in scene 0 and 6 in scene 1, scene 2 gives 7. The result can equal the
// text count, for which getCurrentText returns null; without any earlier text it is -1.
int TextManager::getOldTextIndexFromSceneIndex() const {
    const EpisodeManager* position = EpisodeManager::sharedManager();
    int last = -1;
    for (int scene = 0; scene < position->sceneIndex; ++scene) {
        for (const Value& entry : sceneEntries(position->episodeSceneIndex, scene).asArray()) {
            const int index = indexInTextList(&entry);
            if (index >= 0) {
                last = index;
            }
        }
    }
    return last >= 0 ? last + 1 : -1;
}

int TextManager::chaptersCount(int group, int scene) const {
    return int(sceneEntries(group, scene).size());
}

int TextManager::getCurrentChaptersCount() const {
    const EpisodeManager* position = EpisodeManager::sharedManager();
    return chaptersCount(position->episodeSceneIndex, position->sceneIndex);
}

Point TextManager::getArrowPosition(int n) const {
    const int group = EpisodeManager::sharedManager()->episodeSceneIndex;
    // Negative numbers are raised to 0 only to keep the casts in range; the test below still sends
    // them to the centre.
    const Value& entry = loaded_["TouchArrow"][size_t(std::max(group, 0))][size_t(std::max(n, 0))];
    if (group < 0 || n < 0 || !entry["position"].isMap()) {
        const Size size = Director::shared().winSize();
        log("error: no touch arrow %d for scene group %d", n, group);
        return {size.width / 2, size.height / 2};
    }
    return {float(entry["position"]["x"].asInt()), float(entry["position"]["y"].asInt())};
}

}  // namespace mokt

namespace mokt {

void TextManager::saveBubble(const Value& edits) {
    if (!loaded_.isMap()) {
        return;
    }
    const EpisodeManager* position = EpisodeManager::sharedManager();
    if (edits["bubble"].isMap() && position->episodeSceneIndex >= 0 && position->sceneIndex >= 0) {
        Value& scene = loaded_.map()["Text"]
                           .array()
                           .at(size_t(position->episodeSceneIndex))
                           .array()
                           .at(size_t(position->sceneIndex));
        for (Value& entry : scene.array()) {
            if (entry["chapterIndex"].asInt() == position->chapterIndex) {
                ValueArray& subTexts = entry.map()["subText"].array();
                // A negative subTextIndex becomes a huge size_t and fails this test too.
                if (size_t(subTextIndex) < subTexts.size()) {
                    subTexts[size_t(subTextIndex)].map()["bubble"] = edits["bubble"];
                }
                break;
            }
        }
    }
    const ValueArray& arrows = edits["touchAnimations"].asArray();
    if (!arrows.empty() && position->episodeSceneIndex >= 0) {
        ValueArray& group =
            loaded_.map()["TouchArrow"].array().at(size_t(position->episodeSceneIndex)).array();
        // Stops at the shorter list: edits beyond the group's arrows are dropped, and arrows
        // beyond the edits keep their places.
        for (size_t i = 0; i < arrows.size() && i < group.size(); ++i) {
            const Value& place = arrows[i]["position"];
            // Coordinates are stored as text, rounded down to whole numbers: 12.7 becomes "12" and
            // -0.5 becomes "-1".
            group[i].map()["position"] = ValueMap{
                {"x", std::to_string(clampedInteger<int>(std::floor(place["x"].asDouble())))},
                {"y", std::to_string(clampedInteger<int>(std::floor(place["y"].asDouble())))}};
        }
    }
    char name[64];
    std::snprintf(name, sizeof name, "episode%.2d_%s.plist", position->episodeIndex + 1,
                  SceneManager::sharedManager()->getLanguageCode().c_str());
    writePropertyList(FileUtils::shared().writablePath() + name,
                      ValueMap{{"Text", loaded_["Text"]}, {"TouchArrow", loaded_["TouchArrow"]}});
}

}  // namespace mokt
