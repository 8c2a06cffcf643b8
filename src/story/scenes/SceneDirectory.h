#pragma once
// The screens that the story leads to but that live above it (the menus, the end of an
// episode, the episode classes). The application fills this in at launch, so that the story
// framework names them without depending on them.

#include <functional>
#include <optional>
#include <string>

#include "bridge/ParentalGateData.h"

namespace mokt {

class Layer;
class Node;
class PelkDefaultScene;
class PelkEpisode;
class PelkScene;
class Scene;

struct SceneDirectory {
    std::function<Scene*(int marketEpisode, bool skipIntro)> mainMenu;
    std::function<Scene*()> finishEpisode;
    std::function<Scene*()> endOfEpisodePrompt;
    // The episode class of a zero-based episode index; null outside the book.
    std::function<PelkEpisode*(int episodeIndex)> episode;
    // The tutorial overlay and the all-episodes download popup, shown (and told) by a scene.
    std::function<Layer*(PelkDefaultScene* host)> tutorialLayer;
    std::function<Layer*(PelkDefaultScene* host)> downloadEpisodesLayer;
    // The parental gate of an outside action (kind 1 share, 2 mail, 3 like, 4 follow, 5 rate).
    std::function<Node*(int kind, std::optional<ParentalGateEmailData>,
                        std::optional<ParentalGateShareData>)>
        parentalGate;
    // The force-update notice, made and shown.
    std::function<Node*()> forceUpdateLayer;
    // The mini-game scene of a scene key of an episode's list ("Pacman"...); null when the key
    // names no game or the game cannot be made.
    std::function<PelkScene*(const std::string& key)> miniGame;

    static SceneDirectory& shared();
};

}  // namespace mokt
