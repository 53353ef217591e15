#pragma once

// What each purchase does to the shared state and the achievements. The caller has checked the balance; it shows
// the result and saves. Those that answer false have changed nothing, because the thing was already owned.
namespace housing {

// The room of the theme that the slot has drawn.
void RecordRoom(int slot);

// Variants A and B, with A shown. Early in the tutorial C comes with them.
bool RecordPair(int theme, int piece);

// Variant C, shown. The price is 0 after an advertisement.
bool RecordSpecial(int theme, int piece, int cashPrice);

// Only for a completed room.
bool RecordAnimal(int theme);

// Marks every game whose stars have been reached since the last call, and tells whether there was one.
bool RecordOpenedGames();

} // namespace housing
