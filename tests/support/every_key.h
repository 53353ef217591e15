#pragma once

#include <fmt/core.h>

#include "engine/storage/store.h"

// One value under many keys, "key0" on, enough to span several pages of the file: a save read back whole or in part
// shows which.
inline void SaveEveryKey(int value, int keys) {
    for (int key = 0; key < keys; ++key) engine::Saves().Save(fmt::format("key{}", key), value);
}

// The value that all the keys share; -1 when they differ, 0 when there are none.
inline int LoadEveryKey(int keys) {
    for (int key = 1; key < keys; ++key)
        if (engine::Saves().Load<int>(fmt::format("key{}", key)) != engine::Saves().Load<int>("key0")) return -1;
    return engine::Saves().Load<int>("key0");
}
