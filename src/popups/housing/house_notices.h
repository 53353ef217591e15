#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "global/app_tables.h"
#include "housing/collection/collection_slot.h"
#include "popups/shell/closable_popup.h"

namespace Common::Popup {

// Hands over the animal of the selected room as it opens, and leads on to its wardrobe.
class PopupGetAnimal : public ClosablePopup {
public:
    engine::Ref<housing::Thumbnail> img;
    engine::Ref<engine::Text> tName;

    void OnShowPopup(const std::any& data) override;
    void TouchConfirm();
};

// On a locked page: the seven animals of the page before it, whose rooms open this one.
class PopupRoomNoti : public ClosablePopup {
public:
    QF::Global::Table<engine::Ref<Collection::scCollectionSlot>, QF::Global::DEFINE::ROOMS_PER_PAGE> gAnimalSlots;

    void OnShowPopup(const std::any& data) override;
    void TouchThemeInfo(int slot);
};

// The next page of rooms has opened.
class PopupHouseOpen : public ClosablePopup {
public:
    void TouchClose();
};

// The photo just taken.
class PopupPhoto : public ClosablePopup {
public:
    engine::Ref<engine::PictureImage> img;

    void OnShowPopup(const std::any& data) override;
    void TouchSave();
    void TouchShare(int target);
};

// What showed the achievements before they had a screen; no popup id refers to it.
class PopupAchievement : public BasePopup {};
class PopupAchievementSlot : public engine::Component {};

void LayOutNewAnimal(engine::Object& root);
void LayOutRoomNotice(engine::Object& root);
void LayOutHouseOpen(engine::Object& root);
void LayOutPhoto(engine::Object& root);

} // namespace Common::Popup
