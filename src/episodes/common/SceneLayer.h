#pragma once
// What every episode layer shares, so that a scene file holds only what is particular to its
// scene: the picture built from a table of nodes, the touch arrows, the speaker's line and the
// narrator's, the turn (an arrow over the speaker, a tap to go on), a reaction that rests
// again, camera moves that end with their chapter, and values chosen by language.
//
// A scene that cannot be built (a missing level, animation file or level name) logs what is
// missing and fails its set-up; the story then returns to the main menu.

#include <array>
#include <climits>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/animation/AnimationNode.h"
#include "story/bubbles/TextBubbleArrowDirection.h"
#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"

namespace mokt {

// Touch registration of the turn pattern: offered after every other handler, not swallowed.
inline constexpr int kLastPriority = INT_MAX;
// Offered first, with the level's own touch sprites.
inline constexpr int kFirstPriority = 0;
enum class Swallow { No, Yes };

// Where a node of the table is added.
enum class Parent { MainLayer, Layer, Parallax };

// One animation node of a scene. Offsets are from the node origin O = (W / 2c, H / 2c).
struct NodeRow {
    // The animation id, which the section ends report.
    int id;
    // Where node() finds it, when its animation id is another node's too (-1: at its id).
    int slot = -1;
    // A plain animation file, written whole ("Episode07/Scene12/E07S12C01_jars.sam") ...
    const char* file = nullptr;
    // ... or a speaking character's name, whose file exists once per language.
    const char* voiced = nullptr;
    const char* sheet = nullptr;
    const char* section = "Idle1";
    Loop loop = Loop::Yes;
    int z = 0;
    Point offset{};
    Parent parent = Parent::MainLayer;
    bool paused = true;
    bool hidden = false;
};

class SceneLayer : public PelkLayer, public AnimationNodeListener {
protected:
    // Loads the level (none: "") and builds the nodes into it, then `arrows` touch arrows with
    // the ids that follow the nodes'; every node is saved for unloading. `folder` is where the
    // voiced files lie ("Episode07/Scene12").
    bool buildScene(const char* level, const char* folder, std::span<const NodeRow> rows,
                    int arrows);

    AnimationNode& node(int id) { return *nodes_.at(size_t(id)); }
    AnimationNode& arrow(int k) { return *touchBubbles.at(size_t(k)); }
    // The level layer "MAIN_LAYER", or the layer itself when the scene has no level.
    Node* mainLayer() const;
    PelkScene* storyScene() const { return dynamic_cast<PelkScene*>(parent()); }
    int chapter() const { return EpisodeManager::sharedManager()->chapterIndex; }
    // The node origin O = (W / 2c, H / 2c).
    static Point origin();

    // The chapter's positioned line; `next` runs once when it has been said.
    template <class T>
    void say(void (T::*next)(), int arrowDirection = 0, Point at = {}, bool flip = false) {
        if (PelkScene* scene = storyScene()) {
            scene->addText(Callback<>(static_cast<T*>(this), next), at, arrowDirection, flip);
        }
    }
    // The chapter's narration, then `next`.
    template <class T>
    void narrate(void (T::*next)()) {
        if (PelkScene* scene = storyScene()) {
            scene->addNarrationText(Callback<>(static_cast<T*>(this), next));
        }
    }
    // Gives the turn to the speaker of arrow k: in auto-play the story goes on at once;
    // otherwise the arrow shows and waits for a tap, which `onArrow` receives. True when the
    // turn waits for that tap.
    template <class T>
    bool giveTurn(int k, void (T::*onArrow)(AnimationNode&), int priority = kLastPriority,
                  Swallow swallow = Swallow::No) {
        if (checkIsAutoPlay()) {
            return false;
        }
        AnimationNode& a = arrow(k);
        a.setVisible(true);
        a.resume();
        a.registerTouch(static_cast<T*>(this), onArrow, priority, swallow == Swallow::Yes);
        touchedNode = &a;
        return true;
    }
    // The end of a tap on a speaker: true when it was his turn. His arrow hides and stops
    // listening either way.
    bool endTurn(int k);

    // A tap handler for a node, at the turn pattern's priority unless told otherwise.
    template <class T>
    void listen(AnimationNode& n, void (T::*handler)(AnimationNode&), int priority = kLastPriority,
                Swallow swallow = Swallow::No) {
        n.registerTouch(static_cast<T*>(this), handler, priority, swallow == Swallow::Yes);
    }
    // Plays a section once and stops listening until it ends; with a sound, the sound too.
    void react(AnimationNode& n, const char* section, const char* sound = nullptr);
    // A tap on a speaker: the story goes on when it was his turn (`bubble` names it), and
    // otherwise he answers with a reaction, as `react` plays it.
    void nextOrReact(AnimationNode& speaker, int bubble, const char* section,
                     const char* sound = nullptr);
    // Back to the rest loop ("Idle1" unless told), listening again.
    template <class T>
    void rest(AnimationNode& n, void (T::*handler)(AnimationNode&), const char* section = "Idle1") {
        n.play(section, Loop::Yes);
        listen(n, handler);
    }
    // Back to the rest loop when the node is in another section.
    void settle(AnimationNode& n, const char* section = "Idle1");
    // The same, paused: the picture a chapter starts from, which its start wakes.
    void settlePaused(AnimationNode& n, const char* section = "Idle1");
    void settlePaused(std::initializer_list<int> ids, const char* section = "Idle1");
    // A chapter's start for nodes that rest: each goes on with its rest loop where it paused,
    // or starts that loop afresh when it shows another section.
    void wake(std::initializer_list<int> ids, const char* section = "Idle1");
    template <size_t N>
    void wake(const std::array<int, N>& ids, const char* section = "Idle1") {
        for (int id : ids) {
            wake(node(id), section);
        }
    }
    void wake(AnimationNode& n, const char* section = "Idle1");

    // Whether the section that ended is one of `names`.
    static bool oneOf(const std::string& section, std::initializer_list<const char*> names);

    // The nodes to unload on leaving, in this order (buildScene saves them as it makes them).
    void saveNodesInOrder(std::initializer_list<int> ids);

    // Runs an action that belongs to the chapter: it stops where it is when the chapter ends.
    Action* inChapter(Node* target, Action* action);

    // A value that depends on the interface language: Arabic against every other language, or
    // English against every other (the unset language takes the other side of each test).
    template <class V>
    static V arabicOr(V arabic, V other) {
        return SceneManager::sharedManager()->getLanguage() == PelkLanguageArabic ? arabic : other;
    }
    template <class V>
    static V englishOr(V english, V other) {
        return SceneManager::sharedManager()->getLanguage() == PelkLanguageEnglish ? english
                                                                                   : other;
    }
    // A recording without a bubble that exists once per language: the plain name in Arabic,
    // the name with "_" and the language code in every other language ("E07S01C01_kids_en").
    static std::string languageVoice(const char* name);

private:
    std::vector<Ref<AnimationNode>> nodes_;
};

// A scene class: makes its layer, then the story scene's set-up.
template <class LayerClass>
class StoryScene : public PelkScene {
public:
    bool setUpScene() {
        mainLayer = LayerClass::create();
        return PelkScene::setUpScene();
    }
};

}  // namespace mokt
