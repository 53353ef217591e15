#pragma once

#include "engine/ui/image.h"
#include "global/app_tables.h"
#include "housing/collection/collection_slot.h"
#include "housing/common/gallery_screen.h"

namespace Common::Collection {

// Shows how much of the furniture and of the animals' things the player owns, theme by theme.
class scCollectionMgr : public housing::GalleryScreen {
public:
    using Slots = QF::Global::DEFINE::ByTheme<engine::Ref<scCollectionSlot>>;
    template <typename T>
    using ByTab = QF::Global::Table<engine::Ref<T>, 2>; // Furniture, then animals.

    static inline engine::Ref<scCollectionMgr> Inst;

    ByTab<engine::Object> gList, gNoti;
    QF::Global::Table<engine::Ref<engine::Object>, 4> gBtns; // Each tab plain, then selected.
    Slots gFurnitureSlots, gAnimalSlots;
    engine::Ref<engine::Text> tCount, tPercent, tFurnitureCount, tAnimalCount;
    engine::Ref<engine::Image> imgProgress;

    void CalculateCollection();
    void SetFurnitureCnt();
    void SetAnimalCnt();
    void SetCount() {}
    void SetPercent() {}
    void SetProgress() {}

    void TouchTabBtn(int index);
    void TouchSlot(int index);
    void TouchAnimal(int) {}

    void Awake() override { Inst = this; }
    void OnEnable() override { Init(); }

private:
    void Init();
    void SetInit();
    void OnLeave() override { SetInit(); }
    void SetTotals();
    void OpenFurniture(int theme);
    void OpenAnimal(int theme);

    int iShowSlotType = scCollectionSlot::furniture;
    bool bInitFurniture = false, bInitAnimal = false; // That tab has been filled during this visit.
};

void LayOutCollection(engine::Object& screen);

} // namespace Common::Collection
