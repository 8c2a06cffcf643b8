/*
 * Runs a dialogue as a chain: startChapter picks the speaker by chapter number, line plays his
 * section and says his words, and the callback handed to say usually shows the next man's arrow,
 * which waits for a tap. The layer itself serves as the camera, so zooms, tilts and pans change
 * its own scale and position, and initAnimations restores the rest framing that the other steps
 * count from. The sky chapter leaves the chain and runs on timed actions through changeSky until
 * tiltDown calls onNext. Music is carried from chapter to chapter by two stored ids, where -1
 * means that the track is not playing.
 */
#include "episodes/episode03/E03S06C01.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// The scene's music and background sounds play round until they are stopped.
constexpr bool kLooping = true;

// The values double as indexes: line looks up its kAt table by them, from Man01 (1) to Comparce
// (4), so reordering them would move the speakers' texts.
enum NodeId { Canvas, Man01, Man02, Man03, Comparce, KaabaAfternoon, KaabaNight };
// Counted from 0, so Man01Bubble is 0 where Man01 is 1; an id of one enum cannot stand in for the
// other.
enum BubbleId { Man01Bubble, Man02Bubble, Man03Bubble, ComparceBubble };
// Indexes into skies_, which setUpLayer fills in this order.
enum Sky { Day, Afternoon, Night };

constexpr const char* kSheet01 = "E03S06C01_01_sh01.plist";
constexpr const char* kSheet02 = "E03S06C01_02_sh02.plist";

constexpr NodeRow kNodes[] = {
    {.id = Canvas, .file = "Episode03/Scene06/E03S06C01_canvas.sam", .sheet = kSheet01},
    {.id = Man01, .voiced = "E03S06C01_man01", .sheet = kSheet01},
    {.id = Man02, .voiced = "E03S06C01_man02", .sheet = kSheet01},
    {.id = Man03, .voiced = "E03S06C01_man03", .sheet = kSheet01},
    {.id = Comparce, .voiced = "E03S06C01_comp", .sheet = kSheet02},
    // The sanctuary's light of the afternoon and of the night, faded in by the sky's cycle.
    {.id = KaabaAfternoon,
     .file = "Episode03/Scene06/E03S06C01_kaabaAfternoon.sam",
     .sheet = kSheet02,
     .section = "Active1",
     .loop = Loop::No},
    {.id = KaabaNight,
     .file = "Episode03/Scene06/E03S06C01_kaabaNight.sam",
     .sheet = kSheet02,
     .section = "Active1",
     .loop = Loop::No},
};

// The rest framing, a little left and low; the first chapter starts from further away.
constexpr Point kRestPosition{-150, -1};
// Chapter 0 starts at this scale and position. zoomIn brings the scale to 1 and adds kZoomMove, so
// x goes from -75 to -150 and y from -42 to 0.
constexpr float kFarScale = 0.667f;
constexpr Point kFarPosition{-75, -42};
// Which ends a point higher than the rest framing, as it always has.
constexpr Point kZoomMove{-75, 42};
// Where the fronds stand at rest, from their level places, and how they come in.
constexpr Point kFront01Rest{50, -50};
constexpr Point kFront02Rest{-150, -50};
constexpr float kFrontZoomScale = 1.3f;
constexpr Color3B kFrontZoomColour{20, 20, 20};

constexpr float kZoomSeconds = 5;
constexpr float kEaseRate = 3;
constexpr float kTiltUpSeconds = 5;
constexpr float kTiltDownSeconds = 4;
// The tilt is this share of the window's height.
constexpr float kTiltShare = 0.75f;
constexpr float kPanSeconds = 0.5f;
// Shared by panLeft, panRight and the start of chapter 15, which must agree for the view to come
// back to rest: -150 + 170 = 20 while the crowd speaks, then 20 - 170 = -150.
constexpr float kPan = 170;
constexpr float kSkyFadeSeconds = 5;
// The wait after each fade. Three steps of 5 + 3 seconds make the sky's cycle last 24 seconds
// between the two tilts.
constexpr float kSkyRestSeconds = 3;

// Where each speaker's line stands.
constexpr Point kMan01At{170, 280};
constexpr Point kMan02At{300, 270};
constexpr Point kMan03At{400, 270};

