#pragma once

#include "engine/ui/text.h"
#include "housing/common/reveal.h"

// The four badges of the lobby.
class scAlarmMgr : public engine::Component {
public:
    static inline engine::Ref<scAlarmMgr> Inst;

    engine::Ref<engine::Object> gAchive;     // A reward waits to be claimed.
    engine::Ref<engine::Object> gCollection; // Ten or more things are new in the collection.
    engine::Ref<engine::Object> gPlay;       // A game has just opened.
    engine::Ref<engine::Object> gCoin;       // Coins are running low.

    void SetAchive(bool shown) { housing::Show(*gAchive, shown); }
    void SetCollection(bool shown) { housing::Show(*gCollection, shown); }
    void SetPlay(bool shown) { housing::Show(*gPlay, shown); }
    void SetCoin(bool shown) { housing::Show(*gCoin, shown); }

    void Awake() override;
};

// Setters for a top bar of an earlier design.
class LobbyTopUISetter : public engine::Component {
public:
    engine::Ref<engine::Text> starText, coinText;
    engine::Ref<engine::Object> achievementBadge;

    void SetStarText(std::string text) { starText->SetText(std::move(text)); }
    void SetCoinText(std::string text) { coinText->SetText(std::move(text)); }
    void ToggleAchievementBadge(bool shown) { achievementBadge->SetActive(shown); }
};
