#include "drive/kills.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <thread>

#include "app/app.h"
#include "drive/progress.h"
#include "drive/random_player.h"
#include "drive/workers.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/store.h"
#include "framework/save/save_keys.h"

namespace drive {
namespace {

using namespace std::chrono_literals;

constexpr int stepsBetweenWaysOut = 250;
constexpr auto longestWait = 20s; // For a child's first report, or its next one.

// The progress that the next start on this save will show, a reward still owed being paid then; as a short mark.
std::string ProgressMark() {
    const int owed = engine::Saves().Load<int>(QF::Manager::Saved::coinsOwed);
    GLOBAL::lCoin += owed;
    const std::string progress = ProgressSnapshot();
    GLOBAL::lCoin -= owed;
    return fmt::format("{:016x}", std::hash<std::string>()(progress));
}

void WriteLine(int pipe, const std::string& line) {
    WriteAll(pipe, line + '\n');
}

// In a child: plays at random for ever, and after each frame reports the mark of its progress. The report follows the
// frame's commit, so a save stopped between two reports holds the first or the second.
[[noreturn]] void PlayUntilKilled(app::Options options, std::uint64_t seed, int pipe) noexcept {
    try {
        RandomPlayer player(options, seed);
        const auto watch = [&] {
            engine::World& world = player.GetDriver().App().world;
            world.frameEnded.Connect(world.Root(), [&] {
                if (!GLOBAL::bLoadEnd) return;
                WriteLine(pipe, ProgressMark());
            });
        };
        watch();
        player.restarted = watch;
        player.GetDriver().Step();
        player.Begin();
        for (long step = 1;; ++step) {
            player.Act();
            if (step % stepsBetweenWaysOut == 0) player.FindWayOut();
        }
    } catch (const std::exception& fault) {
        fmt::print(stderr, "play before a kill, seed {}: {}\n", seed, fault.what());
    }
    _exit(2);
}

// In a child: starts on the save and reports the mark of what it finds.
[[noreturn]] void ReadBack(app::Options options, int pipe) noexcept {
    try {
        Driver driver(options);
        driver.Await("the save to be read", [] { return GLOBAL::bLoadEnd; });
        WriteLine(pipe, ProgressMark());
    } catch (const std::exception& fault) {
        fmt::print(stderr, "reading a killed save: {}\n", fault.what());
    }
    _exit(0);
}

// The lines that a child writes, read as they come.
class Reports {
public:
    explicit Reports(int pipe) : pipe(pipe) { fcntl(pipe, F_SETFL, O_NONBLOCK); }
    ~Reports() { close(pipe); }

    // Takes all that has come; false once the child has closed its end.
    bool Take() {
        char buffer[4096];
        while (true) {
            const ssize_t got = read(pipe, buffer, sizeof buffer);
            if (got == 0) return false;
            if (got < 0) return errno == EAGAIN || errno == EINTR;
            pending.append(buffer, got);
            for (std::size_t end; (end = pending.find('\n')) != pending.npos; pending.erase(0, end + 1)) {
                last = pending.substr(0, end);
                ++count;
            }
        }
    }

    // Keeps reading, so that the child never waits on a full pipe.
    void ReadFor(std::chrono::milliseconds time) {
        for (const auto end = std::chrono::steady_clock::now() + time;
             std::chrono::steady_clock::now() < end && Take();)
            std::this_thread::sleep_for(100us);
    }

