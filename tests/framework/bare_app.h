#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/storage/database.h"
#include "engine/storage/save_file.h"
#include "framework/framework.h"
#include "support/temp_folder.h"

// A world with only the save system and the sound manager, on a real save file.
class BareApp : public testing::Test {
protected:
    BareApp() { Restart(); }

    // Starts again on the save as it stands; with keys, on the save without them, as a damaged one may be.
    void Restart(const std::vector<std::string>& missing = {}) {
        world.reset();
        if (save) {
            EXPECT_TRUE(save->Commit());
        }
        save.reset();
        if (missing.size() > 0) {
            engine::Database file(folder.path / engine::SaveFile::fileName, engine::Database::Access::ReadWrite);
            file.Begin();
            for (const std::string& key : missing) file.Write(0, key, nullptr);
            file.Commit();
        }
        engine::ClearLog();
        save.emplace(folder.path);
        world.emplace();
        Spawn<SoundMgr>(audio);
        Spawn<DataMgr>().LoadData();
    }

    void FinishTutorial() {
        GLOBAL::bNewTuto = false;
        DataMgr::Inst->SaveNewLobby();
    }

    template <typename T, typename... Args>
    T& Spawn(Args&&... args) {
        return engine::CreateObject("Subject").Add<T>(std::forward<Args>(args)...);
    }

    void Run(float seconds) {
        for (float time = 0; time < seconds; time += engine::Time::frameSeconds) world->Step();
    }

    TempFolder folder;
    engine::Audio audio{engine::Audio::Output::Silent};
    std::optional<engine::SaveFile> save;
    std::optional<engine::World> world;
};
