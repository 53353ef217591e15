#pragma once

#include "games/common/level_list.h"
#include "games/pinsweep/level_record.h"

namespace Common::Popup {
class PopupMgr;
}

// One level's button in the map tool.
class scMaptoolMgr : public games::ListedLevel {
public:
    static inline Registry& all = engine::Static<Registry>();

    explicit scMaptoolMgr(int level) : ListedLevel(all, level) {}

    void LoadLevel() override { LevelProfileRb::main = RB::LoadLevel(level); }
    static void PlayLevel(int level) { ListedLevel::PlayLevel(all, level); }
};

using scLevelButtonLocker = games::LevelButtonLocker;

// Starts the game screen of the test scene, with that scene's own popups.
class scRondabelMapTestInitializer : public engine::Component {
public:
    engine::Ref<engine::Object> _main;
    engine::Ref<Common::Popup::PopupMgr> _popupMgr;

    void Awake() override;
    void Start() override { _main->SetActive(true); }
};

namespace RB {

// "RondabelMapTool" and "RondabelTest".
void RegisterToolScenes();

} // namespace RB
