#pragma once
// The children's camp at dawn, which opens more than one episode: the same level, the same
// scenery nodes (the bird, the jar, the sun and its ray, the tent, the two palms) and the same
// camera, which drops from the sky and zooms in while the two foreground fronds pass out of
// the picture. A camp scene names its children and speaks its lines; the rest is here.

#include "episodes/common/CampBird.h"
#include "episodes/common/SceneLayer.h"

namespace mokt {

class CampQuiz;
class ParallaxNode;
class QuestionManager;
class Sprite;

namespace camp {

// The ids of the camp's nodes, the same in every camp scene.
enum NodeId { Telo, Hesk, Bird, Ludra, Jar, Sorn, Sun, Tent, LeftTree, RightTree, SunRay };

inline constexpr const char* kLevel = "E01S01C01.plhs";
inline constexpr const char* kProps = "E01S01C01_03_sh03.plist";
inline constexpr const char* kRay = "E01S01C01_02_sh02.plist";

// The scenery, whatever children sit in the camp.
inline constexpr NodeRow kBird{.id = Bird,
                               .file = "Episode01/Scene01/E01S01C01_bird.sam",
                               .sheet = kProps,
                               .section = "Idle0",
                               .z = 10};
inline constexpr NodeRow kJar{.id = Jar,
                              .file = "Episode01/Scene01/E01S01C01_jara.sam",
                              .sheet = kProps,
                              .loop = Loop::No,
                              .offset = {3, 7}};
inline constexpr NodeRow kSun{.id = Sun,
                              .file = "Episode01/Scene01/E01S01C01_sun.sam",
                              .sheet = kProps,
                              .section = "idle1",
                              .offset = {-50, 350}};
inline constexpr NodeRow kTent{.id = Tent,
                               .file = "Episode01/Scene01/E01S01C01_tent.sam",
                               .sheet = kProps,
                               .section = "idle1"};
inline constexpr NodeRow kLeftTree{.id = LeftTree,
                                   .file = "Episode01/Scene01/E01S01C01_leftTree.sam",
                                   .sheet = kProps,
                                   .z = 20,
                                   .offset = {-80, 20}};
inline constexpr NodeRow kRightTree{.id = RightTree,
                                    .file = "Episode01/Scene01/E01S01C01_rightTree.sam",
                                    .sheet = kProps,
                                    .z = 20,
                                    .offset = {5, 825}};
inline constexpr NodeRow kSunRay{.id = SunRay,
                                 .file = "Episode01/Scene01/E01S01C01_sunRay.sam",
                                 .sheet = kRay,
                                 .loop = Loop::No,
                                 .z = 50,
                                 .offset = {-50, 350},
                                 .hidden = true};

// How far the camera drops.
inline constexpr double kDrop = 1182;
// Where the sun and its ray stand, from the node origin.
inline constexpr Point kSunOffset{-50, 350};
// How much higher the left palm stands than its table place.
inline constexpr float kLeftTreeRaise = 300;

}  // namespace camp

// How the drop ends unless a camp scene frames it otherwise: where the layer stands at its end
// and how far it sinks while the zoom brings it in.
inline constexpr float kCampLayerY = -1180;
inline constexpr float kCampZoomSink = 430;
// The framing of the scenes that end the drop with the layer lowered by the whole drop.
inline constexpr float kCampLayerYFullDrop = -float(camp::kDrop);

// The answers that the children stand for while a camp's quiz is held.
namespace camp {
inline constexpr size_t kLudraAnswer = 1;
inline constexpr size_t kSornAnswer = 2;
inline constexpr size_t kTeloAnswer = 3;
// The opening camps' first chapter, the drop, after which the first speaker has the turn.
inline constexpr int kDropChapter = 0;
}  // namespace camp

// What the jar says when tapped, in the scenes where it says anything.
inline constexpr const char* kCampJarSound = "E01S01C01_pot";

class CampLayer : public SceneLayer {
public:
    CampLayer();

protected:
    // Loads the camp level with `rows` (the children of the scene, from `folder`, and the
    // scenery rows above) and `arrows` turn arrows, rides `riders` (further nodes that sit
    // among the children) on the parallax ahead of the camp's nodes, then sets the camp up.
    bool buildCamp(const char* folder, std::span<const NodeRow> rows, int arrows,
                   std::initializer_list<int> riders = {});
    // The camp's nodes to unload on leaving, in the order of their ids, then `more`.
    void saveCampNodes(std::initializer_list<int> more = {});

