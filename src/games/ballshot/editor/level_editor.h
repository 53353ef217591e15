#pragma once

#include <string>

#include "games/ballshot/editor/editor_pieces.h"

// Loads, saves and test-plays the Glimmerax level whose pieces the GmLevelEditorComponent beside it holds.
// The numbers of pieces are the lengths of that component's lists.
class GmLevelEditor : public engine::Component {
public:
    static inline engine::Ref<GmLevelEditor> Inst;

    int iLevel = 1;
    int iMoveCount = 1;
    GmLevel profile;
    engine::Ref<GmLevelEditorComponent> levelEditorComponent;
    // How the last operation went.
    std::string message;

    // A level without a file starts from a new record.
    void LoadLevel();
    void SaveLevel();
    // Plays the layout as it stands, with no result; StopPlaying puts it back.
    void PlayLevel();
    void StopPlaying();
    void ClearLevel();
    bool IsPlaying() const { return tested.has_value(); }

    void Awake() override;
    void Start() override;

private:
    // The layout as a record; nothing, and a message, when no record can hold it or it cannot be played.
    std::optional<GmLevel> CheckedLayout();
    void Refuse(const std::string& reason);

    std::optional<GmLevel> tested;
};
