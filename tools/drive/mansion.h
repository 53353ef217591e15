#pragma once

#include "drive/driver.h"

// Living in the mansion, by touch alone. Whatever these buy, the player must be able to afford.
namespace drive {

// Waits for the lobby to take touches, answering what comes up by itself: an interstitial, the terms, the daily
// bonus, the rating request, a new animal with its wardrobe, and the news of a new house.
void SettleLobby(Driver& driver);

// Does what the tutorial's current step asks, including the level that it may lead to.
void PlayTutorialStep(Driver& driver);
// From any step to the overview, with three Rondabel levels cleared.
void FinishTutorial(Driver& driver);

// In the overview. Pages run from 0 to 3, and the routines that take a slot turn to its page first.
void SwipePage(Driver& driver, int step);
void TurnToPage(Driver& driver, int page);
void EnterRoom(Driver& driver, int slot);
// Ends inside the new room, and answers its theme.
int BuyRoom(Driver& driver, int slot);

// Inside a room.
void LeaveRoom(Driver& driver);
// Pays for a piece's variants A and B, which leaves the chooser open.
void PayForPiece(Driver& driver, int piece);
// Pays, keeps variant A and settles.
void BuyPiece(Driver& driver, int piece);
// Buys every piece that is still missing.
void FurnishRoom(Driver& driver);
// Taps a piece that is owned.
void OpenChooser(Driver& driver, int piece);
void TapAnimal(Driver& driver);
// Gets variant C however it is offered: for an advertisement, for cash, or for cash in the catalogue.
void TakeVariantC(Driver& driver, int piece);

// Drags the list in the middle of the screen until that button can be pressed.
void ScrollTo(Driver& driver, std::string_view button);

} // namespace drive