    // Until one more line has come, the child has ended, or the time is up.
    bool AwaitAnother() {
        const int before = count;
        for (const auto start = std::chrono::steady_clock::now();
             std::chrono::steady_clock::now() - start < longestWait;) {
            const bool open = Take();
            if (count > before) return true;
            if (!open) return false;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    std::string last;
    int count = 0;

private:
    int pipe;
    std::string pending;
};

void Reap(pid_t child) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

struct ChainResult {
    int kills = 0, checked = 0;
    std::vector<std::string> faults;
};

// One save, played and killed again and again. Each kill is a stop at a random moment: what the save folder holds
// then is copied, which is all that a kill would leave, and read back by a new start. Then the player goes on until
// its next report and is killed for good, and the next one starts on that save.
ChainResult Chain(app::Options options, const KillRun& run, int chain, int kills) {
    std::mt19937_64 random(run.seed * 7919 + chain);
    const std::filesystem::path folder = options.host.dataFolder / fmt::format("chain{}", chain);
    const std::filesystem::path frozen = options.host.dataFolder / fmt::format("frozen{}", chain);
    std::filesystem::create_directories(folder);
    ChainResult result;
    for (int kill = 0; kill < kills; ++kill) {
        app::Options playing = options;
        playing.host.dataFolder = folder;
        const std::uint64_t seed = random();
        int readEnd = -1;
        const pid_t player = Spawn([&](int pipe) { PlayUntilKilled(playing, seed, pipe); }, readEnd);
        Reports reports(readEnd);
        if (!reports.AwaitAnother()) {
            Reap(player);
            result.faults.push_back(fmt::format("kill {}: the game never reported its progress", kill));
            continue;
        }
        reports.ReadFor(std::chrono::milliseconds(std::uniform_int_distribution(0, run.longestPlayMs)(random)));
        ::kill(player, SIGSTOP);
        waitpid(player, nullptr, WUNTRACED);
        const bool alive = reports.Take();
        const std::string before = reports.last;
        std::filesystem::remove_all(frozen);
        std::filesystem::copy(folder, frozen, std::filesystem::copy_options::recursive);
        ::kill(player, SIGCONT);
        if (alive) reports.AwaitAnother();
        const std::string after = reports.last;
        Reap(player);
        ++result.kills;
        if (!alive) {
            result.faults.push_back(fmt::format("kill {}: the game ended by itself, seed {}", kill, seed));
            continue;
        }

        app::Options reading = options;
        reading.host.dataFolder = frozen;
        const pid_t reader = Spawn([&](int pipe) { ReadBack(reading, pipe); }, readEnd);
        Reports found(readEnd);
        found.AwaitAnother();
        Reap(reader);
        ++result.checked;
        if (found.last != before && found.last != after) {
            result.faults.push_back(fmt::format("kill {}: the save came back as {}, not {} or {}, seed {}", kill,
                                                found.last.empty() ? "nothing" : found.last, before, after, seed));
        }
    }
    return result;
}

} // namespace

bool Kills(app::Options options, const KillRun& run, std::ostream& summary) {
    options.debug = false;
    options.pastTutorial = true;
    engine::SetPrintedLogLevel(engine::LogLevel::Error);
    const bool temporary = options.host.dataFolder.empty();
    if (temporary) options.host.dataFolder = NewTemporaryFolder("burrowick-kills");
    const int chains = std::min(run.chains, run.kills);
    const auto answers = InWorkers(chains, [&](int chain) {
        const int kills = run.kills / chains + (chain < run.kills % chains);
        const ChainResult result = Chain(options, run, chain, kills);
        for (const std::string& fault : result.faults) fmt::print(stderr, "chain {}, {}\n", chain, fault);
        return nlohmann::json{{"kills", result.kills}, {"checked", result.checked}, {"faults", result.faults.size()}}
            .dump();
    });
    if (temporary) std::filesystem::remove_all(options.host.dataFolder);
    int kills = 0, checked = 0, faults = 0;
    for (const std::string& answer : answers) {
        if (answer.empty()) {
            ++faults;
            continue;
        }
        const auto counts = nlohmann::json::parse(answer);
        kills += counts["kills"].get<int>();
        checked += counts["checked"].get<int>();
        faults += counts["faults"].get<int>();
    }
    summary << nlohmann::ordered_json{{"kills", kills}, {"checked", checked}, {"faults", faults}} << std::endl;
    return faults == 0 && checked == run.kills;
}

} // namespace drive
