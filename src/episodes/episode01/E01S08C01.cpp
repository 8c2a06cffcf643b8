/*
 * Lets the child uncover three groups of nodes in turn. When a narration ends, activateGroup gives
 * a group its waiting look and makes it listen. A tap on a member is remembered and calls onNext,
 * and startGroup in the new chapter reveals the members, the tapped one first, while the next
 * narration runs. currentGroup_ and the section a node is playing together tell a waiting member
 * from a found one, so section names are state here and not just pictures. The scene class adds
 * the closing narration in chapter 4.
 */
#include "episodes/episode01/E01S08C01.h"

#include <algorithm>

#include "platform/actions/Actions.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// The ids index kTags, and setUpLayer loops from Front1 to Lights, so a new id must lie between
// these two and needs a tag at the matching place.
enum NodeId {
    Front1,
    Front2,
    FarTree,
    Lawn,
    Palm1,
    Palm2,
    Bush1,
    Bush2,
    Bush3,
    Bush4,
    Bush5,
    Sheep,
    Tent,
    Lights
};

constexpr const char* kSheet = "E01S08C01_01_sh01.plist";
constexpr const char* kLightsSheet = "E01S08C01_02_sh02.plist";

// Fills in what most rows share, a looping Idle1 from the main sheet. The palms and the lights ask
// for Active1, played once.
constexpr NodeRow pasture(int id, const char* file, int z, const char* section = "Idle1",
                          Loop loop = Loop::Yes, const char* sheet = kSheet) {
    return {.id = id, .file = file, .sheet = sheet, .section = section, .loop = loop, .z = z};
}

// In id order.
constexpr NodeRow kNodes[] = {
    pasture(Front1, "Episode01/Scene08/E01S08C01_front01.sam", 90),
    pasture(Front2, "Episode01/Scene08/E01S08C01_front02.sam", 90),
    pasture(FarTree, "Episode01/Scene08/E01S08C01_ftree.sam", 85),
    pasture(Lawn, "Episode01/Scene08/E01S08C01_gazon.sam", 80),
    pasture(Palm1, "Episode01/Scene08/E01S08C01_palmtree01.sam", 10, "Active1", Loop::No),
    pasture(Palm2, "Episode01/Scene08/E01S08C01_palmtree02.sam", 10, "Active1", Loop::No),
    pasture(Bush1, "Episode01/Scene08/E01S08C01_push01.sam", 80),
    pasture(Bush2, "Episode01/Scene08/E01S08C01_push02.sam", 80),
    pasture(Bush3, "Episode01/Scene08/E01S08C01_push03.sam", 80),
    pasture(Bush4, "Episode01/Scene08/E01S08C01_push04.sam", 80),
    pasture(Bush5, "Episode01/Scene08/E01S08C01_push05.sam", 80),
    pasture(Sheep, "Episode01/Scene08/E01S08C01_sheep.sam", 85),
    pasture(Tent, "Episode01/Scene08/E01S08C01_tent.sam", 80),
    pasture(Lights, "Episode01/Scene08/E01S08C01_lights.sam", 100, "Active1", Loop::No,
            kLightsSheet),
};

// The touch priority of each node when its group listens, by id: where members overlap, the
// lower number answers first.
constexpr int kTags[] = {-20, -20, -10, 0, 0, 0, 0, -30, 0, 0, -20, 0, 0, 0};

constexpr int kGroup1[] = {Front1, Front2};
// After the first member the reveal follows this order; the lawn leads when no member was tapped.
constexpr int kGroup2[] = {Lawn, Bush1, Bush2, Bush3, Bush4, Bush5, Sheep, Palm1, Palm2};
constexpr int kGroup3[] = {FarTree};

constexpr float kRevealStep = 0.2f;
constexpr float kPanSeconds = 8;
constexpr float kPanRate = 3;
constexpr float kLastNarrationWait = 0.2f;

// Palms use the section names differently: a paused Active1 is their waiting look and Idle1 their
// look once found. The other tappable members wait in Idle1, or Idle3 for the far tree, and are
// found in Idle2.
bool isPalm(int id) { return id == Palm1 || id == Palm2; }

}  // namespace

E01S08C01Layer::~E01S08C01Layer() { SpriteFrameCache::shared().removeSpriteFramesFromFile(kSheet); }

bool E01S08C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S08C01.plhs", "Episode01/Scene08", kNodes, 0)) {
        return false;
    }
    for (int id = Front1; id <= Lights; ++id) {
        node(id).setTag(0);
        node(id).setTag(kTags[id]);
    }
    saveNodesInOrder({Front1, Front2, FarTree, Lawn, Palm1, Palm2, Bush1, Bush2, Bush3, Bush4,
                      Bush5, Sheep, Tent, Lights});
    return true;
}

std::span<const int> E01S08C01Layer::group(int n) const {
    switch (n) {
    case 1:
        return kGroup1;
    case 2:
        return kGroup2;
    default:
        return kGroup3;
    }
}

