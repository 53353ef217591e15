#pragma once

#include "framework/save/saved_field.h"

// What the rest of a save proves about a value that is missing, of another type or out of range. Each proof is
// mended through Store::NoteMended, so that the file is kept as it was found and its sound value is saved.
namespace QF::Manager::Proofs {

// Whether any value of the game's progress is there, beside the options and the tutorial.
bool HoldsProgress(const Findings& findings);

// Progress that no tutorial reaches: a second room, a complete room or an animal, a level of another game than the
// tutorial's, or the tutorial's game past its three levels. Only values found sound count.
bool ProvesTutorialOver(const Findings& findings);

// Takes the damaged values of rooms, furniture, animals and stars from those that are sound, where they prove them.
void ProveFromTheRest(Findings& findings);

// Keys are written together, as Saved::Writes says, and a key is missing from them only by damage. Such a key keeps
// the value that it has been given, and is mended.
void MendMissingFromGroups();

} // namespace QF::Manager::Proofs
