#pragma once
// The parental gate: every action that leaves the book (share, mail, like the maker's page,
// follow the product's account, rate the app) waits behind one question that a young child is
// not expected to answer, drawn at random from "Menus/ParentalGateQuestions.plist", with four
// answers. A right answer closes the gate and then runs the action of its kind with the
// payload it was given; a wrong answer closes it and shows a message box.
//
// The first answer is final: once one is given (or the gate is being closed), the answers no
// longer react. Without any question to ask, no answer exists and no action is run.
//
// The gate owns the payloads it is given.

#include <optional>
#include <string>

#include "bridge/MessageData.h"
#include "bridge/ParentalGateData.h"
#include "platform/actions/Action.h"
#include "platform/widgets/Menu.h"
#include "story/layers/PopupWithOverlayLayer.h"

namespace mokt {

struct SceneDirectory;

enum ParentalGateKind {
    ParentalGateNone = 0,
    ParentalGateShare = 1,
    ParentalGateMail = 2,
    ParentalGateLike = 3,
    ParentalGateFollow = 4,
    ParentalGateRate = 5,
};

class ParentalGateLayer : public Creatable<ParentalGateLayer, PopupWithOverlayLayer> {
public:
    static constexpr int kChoiceCount = 4;
    static constexpr int kCloseMenuPriority = -198;

    bool setUpLayer(std::optional<ParentalGateEmailData> mail,
                    std::optional<ParentalGateShareData> share);

    int kind = ParentalGateNone;
    int questionIndex = -1;
    // 1 to 4, the choice marked right; 0 when none is.
    int rightAnswer = 0;
    bool passed = false;
    // Shows itself as soon as a scene has taken it (PelkAPI adds the gate and leaves it).
    bool showsWhenAdded = false;

    void showLayer() override;
    void hideLayer() override;
    void afterHideLayer() override;
    void onAfterHideAction(Node*) override {}
    // A touch on the dimmed area leaves the gate open.
    void onTouchBegan() override {}
    void afterSceneShown() override;

    void onChoice1Clicked(MenuItem*) { onChoice(1); }
    void onChoice2Clicked(MenuItem*) { onChoice(2); }
    void onChoice3Clicked(MenuItem*) { onChoice(3); }
    void onChoice4Clicked(MenuItem*) { onChoice(4); }
    void showWrongAnswerAlert();
    void showMessageBox(MessageData* message);

    bool hasQuestion() const { return hasQuestion_; }
    bool isAnswered() const { return answered_; }
    Menu* choicesMenu() const { return choicesMenu_; }
    const std::string& questionText() const { return questionText_; }
    const std::optional<ParentalGateShareData>& sharePayload() const { return share_; }
    const std::optional<ParentalGateEmailData>& mailPayload() const { return mail_; }

    // The share picture of the interface language, as the configuration gives its address.
    static std::string sharePictureAddress();

private:
    void onChoice(int number);
    void performOutsideAction();

    std::optional<ParentalGateEmailData> mail_;
    std::optional<ParentalGateShareData> share_;
    Ref<Menu> choicesMenu_;
    Ref<Action> pendingWrongAnswer_;
    std::string questionText_;
    bool hasQuestion_ = false;
    bool answered_ = false;
    bool hiding_ = false;
};

// Fills the directory's parental-gate hook: the gate of the kind with its payloads, which shows
// itself once added.
void installParentalGate(SceneDirectory& directory);

}  // namespace mokt