// Every chapter set-up puts the picture back to its start; a lawn once revealed stays so.
void E01S08C01Layer::initAnimations() {
    for (const NodeRow& row : kNodes) {
        AnimationNode& n = node(row.id);
        if (row.id == Lawn && n.currentSection() == "Active1") {
            continue;
        }
        n.setPosition(origin());
        n.play(row.section, row.loop);
        // Each node is held at the start of its section until a later step resumes it or plays
        // another.
        n.pause();
    }
    setPosition(0, 0);
    currentGroup_ = 1;
}

// Only the far tree moves by itself; the tent never does.
void E01S08C01Layer::startAnimations() { node(FarTree).resume(); }

void E01S08C01Layer::initChapter() {
    SceneLayer::initChapter();
    const int c = chapter();
    if (c == 0) {
        // The layer starts one screen height off, and the pan in startChapter moves it by the same
        // height the other way, so it ends at 0.
        setPosition(0, Director::shared().winSize().height);
    }
    // The groups named before this chapter are found.
    for (int n = 1; n < c && n <= 3; ++n) {
        // Chapter 3, for example, runs this for groups 1 and 2. Chapter 1 runs it for none, since
        // group 1 is only revealed there.
        currentGroup_ = n;
        initPrevGroup();
    }
}

void E01S08C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        inChapter(this, easeInOut(moveBy(kPanSeconds, {0, -Director::shared().winSize().height}),
                                  kPanRate));
        narrate(&E01S08C01Layer::activateGroup01);
        break;
    case 1:
        // Puts the picture in place even if the chapter changed before the pan had run its 8
        // seconds.
        setPosition(0, 0);
        currentGroup_ = 1;
        startGroup();
        break;
    case 2:
        currentGroup_ = 2;
        startGroup();
        break;
    case 3:
        currentGroup_ = 3;
        startGroup();
        break;
    case 4:
        node(Lights).play("Active1", Loop::No);
        break;
    }
}

void E01S08C01Layer::activateGroup(int n) {
    // Set while the story is still in chapter n - 1. From here on isAwaited accepts taps on this
    // group, and members of earlier groups can only answer.
    currentGroup_ = n;
    for (int id : group(n)) {
        AnimationNode& member = node(id);
        if (isPalm(id)) {
            member.pause();
        } else if (id == FarTree) {
            member.play("Idle3", Loop::Yes);
        } else {
            member.play("Idle1", Loop::Yes);
        }
        if (TouchSelector handler = getTouchSelector(id)) {
            // On auto play the method ends at the first member that has a handler, so no member is
            // made to listen.
            if (checkIsAutoPlay()) {
                return;
            }
            listen(member, handler, member.tag(), Swallow::Yes);
        }
    }
}

E01S08C01Layer::TouchSelector E01S08C01Layer::getTouchSelector(int id) {
    switch (id) {
    case Front1:
    case Front2:
        return &E01S08C01Layer::onFrontTouched;
    case FarTree:
        return &E01S08C01Layer::onFTreeTouched;
    case Palm1:
    case Palm2:
        return &E01S08C01Layer::onPalmTouched;
    case Bush1:
    case Bush2:
    case Bush3:
    case Bush4:
    case Bush5:
        return &E01S08C01Layer::onPushTouched;
    case Sheep:
        return &E01S08C01Layer::onSheepTouched;
    // The lawn belongs to group 2 but has no handler, so it is revealed with the others and never
    // listens for a tap itself.
    default:
        return nullptr;
    }
}

// A member still waiting comes alive once: a palm from the start of its "Active1", any other
// from its rest loop. A member already revealed is left as it is.
void E01S08C01Layer::showGroupObject(int id) {
    AnimationNode& member = node(id);
    if ((isPalm(id) && member.currentSection() == "Active1") ||
        member.currentSection() == "Idle1") {
        member.play("Active1", Loop::No);
    }
}

void E01S08C01Layer::startGroup() {
    const std::span<const int> members = group(currentGroup_);
    // With no tap to go by, the reveal starts at the front of the group.
    int first = members.front();
    if (AnimationNode* touched = touchedMember_.get()) {
        for (int id : members) {
            if (&node(id) == touched) {
                first = id;
            }
        }
    }
    // Forgotten after one use, so that the same chapter entered again without a tap starts at the
    // front.
    touchedMember_ = nullptr;
    showGroupObject(first);
    for (int id : members) {
        // A second tap during the reveal could otherwise call onNext again. This matters for palms
        // above all, whose section is Active1 both while they wait and while they are being
        // revealed. OnAnimSectionEnd makes the tappable members listen again.
        node(id).unregisterTouch();
    }
    float wait = 0;
    for (int id : members) {
        if (id == first) {
            continue;
        }
        // The waits add up and leave out the first member: with the sheep tapped in group 2, the
        // lawn follows at 0.2 s, Bush1 at 0.4 s and Palm2 last at 1.6 s.
        wait += kRevealStep;
        inChapter(&node(id), sequence(delay(wait), call(this, &E01S08C01Layer::showLater)));
    }
    // The narration started here is about the group that comes next, so its callback activates
    // that group. Nothing follows group 3, so its narration leads to the next chapter.
    switch (chapter()) {
    case 1:
        narrate(&E01S08C01Layer::activateGroup02);
        break;
    case 2:
        narrate(&E01S08C01Layer::activateGroup03);
        break;
    case 3:
        narrate(&E01S08C01Layer::onNext);
        break;
    }
}

