/*
 * Builds a scene's nodes from a table of rows and offers the small steps scenes run on them.
 * buildScene comes first, since it fills nodes_ and savedAnimations. A touch serves once: react
 * and endTurn unregister it, so a node that should answer again has to be registered again,
 * usually when its section ends.
 */
#include "episodes/common/SceneLayer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/settings/SceneManager.h"

namespace mokt {

// The window's middle in units divided by the content scale: a 1024 by 768 window at scale 2 gives
// (256, 192).
Point SceneLayer::origin() {
    const Director& director = Director::shared();
    const float c = director.contentScaleFactor();
    const Size win = director.winSize();
    return {win.width / (2 * c), win.height / (2 * c)};
}

Node* SceneLayer::mainLayer() const {
    if (loader) {
        if (Node* main = loader->levelLayer("MAIN_LAYER")) {
            return main;
        }
    }
    // Without a level the layer itself takes the children; the cast is needed because the method
    // is const but its callers add to the node.
    return const_cast<SceneLayer*>(this);
}

bool SceneLayer::buildScene(const char* level, const char* folder, std::span<const NodeRow> rows,
                            int arrows) {
    if (level && *level) {
        if (!loadLevel(level)) {
            return false;
        }
        // Tested here because mainLayer() would quietly fall back to this layer and the nodes
        // would land outside the level.
        if (!loader->levelLayer("MAIN_LAYER")) {
            log("error: level %s has no layer MAIN_LAYER", level);
            return false;
        }
    }
    const float c = Director::shared().contentScaleFactor();
    int nextId = 0;
    for (const NodeRow& row : rows) {
        const std::string file =
            row.voiced ? SceneManager::sharedManager()->getSamPath(folder, row.voiced) : row.file;
        AnimationNode* n = AnimationNode::create(file, row.id, this, row.sheet ? row.sheet : "");
        if (!n) {
            return false;  // the kit has said which file
        }
        n->setScale(1 / c);
        n->setPosition(origin() + row.offset);
        n->play(row.section, row.loop);
        // Pausing has to follow play, so that the node stands still in the section it was just
        // given.
        if (row.paused) {
            n->pause();
        }
        n->setVisible(!row.hidden);
        switch (row.parent) {
        case Parent::MainLayer:
            mainLayer()->addChild(n, row.z);
            break;
        case Parent::Layer:
            addChild(n, row.z);
            break;
        case Parent::Parallax: {
            ParallaxNode* parallax = loader ? loader->parallaxNode("Parallax") : nullptr;
            if (!parallax) {
                log("error: level %s has no parallax node Parallax", level ? level : "");
                return false;
            }
            parallax->addChild(n, row.z);
            break;
        }
        }
        // A row without a slot is stored under its id. The vector grows to fit, so slot 5 in an
        // empty one makes six entries.
        const int slot = row.slot >= 0 ? row.slot : row.id;
        if (size_t(slot) >= nodes_.size()) {
            nodes_.resize(size_t(slot) + 1);
        }
        nodes_[size_t(slot)] = n;
        savedAnimations.push_back(n);
        // Kept above every id and slot so far, so the arrows clash with neither: if the highest is
        // 7, two arrows get 8 and 9.
        nextId = std::max({nextId, row.id + 1, slot + 1});
    }
    for (int k = 0; k < arrows; ++k) {
        if (!createTouchBubble(nextId + k, this)) {
            return false;
        }
    }
    return true;
}

void SceneLayer::saveNodesInOrder(std::initializer_list<int> ids) {
    // Nodes left out of `ids` are no longer in the saved list afterwards.
    savedAnimations.clear();
    for (int id : ids) {
        savedAnimations.push_back(&node(id));
    }
}

bool SceneLayer::endTurn(int k) {
    AnimationNode& a = arrow(k);
    // The arrow's visibility is the record of whose turn it is, so it is read before the arrow is
    // hidden.
    const bool wasTurn = a.isVisible();
    a.setVisible(false);
    a.unregisterTouch();
    return wasTurn;
}

void SceneLayer::react(AnimationNode& n, const char* section, const char* sound) {
    if (sound) {
        AudioManager::sharedManager()->playEffect(sound);
    }
    n.play(section, Loop::No);
    n.unregisterTouch();
}

void SceneLayer::nextOrReact(AnimationNode& speaker, int bubble, const char* section,
                             const char* sound) {
    // One tap does one thing: while the arrow shows it moves the story on, otherwise it plays the
    // speaker's reaction.
    if (endTurn(bubble)) {
        onNext();
    } else {
        react(speaker, section, sound);
    }
}

void SceneLayer::settle(AnimationNode& n, const char* section) {
    // A node already in the section is left alone, so its loop does not jump back to the start.
    if (n.currentSection() != section) {
        n.play(section, Loop::Yes);
    }
}

void SceneLayer::settlePaused(AnimationNode& n, const char* section) {
    // Only a node that is switched here gets paused; one already in the section stays as it was,
    // playing or paused.
    if (n.currentSection() != section) {
        n.play(section, Loop::Yes);
        n.pause();
    }
}

void SceneLayer::settlePaused(std::initializer_list<int> ids, const char* section) {
    for (int id : ids) {
        settlePaused(node(id), section);
    }
}

void SceneLayer::wake(std::initializer_list<int> ids, const char* section) {
    for (int id : ids) {
        wake(node(id), section);
    }
}

void SceneLayer::wake(AnimationNode& n, const char* section) {
    // Resuming keeps the place where the section was paused, whereas play would begin it again.
    if (n.currentSection() == section) {
        n.resume();
    } else {
        n.play(section, Loop::Yes);
    }
}

bool SceneLayer::oneOf(const std::string& section, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (section == name) {
            return true;
        }
    }
    return false;
}

std::string SceneLayer::languageVoice(const char* name) {
    // Arabic uses the bare name and other languages add their code: "Line" becomes "Line_en" in
    // English.
    return arabicOr<std::string>(
        name, std::string(name) + "_" + SceneManager::sharedManager()->getLanguageCode());
}

Action* SceneLayer::inChapter(Node* target, Action* action) {
    // With a null target or action nothing runs or is recorded, and the action is handed back as
    // it came.
    if (target && action) {
        target->runAction(action);
        chapterActions.push_back(action);
    }
    return action;
}

}  // namespace mokt
