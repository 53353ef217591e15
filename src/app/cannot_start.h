#pragma once

#include "app/options.h"
#include "engine/scene/world.h"
#include "platform/host.h"

namespace engine {
class Button;
class FolderInUse;
class SaveUnreachable;
} // namespace engine

namespace Common::Popup {
struct MessageDef;
}

namespace app {

// Says, over the title picture, why the game cannot start. The world asks to quit once the player has read it, or
// after a while.
class CannotStart {
public:
    // Another copy of the game has the save.
    CannotStart(const Options& options, const engine::FolderInUse& error);
    CannotStart(const Options& options, const engine::SaveUnreachable& refusal);

    const platform::Host host; // Its language is the one the words are in.
    engine::World world;

private:
    struct Reason;
    static Reason ReasonFor(const engine::SaveUnreachable& refusal);
    CannotStart(const Options& options, const Reason& reason);
};

// The notice over the title picture, on `screen`; its OK is to be bound.
engine::Button& LayOutCannotStart(engine::Object& screen, const Common::Popup::MessageDef& def, std::string words);

} // namespace app
