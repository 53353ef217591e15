#pragma once

#include <initializer_list>
#include <vector>

#include "engine/ui/text.h"
#include "global/enums.h"

namespace housing {

// A column of buttons that drops out of the menu button.
class SideMenu {
public:
    static constexpr QF::Global::Table<float, 5> fBtnPositionY{-52, -152, -252, -352, -452};
    static constexpr float fBtnPositionOriginY = 42;
    static constexpr float foldedScale = 0.2f;

    engine::Ref<engine::Object> gSideBg, gSideBtn, gCloseBtn;
    std::vector<engine::Ref<engine::Object>> gSideBtns;

    bool IsOpen() const { return bViewSideBtns; }
    void SetOpen(bool open);

private:
    void ShowParts(bool open) const;

    bool bViewSideBtns = false;
};

// What the lobby, shop, collection and achievement screens have in common: the three balances, the side menu and
// the ways to one another. Every button here rests while a popup is up.
class TopBarScreen : public engine::Component {
public:
    engine::Ref<engine::Text> tStar, tCoin, tCash;
    SideMenu sideMenu;

    void SetStar();
    void SetCoin();
    void SetCash();
    void SetBalances();

    virtual void TouchSideBtn();
    virtual void TouchCashShop();
    void TouchLobby();
    void TouchCollection();
    void TouchAchive();
    void TouchConfig();
    void TouchRanking();
    void TouchStar();

protected:
    // Just before one of the buttons above switches to another screen.
    virtual void OnLeave() {}

private:
    void LeaveFor(QF::Global::DEFINE::SCENE scene);
};

// The screens that a side menu can lead to, after the settings and before the ranking.
enum class MenuLink { Achievements, Collection };

// Lays the bar along the top of a stage-sized parent, of which it takes `topBarHeight`. With `sellsCash` the cash
// pill leads to the shop. Add it last, so that the open menu lies over the rest.
engine::Object& AddTopBar(engine::Object& parent, TopBarScreen& screen, std::initializer_list<MenuLink> links,
                          bool sellsCash = true);

inline constexpr float topBarHeight = 108;
// The middle of the star, from the top of the stage.
inline constexpr engine::Vec2 topBarStar{-325, -58};

} // namespace housing
