/*
 * Plays the whole game through its screens while keeping a second set of books. After the tutorial
 * and one cash purchase, each round furnishes with the coins at hand, plays one sitting of levels
 * in the first game that allows it, compares the books with the game's globals, and restarts the
 * app to see that the progress comes back. Rounds end when no game can be sat down to. A
 * DriveError stops the play but not the summary, and the result also depends on logged errors and
 * faulty texts.
 */
#include "drive/playthrough.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>
#include <ostream>
#include <set>

#include "drive/mansion.h"
#include "drive/outside_services.h"
#include "drive/progress.h"
#include "drive/replay.h"
#include "engine/core/log.h"
#include "housing/rules/house_plan.h"
#include "popups/games/game_table.h"

namespace drive {
namespace {

using DEFINE::GAMETYPE;
using DEFINE::POPUP;
using housing::Owns;

constexpr int levelsPerSitting = 23;
constexpr int reward = DEFINE::REWARD_COINS_ON_CLEAR, tripledReward = DEFINE::REWARD_COINS_ON_REWARDED;
constexpr int largestPack = 5;
constexpr int starsForRoom = 2, starsForPair = 2, starsForSpecial = 1, starsForCompleting = 5;
constexpr int framesBetweenReadings = 10; // A sixth of a second: no text shows for less.

// The starting 0 makes the sum an int whatever the container holds, so ownership flags add up to a
// count.
int Sum(const auto& numbers) {
    return std::accumulate(numbers.begin(), numbers.end(), 0);
}

// In coins: every room, and variants A and B of every piece.
int HousePrice() {
    int price = Sum(DEFINE::ROOM_PRICE);
    // One payment from theme[0] buys A and B together. Variant C is left out because FurnishRoomOf
    // books it in cash or as an ad.
    for (const auto& theme : DEFINE::FURNITURES_PRICE) price += Sum(theme[0]);
    return price;
}

// The tutorial's first two levels pay for the two pieces that it buys in the first room.
int TutorialPieces() {
    const int firstRoom = static_cast<int>(DEFINE::THEME_TYPE::BEDROOM);
    return housing::PairPrice(firstRoom, 1) + housing::PairPrice(firstRoom, 2);
}

int PiecesOwned() {
    int pieces = 0;
    for (const auto& theme : GLOBAL::bOpenedFurniture) {
        for (const int variant : {housing::variantA, housing::variantB, housing::variantC})
            pieces += Sum(theme[variant]);
    }
    return pieces;
}

// The books change beside the input that changes the game's own totals, so the two agree only
// between such steps. Any new purchase or reward that Play makes needs its entry here, or
// CheckBooks throws.
class Player {
public:
    Player(const app::Options& options, int levelsPerGame) : driver(options), levelsPerGame(levelsPerGame) {
        // Set in the constructor's body, when the members that the callback uses exist. It holds
        // `this`, so a Player must stay where it was made.
        driver.afterFrame = [this] {
            if (++frames % framesBetweenReadings == 0) ReadTexts();
        };
    }

    // The texts seen cut off or with characters that no font has, in every screen and popup on the way.
    const std::set<std::string>& FaultyTexts() const { return faultyTexts; }

    void Play() {
        driver.Step();
        if (!GLOBAL::bNewTuto) throw DriveError("the folder already holds a game");
        FinishTutorial(driver);
        // The count of stars starts from what the tutorial left, so only later gains are checked.
        stars = GLOBAL::iNewStar;
        BuyCash();
        // Furnishing comes first because its stars can unlock the next game. The round in which no
        // game is played still furnishes, checks and restarts, which covers the last sitting's
        // coins.
        for (bool played = true; played;) {
            Furnish();
            played = false;
            for (int order = 0; order < std::ssize(DEFINE::GameTypeOrder) && !played; ++order) played = Sit(order);
            CheckBooks();
            RestartAndCompare();
            fmt::print(stderr, "{} levels, {} rooms, {} pieces\n", Sum(GLOBAL::iGameLevel), GLOBAL::iOpenRoomCnt,
                       PiecesOwned());
        }
    }

private:
    void ReadTexts() {
        for (const SeenText& seen : driver.Texts()) {
            // The insertion succeeds only for a new text, so a faulty one is printed once however
            // often it is read.
            if ((seen.clipped || seen.missingGlyphs > 0 || seen.splitWords > 0) && faultyTexts.insert(seen.text).second)
                fmt::print(stderr, "Cut off, split inside a word or without glyphs: \"{}\"\n", seen.text);
        }
    }