constexpr const char* kDesert = "E03S06C01_bgEffect01_DesertBG";
constexpr const char* kNightEffect = "E03S06C01_bgEffect02_Night";
constexpr const char* kPeople = "E03S06C01_bgEffect03_Pepole";  // so named in the sound files
constexpr const char* kDrama = "E03S06C01_02_musicDrama-War2DrumsWind";
constexpr const char* kOud = "E03S06C01_music02_OudOnly_Tala'aBadruVariation3";

// Chooses the tilt in startChapter, closes the drama's range and exempts the chapter from the
// usual change of background sound, so those three stay together if the number changes.
constexpr int kSkyChapter = 11;

// Both ends count: chapter 4 lies in 0 to 4, chapter 5 does not.
bool between(int chapter, int first, int last) { return chapter >= first && chapter <= last; }

}  // namespace

bool E03S06C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E03S06C01.plhs", "Episode03/Scene06", kNodes, 4)) {
        return false;
    }
    front01_ = loader->sprite("E03S06C01_front01");
    front02_ = loader->sprite("E03S06C01_front02");
    skies_ = {loader->sprite("E03S06C01_skyDay"), loader->sprite("E03S06C01_skyAfterNoon"),
              loader->sprite("E03S06C01_skyNight")};
    if (!front01_ || !front02_ || !skies_[Day] || !skies_[Afternoon] || !skies_[Night]) {
        log("error: E03S06C01.plhs lacks a front or a sky sprite");
        return false;
    }
    // The shift is added once, here, and the result is stored as the rest place. A frond at 100,
    // 200 in the level with the shift 50, -50 rests at 150, 150, and initAnimations puts it back
    // there instead of shifting it again.
    front01_->setPosition(front01_->position() + kFront01Rest);
    front02_->setPosition(front02_->position() + kFront02Rest);
    front01Position_ = front01_->position();
    front02Position_ = front02_->position();
    return true;
}

void E03S06C01Layer::registerTouches() {
    listen(node(Man01), &E03S06C01Layer::onMan01Touched);
    listen(node(Man02), &E03S06C01Layer::onMan02Touched);
    listen(node(Man03), &E03S06C01Layer::onMan03Touched);
}

// Every chapter starts from the rest framing with the sky by day; the overlays keep their
// visibility, which only the sky's cycle changes.
void E03S06C01Layer::initAnimations() {
    for (const NodeRow& row : kNodes) {
        AnimationNode& n = node(row.id);
        n.setPosition(origin());
        n.play(row.section, row.loop);
        n.pause();
    }
    front01_->setPosition(front01Position_);
    front02_->setPosition(front02Position_);
    for (Sprite* front : {front01_, front02_}) {
        // Undoes the dark tint and the larger scale that zoomIn leaves on the fronds.
        front->setColor(colors::kWhite);
        front->setScale(1);
    }
    // The sky's cycle may have been left halfway, so its step and the opacities it faded go back
    // to the start together.
    skyIndex_ = 0;
    for (Sprite* sky : skies_) {
        sky->setOpacity(255);
    }
    setScale(1);
    setPosition(kRestPosition);
}

void E03S06C01Layer::startAnimations() {
    // The crowd and the two light overlays stay paused where initAnimations parked them;
    // showComparceBubble and changeSky play them when their time comes.
    for (int id : {Canvas, Man01, Man02, Man03}) {
        node(id).resume();
    }
}

void E03S06C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        // Far off, the fronds at their level places, ready to come in.
        setScale(kFarScale);
        setPosition(kFarPosition);
        // Relative to the rest place, so initAnimations must have run first; otherwise entering
        // the chapter again would push the fronds further out. A frond resting at 150, 150 goes
        // back to 100, 200, and zoomIn moves it to 150, 150 again.
        front01_->setPosition(front01_->position() - kFront01Rest);
        front02_->setPosition(front02_->position() - kFront02Rest);
        break;
    // Set from the rest framing, so the chapter looks the same whether it follows the pan or is
    // entered directly.
    case 15:
        // Where the pan of the chapter before ends.
        setPosition(position() + Point{kPan, 0});
        break;
    }
}

void E03S06C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        zoomIn();
        break;
    // These groups must match the cases inside the show functions. A chapter listed here but
    // missing there would start without a line, and so without the callback that leads on.
    case 1:
    case 5:
    case 7:
    case 9:
    case 12:
        showMan01Bubble();
        break;
    case 2:
    case 4:
    case 6:
    case 8:
    case 13:
    case 16:
        showMan02Bubble();
        break;
    case 3:
    case 10:
    case 14:
    case 17:
        showMan03Bubble();
        break;
    case kSkyChapter:
        tiltUp();
        break;
    case 15:
        showComparceBubble();
        break;
    }
    playChapterSounds();
}

