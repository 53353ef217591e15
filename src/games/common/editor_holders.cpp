#include "games/common/editor_holders.h"

#include "engine/storage/save_file.h"
#include "framework/framework.h"
#include "framework/kit/kit.h"

void EditorPlayObject::Awake() {
    PopupMgr::Inst = popupMgr;
}

void EditorPlayObject::ReturnFunction() {
    SoundMgr::CLICK();
    // The play may be left under a popup, which would keep the gates shut.
    GLOBAL::bTouch = true;
    GLOBAL::bPopupShow = scGlobal::bGameEnd = false;
    if (callback) callback(true);
}

EditorPlayObject& AddEditorPlayObject(engine::Object& root) {
    engine::UseScratchSave();
    auto& play = root.Add<EditorPlayObject>();
    play.popupMgr = Common::Popup::AddPopupMgr(root);

    // Above the popups, in the strip that the games leave free for the banner.
    kit::TextButton(kit::Layer(root, "Return", kit::depth::popups + 10), "Back to the tool",
                    {.at = {0, kit::bannerHeight / 2}, .size = {320, 88}, .anchor = engine::anchor::bottom},
                    {.hue = kit::Hue::Lilac})
        .Bind("ReturnFunction", play, &EditorPlayObject::ReturnFunction);
    return play;
}
