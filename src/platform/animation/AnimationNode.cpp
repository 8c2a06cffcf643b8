#include "platform/animation/AnimationNode.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Timeline.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"

namespace mokt {

namespace {

// Frame times add up in floating point; a frame boundary reached within this is reached.
constexpr double kTimeSlack = 1e-6;
// A frame that lasted longer than this many passes of a looping section reports no more.
constexpr double kMaxPassesPerUpdate = 8;

const std::string kNoSection;

// All the nodes' section ends so far (the game thread's only).
uint64_t sectionEnds = 0;

}  // namespace

AnimationNode::AnimationNode() { setAnchorPoint({0.5f, 0.5f}); }

AnimationNode::~AnimationNode() {
    if (inTouchDispatch_) {
        Director::shared().touchDispatcher().removeHandler(this);
    }
}

bool AnimationNode::setUpNode(const std::string& file, int id, AnimationNodeListener* listener,
                              const std::string& sheet) {
    file_ = AnimationCache::shared().load(file);
    if (!file_) {
        return false;
    }
    // The frame cache names the sheet and the reason when it cannot load it.
    if (!sheet.empty() && !SpriteFrameCache::shared().addSpriteFramesWithFile(sheet)) {
        return false;
    }
    if (!file_->framesChecked()) {
        // A part whose frame is not loaded is not drawn; say so once, for the asset's sake.
        file_->setFramesChecked();
        const SpriteFrameCache& frames = SpriteFrameCache::shared();
        std::vector<std::string> missing;
        for (const std::string& name : file_->frameNames()) {
            if (!frames.spriteFrameByName(name)) {
                missing.push_back(name);
            }
        }
        if (!missing.empty()) {
            log("warning: animation %s: %zu frames are not loaded, %s the first", file.c_str(),
                missing.size(), missing.front().c_str());
        }
    }
    fileName_ = file;
    id_ = id;
    listener_ = listener;
    setContentSize(file_->canvas());
    scheduleUpdate();
    return true;
}

uint64_t AnimationNode::sectionEndCount() { return sectionEnds; }

bool AnimationNode::play(const std::string& name, Loop loop) {
    const AnimationSection* section = name.empty() ? nullptr : file_->section(name);
    if (!section) {
        return false;
    }
    // One line a section started, so that a host's trace shows what plays.
    log("section %s %s", fileName_.c_str(), name.c_str());
    section_ = section;
    loop_ = loop == Loop::Yes;
    paused_ = false;
    endReported_ = false;
    elapsed_ = 0;
    frame_ = 0;
    ++plays_;
    return true;
}

const std::string& AnimationNode::currentSection() const {
    return section_ ? section_->name : kNoSection;
}

int AnimationNode::lastFrame() const { return section_->frames - 1; }

void AnimationNode::showFrameAt(double elapsed) {
    frame_ = std::clamp(int(std::floor(elapsed * file_->fps() + kTimeSlack)), 0, lastFrame());
}

void AnimationNode::frameUpdate(float dt) {
    if (!section_ || paused_ || dt <= 0 || (!loop_ && endReported_)) {
        return;
    }
    const double duration = double(section_->frames) / file_->fps();
    int passes = 0;
    elapsed_ += dt;
    if (elapsed_ + kTimeSlack >= duration) {
        if (loop_) {
            passes =
                int(std::min(std::floor((elapsed_ + kTimeSlack) / duration), kMaxPassesPerUpdate));
            elapsed_ = std::max(0.0, std::fmod(elapsed_ + kTimeSlack, duration) - kTimeSlack);
        } else {
            passes = 1;
            elapsed_ = duration;
            endReported_ = true;
        }
    }
    showFrameAt(elapsed_);
    // Reported after the pass is done, so that the listener sees the node as it now stands and
    // whatever it starts is not advanced by this frame.
    const uint64_t plays = plays_;
    const std::string ended = section_->name;
    Ref<AnimationNode> keep = this;
    for (int i = 0; i < passes && plays == plays_; ++i) {
        ++sectionEnds;
        if (AnimationNodeListener* listener = listener_.get()) {
            listener->OnAnimSectionEnd(id_, ended);
        }
    }
}

void AnimationNode::registerTouch(TouchCallback handler, int priority, bool swallow) {
    touchHandler_ = std::move(handler);
    if (!everRegistered_) {
        everRegistered_ = true;
        touchPriority_ = priority;
        swallowsTouches_ = swallow;
    }
    // Someone may have taken the node out of dispatch behind its back (a leaving layer does).
    TouchDispatcher& dispatcher = Director::shared().touchDispatcher();
    if (!inTouchDispatch_ || !dispatcher.isRegistered(this)) {
        dispatcher.removeHandler(this);
        inTouchDispatch_ = true;
        dispatcher.addTargetedHandler(this, touchPriority_, swallowsTouches_);
    }
}

void AnimationNode::removeFromTouchDispatch() {
    if (inTouchDispatch_) {
        inTouchDispatch_ = false;
        Director::shared().touchDispatcher().removeHandler(this);
    }
}

bool AnimationNode::hitsCanvasPoint(Point canvas) const {
    if (!section_) {
        return false;
    }
    const float c = Director::shared().contentScaleFactor();
    const SpriteFrameCache& frames = SpriteFrameCache::shared();
    for (const AnimationPart& part : section_->parts) {
        const PartPose pose = evaluatePart(part, frame_);
        if (!pose.shown) {
            continue;
        }
        const SpriteFrame* frame = frames.spriteFrameByName(*pose.frameName);
        if (!frame) {
            continue;
        }
        const PartQuad quad =
            partQuad(pose, frame->rectInPixels().size / c, frame->offsetInPixels() / c, flippedX_,
                     file_->canvas().width);
        if (quadContains(quad, canvas)) {
            return true;
        }
    }
    return false;
}

bool AnimationNode::hitsWorldPoint(Point world) const {
    const float c = Director::shared().contentScaleFactor();
    return hitsCanvasPoint(convertToNodeSpace(world) / c);
}

bool AnimationNode::touchBegan(Touch* touch) {
    if (!isRunning() || !isVisibleOnStage() || !hitsWorldPoint(touch->location())) {
        return false;
    }
    if (touchHandler_) {
        Ref<AnimationNode> keep = this;
        TouchCallback handler = touchHandler_;
        handler(*this);
    }
    return true;
}

void AnimationNode::unloadAnimationFile(const std::string& file) {
    AnimationCache::shared().unload(file);
}

void AnimationNode::enterScene() {
    Node::enterScene();
    // A clean-up on the way out ends the update; coming back starts it again.
    scheduleUpdate();
}

void AnimationNode::leaveScene() {
    Node::leaveScene();
    unregisterTouch();
}

void AnimationNode::draw(Renderer& renderer, const Transform& nodeToWorld) {
    if (!section_) {
        return;
    }
    const float c = Director::shared().contentScaleFactor();
    const Color3B tint = displayedColor();
    const float fade = displayedOpacity() / 255.0f;
    const SpriteFrameCache& frames = SpriteFrameCache::shared();
    for (const AnimationPart& part : section_->parts) {
        const PartPose pose = evaluatePart(part, frame_);
        const SpriteFrame* frame = pose.shown ? frames.spriteFrameByName(*pose.frameName) : nullptr;
        const Texture* texture = frame ? frame->texture() : nullptr;
        if (!texture || texture->pixelsWide() <= 0 || texture->pixelsHigh() <= 0) {
            continue;
        }
        const PartQuad quad =
            partQuad(pose, frame->rectInPixels().size / c, frame->offsetInPixels() / c, flippedX_,
                     file_->canvas().width);
        const Size textureSize{float(texture->pixelsWide()), float(texture->pixelsHigh())};
        renderer.drawQuad(texture,
                          worldQuad(quad, nodeToWorld, c, frame->rectInPixels(), textureSize, tint,
                                    fade * pose.opacity / 255.0f),
                          BlendFunc::alphaPremultiplied());
    }
}

}  // namespace mokt