void E03S06C01Layer::playChapterSounds() {
    AudioManager* audio = AudioManager::sharedManager();
    const int c = chapter();
    if (between(c, 0, 4) || between(c, 12, 14)) {
        // Both ids are cleared along with the music, so that the next range with a track finds -1
        // and starts it.
        dramaMusicId_ = -1;
        oudMusicId_ = -1;
        audio->stopMusic();
    } else if (between(c, 5, kSkyChapter)) {
        // The drama runs on unbroken from chapter 5 to the sky.
        if (dramaMusicId_ == -1) {
            // Clearing the other track's id matters when chapters are jumped: from 16 back to 7
            // the oud is stopped, and a later return to 15 to 17 has to start it anew.
            oudMusicId_ = -1;
            audio->stopMusic();
            dramaMusicId_ = audio->playMusic(kDrama, kLooping);
        }
    } else if (between(c, 15, 17)) {
        if (oudMusicId_ == -1) {
            dramaMusicId_ = -1;
            audio->stopMusic();
            // Chapters 16 and 17 find the id set and leave the music alone. Were playMusic to
            // return -1, the next chapter of the range would try again.
            oudMusicId_ = audio->playMusic(kOud, kLooping);
        }
    }
    // The sky's cycle brings and ends its own effects.
    if (c != kSkyChapter) {
        // Stopped first, which also ends the sounds of a sky cycle that was left before its last
        // step.
        audio->stopBgEffect();
        audio->playBgEffect(kDesert, kLooping);
    }
}

void E03S06C01Layer::line(int speaker, const char* section, void (E03S06C01Layer::*next)()) {
    // One place for each NodeId, with an empty slot for Canvas, which does not speak. The crowd
    // shares the third man's place.
    static constexpr Point kAt[] = {{}, kMan01At, kMan02At, kMan03At, kMan03At};
    // The speaker is deaf while his section plays; its end reaches OnAnimSectionEnd, where rest is
    // given his touch handler again.
    node(speaker).unregisterTouch();
    node(speaker).play(section, Loop::No);
    say(next, ArrowLeftEnd, kAt[speaker]);
}

void E03S06C01Layer::showMan01Bubble() {
    // The section number counts this man's own lines, not the chapters, and the callback names
    // whoever speaks in the following chapter: after chapter 9 that is the third man, who has
    // chapter 10.
    switch (chapter()) {
    case 1:
        line(Man01, "Active1", &E03S06C01Layer::onMan02Turn);
        break;
    case 5:
        line(Man01, "Active2", &E03S06C01Layer::onMan02Turn);
        break;
    case 7:
        line(Man01, "Active3", &E03S06C01Layer::onMan02Turn);
        break;
    case 9:
        line(Man01, "Active4", &E03S06C01Layer::onMan03Turn);
        break;
    case 12:
        line(Man01, "Active5", &E03S06C01Layer::onMan02Turn);
        break;
    }
}

void E03S06C01Layer::showMan02Bubble() {
    switch (chapter()) {
    case 2:
        line(Man02, "Active1", &E03S06C01Layer::onMan03Turn);
        break;
    case 4:
        line(Man02, "Active2", &E03S06C01Layer::onMan01Turn);
        break;
    case 6:
        line(Man02, "Active3", &E03S06C01Layer::onMan01Turn);
        break;
    case 8:
        // His lines skip "Active4", as the animation files do.
        line(Man02, "Active5", &E03S06C01Layer::onMan01Turn);
        break;
    case 13:
        line(Man02, "Active6", &E03S06C01Layer::onMan03Turn);
        break;
    case 16:
        line(Man02, "Active7", &E03S06C01Layer::onMan03Turn);
        break;
    }
}

void E03S06C01Layer::showMan03Bubble() {
    switch (chapter()) {
    case 3:
        line(Man03, "Active1", &E03S06C01Layer::onMan02Turn);
        break;
    case 10:
        // The sky chapter comes next and has no speaker to tap, so the story moves on by itself
        // when the line is over.
        line(Man03, "Active2", &E03S06C01Layer::onNext);
        break;
    case 14:
        // The camera moves aside before the story goes on, since the crowd has the next line.
        line(Man03, "Active3", &E03S06C01Layer::panLeft);
        break;
    case 17:
        line(Man03, "Active4", &E03S06C01Layer::onNext);
        break;
    }
}

