#include "drive/players/pillar_touches.h"
#include "drive/players/players.h"
#include "games/pillar/level_field.h"

namespace drive {

void PlayFlumpet(Driver& driver, const std::string& solution) {
    using pillar::LevelField;
    // A start slide that was tapped away releases the plank no sooner for it.
    driver.Await("the plank's release", [] { return LevelField::current->paddle->IsReleased(); });
    pillar::OneFinger([&driver] {
        driver.Step();
        return LevelField::IsPlaying();
    }).Play(pillar::ParseTouches(solution, "the solution"));
}

} // namespace drive
