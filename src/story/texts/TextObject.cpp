/*
 * Fills a text record from the values given; strings and sub-texts arrive by value and are moved
 * in, while isSideFlag, which is no parameter, keeps its default.
 */
#include "story/texts/TextObject.h"

namespace mokt {

bool TextObject::setUpNode(std::string text_, Value subTexts_, int episodeSceneIndex_,
                           int sceneIndex_, int chapterIndex_, std::string avatar_, bool isHidden_,
                           bool isFake_, bool isQuickMsg_, std::string audioFileName_,
                           bool hasAudio_) {
    text = std::move(text_);
    subTexts = std::move(subTexts_);
    episodeSceneIndex = episodeSceneIndex_;
    sceneIndex = sceneIndex_;
    chapterIndex = chapterIndex_;
    avatar = std::move(avatar_);
    isHidden = isHidden_;
    isFake = isFake_;
    isQuickMsg = isQuickMsg_;
    audioFileName = std::move(audioFileName_);
    hasAudio = hasAudio_;
    // Nothing above is checked, so this step does not fail.
    return true;
}

}  // namespace mokt