// Gives a group from an earlier chapter its found look at once, without the reveal.
void E01S08C01Layer::initPrevGroup() {
    for (int id : group(currentGroup_)) {
        if (isPalm(id)) {
            node(id).play("Idle1", Loop::Yes);
        } else if (id != Lawn) {
            node(id).play("Idle2", Loop::Yes);
        }
    }
}

void E01S08C01Layer::onGroupTouched(AnimationNode& member) {
    // Stored before onNext, because startGroup in the next chapter reads it to choose where the
    // reveal begins.
    touchedMember_ = &member;
    onNext();
}

void E01S08C01Layer::showLater(AnimationNode* member) {
    if (member) {
        showGroupObject(idOf(*member));
    }
}

// Finds the node by its address among the table rows. A node outside the table gives -1, which is
// in no group, so isAwaited is false for it.
int E01S08C01Layer::idOf(const AnimationNode& member) {
    for (const NodeRow& row : kNodes) {
        if (&node(row.id) == &member) {
            return row.id;
        }
    }
    return -1;
}

bool E01S08C01Layer::isAwaited(AnimationNode& member, const char* waitingSection) {
    const std::span<const int> members = group(currentGroup_);
    const int id = idOf(member);
    const bool inGroup = std::find(members.begin(), members.end(), id) != members.end();
    return inGroup && member.currentSection() == waitingSection;
}

void E01S08C01Layer::answer(AnimationNode& member, const char* sound) {
    // A tap during the answer changes nothing, so neither the sound nor the movement starts over.
    if (member.currentSection() != "Active2") {
        AudioManager::sharedManager()->playEffect(sound);
        member.play("Active2", Loop::Yes);
    }
}

void E01S08C01Layer::onFrontTouched(AnimationNode& bush) {
    if (isAwaited(bush, "Idle1")) {
        onGroupTouched(bush);
    } else {
        answer(bush, "E01S09C01_bush02");
    }
}

void E01S08C01Layer::onFTreeTouched(AnimationNode& tree) {
    // The far tree already moves in Idle1 before its turn. Only activateGroup plays Idle3, so that
    // section shows that the tree has been named.
    if (isAwaited(tree, "Idle3")) {
        onGroupTouched(tree);
    } else {
        answer(tree, "E01S09C01_tree");
    }
}

void E01S08C01Layer::onPalmTouched(AnimationNode& palm) {
    if (isAwaited(palm, "Active1")) {
        onGroupTouched(palm);
    } else {
        answer(palm, "E01S09C01_distantPalms");
    }
}

void E01S08C01Layer::onPushTouched(AnimationNode& bush) {
    if (isAwaited(bush, "Idle1")) {
        onGroupTouched(bush);
    } else {
        answer(bush, "E01S09C01_bush01");
    }
}

void E01S08C01Layer::onSheepTouched(AnimationNode& sheep) {
    if (isAwaited(sheep, "Idle1")) {
        onGroupTouched(sheep);
    } else {
        answer(sheep, "E01S09C01_sheep01");
    }
}

void E01S08C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Lights:
        node(Lights).play("Idle1", Loop::Yes);
        break;
    case Lawn:
        // The lawn stops at the end of whatever section it played. After the reveal it therefore
        // stays in Active1, which initAnimations looks for.
        node(Lawn).pause();
        break;
    case Palm1:
    case Palm2:
        rest(node(id), &E01S08C01Layer::onPalmTouched);
        break;
    case Tent:
        break;
    default:
        // Reveal and answer both end in Idle2, with the handler set again at the node's own
        // priority. The end of an idle section is ignored, so a rest loop goes on.
        if (section == "Active1" || section == "Active2") {
            node(id).play("Idle2", Loop::Yes);
            listen(node(id), getTouchSelector(id), node(id).tag(), Swallow::Yes);
        }
        break;
    }
}

void E01S08C01::startChapter() {
    mainLayer->startChapter();
    if (EpisodeManager::sharedManager()->chapterIndex == 4) {
        // Tied to the chapter, so that a chapter left within the wait says nothing.
        Action* wait = sequence(delay(kLastNarrationWait), call(this, &E01S08C01::callNext));
        runAction(wait);
        mainLayer->chapterActions.push_back(wait);
    }
}

void E01S08C01::callNext() { addNarrationText(Callback<>(this, &E01S08C01::onNext)); }

}  // namespace mokt
