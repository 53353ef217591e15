/*
 * Keeps an animal's accessory, motion and speech bubble in step with the GLOBAL tables, read at
 * the figure's theme. SetComment picks the bubble's kind and hands it to scAnimalSpeech, which
 * remembers it so that a later touch opens the matching wardrobe tab.
 */
#include "housing/rooms/pet.h"

#include "framework/framework.h"
#include "housing/art/animal_figure.h"
#include "housing/lobby/lobby_screen.h"
#include "housing/rules/house_plan.h"

void scAnimalSpeech::SetMotion(int idx) {
    iIdx = idx;
    gBG->SetActive(true);
    for (int kind = 0; kind < kindCount; ++kind) gType[kind]->SetActive(kind == idx);
}

void scAnimalSpeech::Commentoff() {
    gBG->SetActive(false);
    for (const auto& contents : gType) contents->SetActive(false);
}

void scAnimalSpeech::TouchComment() {
    auto& lobby = *Common::NewLobby::scLobby::Inst;
    // The content bubble has no tab of its own and leads to the motions.
    iIdx == wantsAccessory ? lobby.TouchAccessory() : lobby.TouchMotion();
}

namespace Common::NewLobby {

scPet::scPet(housing::AnimalFigure& figure) : figure(figure), iIdx(figure.theme) {}

void scPet::SetPet() {
    figure->accessory = GLOBAL::iSelectAnimalAcc[iIdx];
}

void scPet::SetAnimaion(int idx, bool bTrue) {
    bTrue ? figure->Play(DEFINE::MOTION_NAME[iIdx][idx]) : figure->Rest();
}

void scPet::SetAnimaionPreview(int idx, bool bTrue) {
    bTrue ? figure->Play(DEFINE::MOTION_NAME_PREVIEW[iIdx][idx]) : figure->Rest();
}

void scPet::SetAnimaion2() {
    std::vector<int> bought;
    for (int motion = 0; motion < DEFINE::MAX_MOTION; ++motion) {
        if (GLOBAL::bBuyMotion[iIdx][motion]) bought.push_back(motion);
    }
    // With no motion bought the figure is left as it is.
    if (bought.empty()) return;
    Utils::Shuffle(bought);
    SetAnimaion(bought.front(), true);
}

void scPet::SetComment() {
    using enum scAnimalSpeech::Kind;
    const bool moves = GLOBAL::iSelectAnimalMotionCnt[iIdx] > 0, dressed = GLOBAL::iSelectAnimalAccCnt[iIdx] > 0;
    // Dressed but without motions gives wantsMotion, motions alone give wantsAccessory, and both
    // give content. With neither, the next line draws the kind instead.
    int iSpeechIdx = !dressed ? wantsAccessory : !moves ? wantsMotion : content;
    if (!moves && !dressed) iSpeechIdx = Utils::RandomRange(wantsAccessory, wantsMotion);
    speech->SetMotion(iSpeechIdx);
}

} // namespace Common::NewLobby