    // Finds the parallax node and the fronds, rides the camp's nodes on the parallax (the
    // palms faster) and lowers every plane as far as the drop will carry it. Then the left
    // palm is raised. False (logged) when the level lacks one of them.
    bool setUpCamp();

    // Every camp node back where setUpCamp left it, on its first section and paused, the ray
    // hidden, the parallax and the layer at their origin: the picture of the set-up, from which
    // a chapter frames its camera without any node jumping.
    void resetCamp();

    // The first framing, high in the sky, the whole drop ahead.
    void frameSky();
    // The framing in which the drop ends, the layer at `layerY`.
    void frameCamp(float layerY = kCampLayerY);
    // The two fronds back where the level puts them, at full size and colour.
    void resetFront();
    // The sun, its ray (hidden) and the two palms on their first sections and paused, the sun
    // and the ray at their table places, the left palm where the set-up put it: the drop then
    // carries it to where the camp's chapters have it, standing in the camp.
    void restSunAndPalms();

    // The drop of the first chapter: the parallax rises in 15 s; 12 s in, the zoom starts
    // (the layer sinks by `zoomSink` while it grows), which ends with `landed`; 5.8 s in, the
    // sun's ray bursts. All end with the chapter.
    void dropIntoCamp(Callback<> landed, float zoomSink = kCampZoomSink);

    // Every chapter start: the four children go on resting (or start "Idle1"), and the sun,
    // the tent, the bird and the palms move again.
    void wakeCamp();

    // The bird's share of the section ends and of the touches.
    void onBirdTouched(AnimationNode& bird);
    void onBirdSectionEnd(const std::string& section);
    // The jar's tap: it wobbles once, with `jarSound_`, and listens again when it has ended.
    void onJaraTouched(AnimationNode& jar);
    void onJarSectionEnd(const std::string& section);

    // The voice of several children at once, heard without a bubble on the narration channel
    // (named as languageVoice names it); when it ends, `then` runs unless its chapter is over.
    void playChorus(const char* name, Callback<> then);

    // The quiz of the scenes that ask one (CampQuiz.h); the others have none and these do
    // nothing. While it is held, heldQuiz() is it and a child's tap is answer(its bubble).
    void showQuestion();
    void removeQuestion();
    QuestionManager* heldQuiz() const;
    void answer(size_t bubble);
    // A child's tap in a camp that asks a quiz: while it is held the child answers `answer`,
    // otherwise the child reacts ("NT1"); then the child's turn (`bubble`) ends.
    void answerOrReact(AnimationNode& child, size_t answer, int bubble);
    // The same for the child whose turn it is in `turnChapter`: outside the quiz, her tap
    // while her arrow shows in that chapter moves the story on.
    void answerOrNext(AnimationNode& child, size_t answer, int bubble, int turnChapter);

    // None for a jar that wobbles silently.
    const char* jarSound_ = kCampJarSound;

    ParallaxNode* parallax_ = nullptr;

private:
    CampQuiz* quiz() const;
    void zoom();
    void startRayAnimation();
    void onChorusEnded(const std::string& voice);

    Sprite* front01_ = nullptr;
    Sprite* front02_ = nullptr;
    Point front01Position_;
    Point front02Position_;
    Callback<> landed_;
    float zoomSink_ = kCampZoomSink;
    Callback<> afterChorus_;
    uint64_t chorusChapter_ = 0;
    CampBird bird_;
    // Where setUpCamp left each node, by id.
    std::vector<Point> places_;
};

}  // namespace mokt