// The crowd answers; the third man stops listening meanwhile, as he always has here.
void E03S06C01Layer::showComparceBubble() {
    node(Man03).unregisterTouch();
    node(Comparce).play("Active1", Loop::No);
    say(&E03S06C01Layer::panRight, ArrowLeftEnd, kMan03At);
}

// A turn shows the man's arrow and waits for a tap on it or on him; the arrow is not the
// layer's touched node, so the chapter's set-up is what hides it.
void E03S06C01Layer::onMan01Turn() {
    // With auto play no tap is awaited, so the arrow stays hidden and no listener is added.
    if (checkIsAutoPlay()) {
        return;
    }
    AnimationNode& a = arrow(Man01Bubble);
    a.setVisible(true);
    a.resume();
    listen(a, &E03S06C01Layer::onMan01SmallBubbleTouched);
    listen(node(Man01), &E03S06C01Layer::onMan01Touched);
}

void E03S06C01Layer::onMan02Turn() {
    if (checkIsAutoPlay()) {
        return;
    }
    AnimationNode& a = arrow(Man02Bubble);
    a.setVisible(true);
    a.resume();
    listen(a, &E03S06C01Layer::onMan02SmallBubbleTouched);
    listen(node(Man02), &E03S06C01Layer::onMan02Touched);
}

void E03S06C01Layer::onMan03Turn() {
    if (checkIsAutoPlay()) {
        return;
    }
    AnimationNode& a = arrow(Man03Bubble);
    a.setVisible(true);
    a.resume();
    listen(a, &E03S06C01Layer::onMan03SmallBubbleTouched);
}

// A tap on the arrow is passed on as a tap on the man, so that the two go through the same handler
// with the man's node.
void E03S06C01Layer::onMan01SmallBubbleTouched(AnimationNode&) { onMan01Touched(node(Man01)); }

void E03S06C01Layer::onMan02SmallBubbleTouched(AnimationNode&) { onMan02Touched(node(Man02)); }

void E03S06C01Layer::onMan03SmallBubbleTouched(AnimationNode&) { onMan03Touched(node(Man03)); }

void E03S06C01Layer::onMan01Touched(AnimationNode& man) {
    nextOrReact(man, Man01Bubble, "NT", "E03S06C01_man01");
}

void E03S06C01Layer::onMan02Touched(AnimationNode& man) {
    nextOrReact(man, Man02Bubble, "NT1", "E03S06C01_man02");
}

void E03S06C01Layer::onMan03Touched(AnimationNode& man) {
    nextOrReact(man, Man03Bubble, "NT1", "E03S06C01_man03");
}

void E03S06C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Man01:
        // The end of "Idle1" is left alone; the end of a line or of a reaction brings the man back
        // to rest with his touch handler.
        if (section != "Idle1") {
            rest(node(Man01), &E03S06C01Layer::onMan01Touched);
        }
        break;
    case Man02:
        if (section != "Idle1") {
            rest(node(Man02), &E03S06C01Layer::onMan02Touched);
        }
        break;
    case Man03:
        if (section != "Idle1") {
            rest(node(Man03), &E03S06C01Layer::onMan03Touched);
        }
        break;
    case Comparce:
        node(Comparce).pause();
        break;
    case KaabaAfternoon:
    case KaabaNight:
        // An overlay fades in with "Active1" and then holds in the "Idle1" loop. "Active2" is its
        // way out, after which it is hidden until changeSky shows it again.
        if (section == "Active1") {
            node(id).play("Idle1", Loop::Yes);
        } else if (section == "Active2") {
            node(id).pause();
            node(id).setVisible(false);
        }
        break;
    }
}

// The camera comes in while the fronds pass large and dark; then the first man speaks.
void E03S06C01Layer::zoomIn() {
    // All these actions last the same five seconds side by side. The callback hangs on the scale
    // alone, so afterZoomIn comes once.
    inChapter(this, sequence(easeInOut(scaleTo(kZoomSeconds, 1), kEaseRate),
                             call(this, &E03S06C01Layer::afterZoomIn)));
    inChapter(this, easeInOut(moveBy(kZoomSeconds, kZoomMove), kEaseRate));
    inChapter(front01_, easeInOut(moveBy(kZoomSeconds, kFront01Rest), kEaseRate));
    inChapter(front02_, easeInOut(moveBy(kZoomSeconds, kFront02Rest), kEaseRate));
    for (Sprite* front : {front01_, front02_}) {
        // The growth and the darkening run at an even pace, unlike the eased moves above, and on
        // the fronds only.
        inChapter(front, scaleTo(kZoomSeconds, kFrontZoomScale));
        inChapter(front, tintTo(kZoomSeconds, kFrontZoomColour));
    }
}

