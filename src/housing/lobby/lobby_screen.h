#pragma once

#include "engine/ui/image.h"
#include "housing/common/top_bar.h"

namespace Common::NewLobby {

// The home screen's interface, which lies over the mansion: the top bar, the buttons of the three modes, the daily
// bonus and the ways to every other screen.
class scLobby : public housing::TopBarScreen {
public:
    static inline engine::Ref<scLobby> Inst;

    engine::Ref<engine::Object> gTopBtns, gDailyBtn;
    engine::Ref<engine::Object> gBottomMainBtns, gBottomRoomBtns, gBottomPhotoBtns;
    engine::Ref<engine::Object> gLoading; // The bar of a change of big page.
    engine::Ref<engine::Image> imgLoading;

    // Just before the screen is shown again: leaves the room that was being furnished.
    void ResetScene();
    void CheckCollectionCoroutine() { StartRoutine(CheckCollection()); }
    void ShowDailyReward();

    // The modes.
    void ReturnMainLobby();
    void IntoEditMode();
    void IntoEditRoomMode();
    void IntoViewRoomMode();
    void IntoPhotomode();

    // Buttons. The two page buttons change the big page.
    void TouchSideBtn() override;
    void TouchCashShop() override;
    void TouchShop();
    void TouchDailyBonus();
    void TouchGame();
    void TouchEdit();
    void TouchCamera();
    void TouchMotion() { OpenWardrobe(0); }
    void TouchAccessory() { OpenWardrobe(1); }
    void TouchReturnEditTheme();
    void TouchNextPage() { ChangeBigPage(1); }
    void TouchPrePage() { ChangeBigPage(0); }
    void TouchCoinNoti();
    void TouchSevenBonus() { TouchCoinNoti(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void OnLeave() override;
    void CloseMenu();
    void OpenWardrobe(int tab);
    void ChangeBigPage(int bigPage);
    void OfferTermsAndBonus();

    engine::Routine SetUp();
    engine::Routine CheckCoin();
    engine::Routine CheckCollection();
    engine::Routine FillLoadingBar();

    engine::RoutineHandle loading;
};

} // namespace Common::NewLobby