    void BuyCash() {
        driver.PressWhenReady("TouchCashShop");
        driver.Wait(0.5f);
        CloseAdIfAny(driver);
        driver.PressWhenReady(fmt::format("TouchBuyCredit:{}", largestPack));
        ConfirmPurchase(driver);
        cash += DEFINE::SHOP_CASH[largestPack];
        driver.PressWhenReady("TouchGotoLobby");
        SettleLobby(driver);
    }

    // A run of levels in the game at that place of the list; false when it is locked or finished.
    bool Sit(int order) {
        const GAMETYPE game = DEFINE::GameTypeOrder[order];
        const int first = GLOBAL::iGameLevel[game] + 1;
        // With 23 levels cleared, first is 24 and last at most 46; a levelsPerGame of 30 cuts that
        // to 30, and one of 20 leaves nothing to play.
        const int last = std::min({first + levelsPerSitting - 1, DEFINE::MAX_LEVEL[game], levelsPerGame});
        if (first > last || GLOBAL::iNewStar < DEFINE::GAME_UNLOCK_LEVEL[game]) return false;

        const std::string_view code = Common::Popup::RowOf(game).code;
        const Solutions solutions = LoadSolutions(code);
        LevelSeed seeded(solutions.at(first).seed);
        driver.PressWhenReady("TouchGame");
        driver.AwaitPopup(POPUP::POPUP_GAME_NEW);
        driver.Press(fmt::format("TouchGoLevel:{}", order));
        for (int level = first; level <= last; ++level) {
            AwaitLevelStart(driver);
            WinLevel(driver, code, solutions.at(level).input);
            // Has to come before Collect, whose button leads on to the next level, and that level
            // takes the seed as it begins.
            if (level < last) seeded.seed = solutions.at(level + 1).seed;
            Collect(level < last);
        }
        SettleLobby(driver);
        return true;
    }

    // Triples rewards until plain ones will pay for the rest of the house.
    void Collect(bool playOn) {
        const int levelsLeft = Sum(DEFINE::MAX_LEVEL) - ++levelsCleared;
        // The + 1 is the level just won, whose reward is not yet in `earned`. With 10 levels left,
        // it triples while `earned` and 11 plain rewards fall short of the house. The last level
        // of a sitting is never tripled, as it goes home.
        const bool triples = playOn && earned + reward * (levelsLeft + 1) < housePrice;
        driver.PressWhenReady(triples ? "TouchRewarded" : playOn ? "TouchNext" : "TouchHome");
        if (triples) WatchAd(driver);
        earned += triples ? tripledReward : reward;
    }

    // Room by room in the order of the slots, for as long as the coins last.
    void Furnish() {
        // nextSlot outlives the call and moves on only past a complete room, so the next call
        // enters an unfinished room again instead of buying it twice.
        for (; nextSlot < DEFINE::MAX_THEME; ++nextSlot) {
            if (GLOBAL::iRoomNums[nextSlot] >= 0) {
                EnterRoom(driver, nextSlot);
            } else if (Spend(DEFINE::ROOM_PRICE[GLOBAL::iOpenRoomCnt], starsForRoom)) {
                BuyRoom(driver, nextSlot);
            } else {
                return;
            }
            // The theme is read only now, since a bought room's slot was negative before.
            const bool complete = FurnishRoomOf(GLOBAL::iRoomNums[nextSlot]);
            LeaveRoom(driver);
            if (!complete) return;
        }
    }