void E03S06C01Layer::afterZoomIn() { onMan01Turn(); }

void E03S06C01Layer::tiltUp() {
    // In a window 320 high the tilt is 240: the layer goes from y -1 to -241, and tiltDown,
    // working from the same share, brings it back to -1.
    const float tilt = kTiltShare * Director::shared().winSize().height;
    inChapter(this, sequence(easeInOut(moveBy(kTiltUpSeconds, {0, -tilt}), kEaseRate),
                             call(this, &E03S06C01Layer::afterTiltUp)));
}

// The narrator speaks over the sky's cycle, which alone moves the story on.
void E03S06C01Layer::afterTiltUp() {
    AudioManager::sharedManager()->playBgEffect(kPeople, kLooping);
    if (PelkScene* scene = storyScene()) {
        scene->addNarrationText(Callback<>());
    }
    changeSky();
}

void E03S06C01Layer::changeSky() {
    AudioManager* audio = AudioManager::sharedManager();
    // Each step sets skyIndex_ for the next and has its own sequence call back here when the fade
    // and the rest are over. The last step calls tiltDown instead, which ends the cycle.
    switch (skyIndex_) {
    case 0:
        // The skies lie one behind another with the day in front, so fading the front one uncovers
        // the next. The night at the back is never faded itself.
        inChapter(skies_[Day], sequence(fadeOut(kSkyFadeSeconds), delay(kSkyRestSeconds),
                                        call(this, &E03S06C01Layer::changeSky)));
        node(KaabaAfternoon).setVisible(true);
        node(KaabaAfternoon).play("Active1", Loop::No);
        skyIndex_ = 1;
        break;
    case 1:
        inChapter(skies_[Afternoon], sequence(fadeOut(kSkyFadeSeconds), delay(kSkyRestSeconds),
                                              call(this, &E03S06C01Layer::changeSky)));
        // Added without stopping the people's sound, so the two effects are left to run until the
        // next step stops the background effects.
        audio->playBgEffect(kNightEffect, kLooping);
        node(KaabaAfternoon).play("Active2", Loop::No);
        node(KaabaNight).setVisible(true);
        node(KaabaNight).play("Active1", Loop::No);
        skyIndex_ = 2;
        break;
    case 2:
        audio->stopBgEffect();
        // Back to the desert sound that chapter 12 will ask for as well.
        audio->playBgEffect(kDesert, kLooping);
        node(KaabaNight).play("Active2", Loop::No);
        skyIndex_ = 0;
        // The day fades in over the other two, so the afternoon can stay transparent behind it
        // until initAnimations restores its opacity.
        inChapter(skies_[Day], sequence(fadeIn(kSkyFadeSeconds), delay(kSkyRestSeconds),
                                        call(this, &E03S06C01Layer::tiltDown)));
        break;
    }
}

void E03S06C01Layer::tiltDown() {
    const float tilt = kTiltShare * Director::shared().winSize().height;
    // Undoes the tilt in four seconds and then moves the story on to chapter 12, where the first
    // man speaks.
    inChapter(this, sequence(easeInOut(moveBy(kTiltDownSeconds, {0, tilt}), kEaseRate),
                             call(this, &E03S06C01Layer::onNext)));
}

// The pans end with their chapter, so that a chapter button cannot leave one behind to move
// the story on later.
void E03S06C01Layer::panLeft() {
    // Moving the layer to the right brings what lies on the left into view. The next chapter
    // starts from this same shift, so the change of chapter shows no jump.
    inChapter(this, sequence(easeInOut(moveBy(kPanSeconds, {kPan, 0}), kEaseRate),
                             call(this, &E03S06C01Layer::onNext)));
}

void E03S06C01Layer::panRight() {
    // Ends at the rest framing, where chapter 16 starts, and shows the second man's arrow because
    // he has that chapter's line.
    inChapter(this, sequence(easeInOut(moveBy(kPanSeconds, {-kPan, 0}), kEaseRate),
                             call(this, &E03S06C01Layer::onMan02Turn)));
}

}  // namespace mokt
