/*
 * Builds the object trees of the rooms, the mansion's slots and the title board, and wires their
 * buttons to scRoom, scTheme, scAnimalSpeech and scRoomTitle. RegisterRooms stores a builder per
 * theme under its path; scTheme::MakeTheme later instantiates that path inside the gBody made by
 * AddRoomSlot. Controls on rooms sit in overlays that cancel their parent's scale, so their sizes
 * are given in stage units. Much starts hidden or disabled, and the components reveal it as the
 * mode changes.
 */
#include "framework/kit/kit.h"
#include "housing/art/animal_figure.h"
#include "housing/art/house_picture.h"
#include "housing/art/room_picture.h"
#include "housing/common/reveal.h"
#include "housing/common/widgets.h"
#include "housing/rooms/pet.h"
#include "housing/rooms/room.h"
#include "housing/rooms/room_slot.h"
#include "housing/rooms/room_title.h"
#include "housing/rules/house_plan.h"
#include "housing/world/house_order.h"
#include "housing/world/page_placement.h"

namespace Common::NewLobby {

using namespace engine;
using namespace housing;

namespace {

constexpr float zoomedScale = pageScale * roomZoom;

// A child in front of all rooms whose units are stage units when its parent is shown at that scale.
Object& Overlay(Object& parent, float parentScale) {
    Object& overlay = parent.Child("Overlay");
    // With a parent shown at scale 2 the overlay gets 0.5, so 60 units in it are 30 in the parent
    // and 60 on the stage.
    overlay.SetScale(1 / parentScale);
    overlay.order = controlsOrder;
    return overlay;
}

// Each stands where the room puts it as it is shown.
void AddPurchaseButtons(scRoom& room) {
    Object& overlay = Overlay(*room.object, zoomedScale);
    for (int piece = 0; room.gBtns.Has(piece); ++piece) {
        // Starts at the origin, since scRoom::PlacePurchaseButton sets the position before the
        // room shows the button.
        room.gBtns[piece] = HiddenGroup(overlay, "Purchase", {}, Reveal::pop);
        Object& pin = room.gBtns[piece]->Child("Pin", {.at = {0, 48}});
        kit::MakeButton(pin).Bind("TouchBuyBtn", room, &scRoom::TouchBuyBtn, piece);
        kit::Bob(*pin.Child("Picture").Add<Sprite>("house/pin").object, 3, 1.7f + 0.07f * piece);
    }
}

scAnimalSpeech& AddSpeech(RoomAnimal& animal) {
    // The head point is in the animal's units and the overlay's are stage units, hence the factor:
    // at scale 2 a head at x 30 gives 60 + 104 = 164.
    const Vec2 at = animal.HeadPoint() * zoomedScale + Vec2(104, 6);
    Object& bubble = Overlay(*animal.object, zoomedScale).Child("Animal_Speech_New", {.at = at});
    auto& speech = bubble.Add<scAnimalSpeech>();
    speech.gBG = bubble.Child("Bubble").Add<Sprite>("house/bubble").object;
    speech.gBG->SetScale(0.86f);
    // In the order of scAnimalSpeech::Kind: accessory, motion, content.
    const std::array contents{"house/bow", "house/note", "house/heart"};
    for (int kind = 0; speech.gType.Has(kind); ++kind) {
        speech.gType[kind] = kit::Icon(*speech.gBG, contents[kind], {.at = {0, 3}, .size = {56, 52}}).object;
    }
    speech.button = kit::MakeButton(bubble).Bind("TouchComment", speech, &scAnimalSpeech::TouchComment);
    // scRoom::SetEditMode turns it on when the room is opened for editing, and BackToEditMode
    // turns it off again.
    speech.button->SetEnabled(false);
    return speech;
}

void LayOutRoom(Object& root, int theme) {
    scRoom& room = root.Add<scRoom>();
    room.picture = root.Add<RoomPicture>(theme);
    // The animal's second look hangs on the theme's showpiece having variant C; scRoom::SetPet
    // compares the selection with this pair.
    room.iSpType = ShowpieceOf(theme);
    room.iSpIdx = variantC;
    RoomAnimal& animal = room.picture->Animal();
    animal.object->Add<Reveal>();
    room.gPetNormal = animal.object->Add<scPet>(animal);
    room.gPetNormal->speech = AddSpeech(animal);
    AddPurchaseButtons(room);
}

// The whole room takes the touch; the disc at its front corner says what it will do.
Object& AddRoomButton(Object& overlay, scTheme& slot, const char* name, void (scTheme::*handler)(),
                      std::string_view disc, std::string_view icon) {
    Object& group = HiddenGroup(overlay, name, {.at = {0, -128}}, Reveal::pop);
    Object& face = Disc(group, disc, icon, {.size = {58, 58}});
    // Centred at -128 + 90 = -38 in the overlay, so a touch well above the disc counts too.
    Object& area = group.Child("Area", {.at = {0, 90}, .size = {200, 220}});
    Button& button = kit::MakeButton(area).Bind(name, slot, handler);
    // The lambda outlives this function, but `face` refers to the object itself and not to a
    // local.
    button.pressChanged.Connect(face, [&face](bool pressed) { TweenScale(face, pressed ? 0.82f : 1, 0.08f); });
    return group;
}

Object& AddBuyButton(Object& overlay, scTheme& slot) {
    Object& group = HiddenGroup(overlay, "Buy", {.at = {0, -22}}, Reveal::pop);
    kit::Label(group, Localize("HouseNewRoom"), {.at = {0, 52}, .size = {190, 34}}, kit::Outlined(24));
    const PriceButton price = AddPriceButton(group, "icons/coin", {.size = {164, 66}}, kit::Hue::Gold);
    price.button.Bind("TouchBuyRoom", slot, &scTheme::TouchBuyRoom);
    slot.tCoin = price.amount;
    return group;
}

} // namespace

void RegisterRooms() {
    for (int theme = 0; theme < DEFINE::MAX_THEME; ++theme) {
        // The theme is captured by value because the builder runs after the loop has ended.
        RegisterTemplate(DEFINE::THEME_PATH[theme], [theme](Object& root) { LayOutRoom(root, theme); });
        RegisterTemplate(DEFINE::ANIMAL_PATH[theme],
                         [theme](Object& root) { root.Add<scPet>(root.Add<PreviewAnimal>(theme)); });
    }
}

scTheme& AddRoomSlot(Object& page, int number) {
    using enum DEFINE::THEME_EDIT;
    scTheme& slot = page.Child("Slot").Add<scTheme>();
    slot.gShadow = HiddenGroup(*slot.object, "Shadow", {.at = {0, -31}});
    // The shadow is a sibling of gBody, so it keeps this order when ZoomIn gives the body
    // liftedRoomOrder.
    slot.gShadow->order = exteriorOrder;
    kit::Icon(*slot.gShadow, "house/room_shadow", {.size = {124, 72}});
    slot.gBody = Group(*slot.object, "Body");
    slot.gBare = slot.gBody->Child("Bare").Add<EmptyRoomPicture>().object;

    Object& overlay = Overlay(*slot.object, pageScale);
    slot.gSelected = HiddenGroup(overlay, "Picked", {}, Reveal::pop);
    kit::Icon(*slot.gSelected, "house/hexagon");
    // Indexed by THEME_EDIT; kinds without a button stay null, and scTheme skips them.
    auto& buttons = slot.gThemeTyoe;
    buttons[THEME_BTN_BUY] = AddBuyButton(overlay, slot);
    buttons[THEME_BTN_EDIT] =
        AddRoomButton(overlay, slot, "TouchEditRoom", &scTheme::TouchEditRoom, "house/disc_sky", "icons/edit");
    buttons[THEME_BTN_SWITCH] =
        AddRoomButton(overlay, slot, "TouchSwitchRoom", &scTheme::TouchSwitchRoom, "house/disc_paper", "icons/swap");
    buttons[THEME_BTN_SELECT] =
        AddRoomButton(overlay, slot, "TouchViewMode", &scTheme::TouchViewMode, "house/disc_paper", "icons/photo");
    // Comes last, because it writes the slot's number into the names of the buttons made above.
    slot.TakePlace(number);
    return slot;
}

scRoomTitle& AddRoomTitle(Object& parent, const Place& place) {
    scRoomTitle& title = HiddenGroup(parent, "RoomTitle", place, Reveal::pop).Add<scRoomTitle>();
    Object& board = *kit::Icon(*title.object, "ui/panel_top_bar", fillParent).object;
    kit::MakeButton(board).Bind("TouchCollectionPopup", title, &scRoomTitle::TouchCollectionPopup);
    kit::Icon(board, "icons/collection", {.at = {58, 4}, .size = {68, 72}, .anchor = anchor::left});
    title.tTitle = kit::Label(board, "", {.at = {40, 26}, .size = {430, 44}}, kit::bodyText.Sized(36));

    title.gRight = board.Child("Progress", {.at = {40, -18}});
    title.tNo = kit::Label(*title.gRight, "", {.at = {-172, 0}, .size = {96, 30}}, kit::secondaryText);
    title.imgProgress = kit::ProgressBar(*title.gRight, {.size = {230, 24}});
    title.tPecent = kit::Label(*title.gRight, "", {.at = {172, 0}, .size = {96, 30}}, kit::secondaryText);

    // Lies at the same spot as Progress; scRoomTitle::SetTitle shows one of the two.
    title.gPerfect = board.HiddenChild("Perfect", {.at = {40, -18}});
    for (const float x : {-44.f, 0.f, 44.f}) kit::Icon(*title.gPerfect, "icons/star", {.at = {x, 0}, .size = {38, 38}});
    return title;
}

} // namespace Common::NewLobby