    // Answers false when the coins run out. Pieces already owned are passed over, so a later call
    // takes up where this one stopped.
    bool FurnishRoomOf(int theme) {
        for (int piece = 0; piece < DEFINE::FURNITURE_SLOTS; ++piece) {
            if (!Owns(theme, piece, housing::variantA)) {
                if (!Spend(DEFINE::FURNITURES_PRICE[theme][0][piece], starsForPair)) return false;
                BuyPiece(driver, piece);
            }
            if (Owns(theme, piece, housing::variantC)) continue;
            // Pieces of type AD cost no cash in the books; the others take their price from
            // theme[2].
            if (DEFINE::FURNITURE_TYPE[theme][piece] != DEFINE::SELECT_SLOTTYPE::AD) {
                cash -= DEFINE::FURNITURES_PRICE[theme][2][piece];
            }
            stars += starsForSpecial;
            TakeVariantC(driver, piece);
        }
        stars += starsForCompleting;
        return true;
    }

    bool Spend(int price, int starsGained) {
        // A refusal changes nothing. With 500 earned and 300 spent, a price of 200 still passes
        // and leaves 0.
        if (earned - spent < price) return false;
        spent += price;
        stars += starsGained;
        return true;
    }

    void CheckBooks() const {
        const auto check = [](const char* what, std::int64_t has, std::int64_t shouldHave) {
            if (has != shouldHave) throw DriveError(fmt::format("{}: the game has {}, not {}", what, has, shouldHave));
        };
        check("coins", GLOBAL::lCoin, earned - spent);
        check("cash", GLOBAL::lCash, cash);
        check("stars", GLOBAL::iNewStar, stars);
        check("levels", Sum(GLOBAL::iGameLevel), levelsCleared);
        // Compares two of the game's own records, its running count and its ownership flags,
        // rather than the player's books.
        check("pieces", GLOBAL::iHaveFurnitureCnt, PiecesOwned());
    }

    void RestartAndCompare() {
        const std::string before = ProgressSnapshot();
        driver.Restart();
        SettleLobby(driver);
        if (const std::string after = ProgressSnapshot(); after != before) {
            throw DriveError(fmt::format("a restart changed the progress from\n{}\nto\n{}", before, after));
        }
    }

    Driver driver;
    int levelsPerGame;
    const int housePrice = HousePrice();
    int levelsCleared = DEFINE::TUTORIAL_LEVELS;
    // The tutorial's pieces stand in both `earned` and `spent`, so the balance starts at one plain
    // reward.
    int earned = TutorialPieces() + reward;
    int spent = TutorialPieces();
    int cash = 0;
    int stars = 0;
    int nextSlot = 0;
    int frames = 0;
    std::set<std::string> faultyTexts;
};

} // namespace

bool Playthrough(app::Options options, int levelsPerGame, std::ostream& summary) {
    options.debug = options.pastTutorial = false;
    engine::SetPrintedLogLevel(engine::LogLevel::Error);
    Player player(options, levelsPerGame);
    bool well = true;
    try {
        player.Play();
    } catch (const DriveError& error) {
        fmt::print(stderr, "{} (game {}, level {})\n", error.what(), NameOf(GLOBAL::gameType), GLOBAL::iSelectLevel);
        well = false;
    }
    const int levels = Sum(GLOBAL::iGameLevel), errors = engine::LoggedErrorCount();
    summary << nlohmann::ordered_json{{"levels", levels},
                                      {"rooms", GLOBAL::iOpenRoomCnt},
                                      {"pieces", PiecesOwned()},
                                      {"errors", errors},
                                      {"faultyTexts", player.FaultyTexts().size()}}
            << std::endl;
    // A sample stops short of the longest game's last level, so it is not held to a full house of
    // three variants of every piece.
    const bool isSample = levelsPerGame < std::ranges::max(DEFINE::MAX_LEVEL);
    const bool finished =
        levels == Sum(DEFINE::MAX_LEVEL) && PiecesOwned() == DEFINE::MAX_THEME * 3 * DEFINE::FURNITURE_SLOTS;
    return well && errors == 0 && player.FaultyTexts().empty() && (isSample || finished);
}

} // namespace drive
