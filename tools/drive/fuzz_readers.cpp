#include "drive/fuzz_readers.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "drive/answer_server.h"
#include "drive/fuzz_saves.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/save_file.h"
#include "engine/storage/store.h"
#include "framework/sound/sound_manager.h"
#include "framework/time/sntp.h"
#include "framework/time/time_manager.h"
#include "games/ballshot/level_record.h"
#include "games/chase/rules/board_plan.h"
#include "games/chase/rules/level_record.h"
#include "games/match3/rules/level_file.h"
#include "games/pillar/level.h"
#include "games/pillar/saved_data.h"
#include "games/pinsweep/level_record.h"
#include "games/untangle/encryption.h"
#include "games/untangle/level_file.h"
#include "global/global.h"
#include "housing/art/design/room_views.h"
#include "housing/art/room_catalogue.h"
#include "platform/host.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "services/app_events/config.h"
#include "services/app_events/event.h"
#include "services/consent/common_config.h"
#include "services/consent/location_check.h"

namespace drive {
namespace {

using namespace std::chrono_literals;
using QF::Global::DEFINE::SCENE;

constexpr float roomPixelsPerUnit = 6; // Small pictures: the reading and the building are under test, not the look.
constexpr float housePixelsPerUnit = 2;
constexpr int touchesPerLevel = 6;

std::string MutateAny(Mutator& mutator, const Sample& sample, std::span<const std::string> others) {
    return mutator.Mutate(sample.bytes, others);
}

// Every file below an asset folder, each numbered by the level that `levelOf` finds in its path.
template <typename LevelOf>
std::vector<Sample> AssetSamples(std::string_view folder, LevelOf levelOf) {
    std::vector<Sample> samples;
    for (const std::string& path : engine::ListAssets(folder)) {
        samples.push_back({path, levelOf(path), engine::ReadAsset(path)});
    }
    return samples;
}

int NumberIn(std::string_view path) {
    const std::size_t end = path.find_last_of("0123456789") + 1;
    const std::size_t start = path.substr(0, end).find_last_not_of("0123456789") + 1;
    return std::stoi(std::string(path.substr(start, end - start)));
}

// The level reader sees the damaged file where the shipped one was.
template <auto load>
bool ReadLevelFile(FuzzPlace& place, const Sample& sample, const std::string& bytes) {
    const std::filesystem::path file = place.Overlay(sample.path);
    if (!engine::ReplaceFile(file, bytes)) throw DriveError("the damaged level could not be written");
    const RemovedAtEnd removal{file};
    load(sample.level);
    return true;
}

// A new app starts the level in its place, which the game must then show, and plays a few random touches on it.
void PlayLevelFile(const app::Options& options, const Sample& sample, const std::string& bytes, std::string_view code,
                   SCENE screen) {
    FuzzPlace place(options);
    if (!engine::ReplaceFile(place.Overlay(sample.path), bytes)) throw DriveError("the damaged level was not written");
    Driver& driver = place.App();
    driver.Console(fmt::format("game {} {}", code, sample.level));
    driver.Wait(3);
    if (GLOBAL::CurrentSceneIdx != screen) throw DriveError("the level was read, but the game did not show it");
    TouchAtRandom(driver, bytes, touchesPerLevel);
}

template <const char* code, SCENE screen>
void PlayLevel(const app::Options& options, const Sample& sample, const std::string& bytes) {
    PlayLevelFile(options, sample, bytes, code, screen);
}

constexpr char rb[] = "rb", gm[] = "gm", px[] = "px", qz[] = "qz", fmp[] = "fmp", kw[] = "kw";

// Knotwhirl's files are ciphered, so most damage goes to the text within, as a careless editor would do it.
std::string MutateKnotwhirl(Mutator& mutator, const Sample& sample, std::span<const std::string> others) {
    if (mutator.OneIn(3)) return mutator.Mutate(sample.bytes, others);
    const Knotwhirl::Utils::EncryptionUtil cipher;
    std::vector<std::string> texts;
    for (const std::string& other : others) texts.push_back(cipher.Decrypt(other));
    return cipher.Encrypt(mutator.MutateText(cipher.Decrypt(sample.bytes), texts));
}

void LoadPellimor(int level) {
    const std::string path = Game::Chaser::LevelPath(level);
    Game::Chaser::PlanBoard(Game::Chaser::ReadLevel(level), path);
}

void LoadFlumpet(int level) {
    pillar::LoadLevel(level - 1);
}

// A room file or a file of shared parts, read as the mansion reads it and drawn small, furnished and empty, with its
// animal. The house's own parts are drawn as the lobby draws them.
bool ReadModel(FuzzPlace& place, const Sample& sample, const std::string& bytes) {
    const std::filesystem::path file = place.Overlay(sample.path);
    if (!engine::ReplaceFile(file, bytes)) throw DriveError("the damaged model could not be written");
    const RemovedAtEnd removal{file};
    if (sample.path == "models/house.txt") {
        for (const char* part : {"empty_room", "page0", "page1", "page2", "page3"}) {
            engine::BuildMesh(housing::HousePart(part), housePixelsPerUnit);
        }
        return true;
    }
    const auto kit = housing::LoadModelKit();
    const std::string room = sample.path.starts_with("rooms/") ? sample.path : housing::RoomFileOf(sample.level);
    const housing::RoomDesign design = housing::LoadRoomDesign(room, kit);
    for (const int variant : {0, 3}) {
        housing::RenderRoomOnSky(design, housing::AllOf(variant), engine::TimeOfDay::Day, roomPixelsPerUnit);
    }
    engine::BuildMesh(design.animal.figure, roomPixelsPerUnit);
    return true;
}

// A file of parts goes with a room that uses it; those that every room uses, with each room in turn.
std::vector<Sample> ModelSamples(const app::Options&) {
    std::vector<Sample> rooms = AssetSamples("rooms", [](std::string_view path) { return NumberIn(path); });
    std::vector<Sample> samples = rooms;
    int theme = 0;
    for (Sample& sample : AssetSamples("models", [](std::string_view) { return 0; })) {
        const std::string use = "\nuse " + std::filesystem::path(sample.path).stem().string() + "\n";
        const auto user =
            std::ranges::find_if(rooms, [&](const Sample& room) { return room.bytes.find(use) != std::string::npos; });
        sample.level = user != rooms.end() ? user->level : theme++ % QF::Global::DEFINE::MAX_THEME;
        samples.push_back(std::move(sample));
    }
    return samples;
}

std::vector<Sample> SettingsSamples(const app::Options&) {
    return {{"settings.json", 0, engine::ReadAsset("settings.json")},
            {"settings.json", 0, R"({"time.server": "127.0.0.1:1123", "geo.url": "http://127.0.0.1:8080"})"}};
}

bool ReadSettings(FuzzPlace&, const Sample& sample, const std::string& bytes) {
    platform::Settings().Merge(bytes, sample.path);
    return true;
}

// Flumpet's record and its sound settings, each written where the game keeps it and read back by the game.
std::vector<Sample> FlumpetRecordSamples(const app::Options&) {
    return {{Data::SavedData::KEY_SAVE, 0,
             R"({"clientID": 638735136000000000, "bestScore": 120, "seenTutorial": true, "executionCount": 4,)"
             R"( "playStartCount": 9, "playFinishCount": 8})"},
            {QF::Manager::SoundSettings::SAVE_FILE_KEY, 0,
             R"({"bgmActive": true, "bgmVolume": 0.8, "sfxActive": false, "sfxVolume": 1})"}};
}

bool ReadFlumpetRecord(FuzzPlace& place, const Sample& sample, const std::string& bytes) {
    Driver& driver = place.App();
    if (!engine::ReplaceFile(platform::Host::Current().folders.data / sample.path, bytes)) {
        throw DriveError("the damaged record could not be written");
    }
    if (sample.path == Data::SavedData::KEY_SAVE) {
        Data::SavedData record;
        record.load();
        record.onAppLaunch();
    } else {
        Data::GameDataStatus::Instance().readFromSavedData();
    }
    driver.Step();
    return true;
}

// The transmit time of the question that the samples answer. Where an answer still carries it back, the server puts
// in its place the time of the question that really came, so only damage there makes a stray answer.
constexpr std::string_view askedAt("\xEC\x12\x34\x56\x9A\xBC\xDE\xF0", 8);
constexpr std::size_t originateAt = 24, transmitAt = 40;

// An answer as a time server sends it: a server of stratum 2 with that leap indicator, at that many seconds since
// 1900, to the question asked at that time.
std::string SntpAnswer(std::uint32_t seconds, int leap = 0, int stratum = 2, std::string_view question = askedAt) {
    std::string answer(48, '\0');
    answer[0] = static_cast<char>(leap << 6 | 0x1C);
    answer[1] = static_cast<char>(stratum);
    answer.replace(originateAt, question.size(), question);
    for (int i = 0; i < 4; ++i) answer[transmitAt + i] = static_cast<char>(seconds >> (24 - 8 * i));
    answer[transmitAt + 4] = '\x80';
    return answer;
}

// The answer as the server sends it to the question that came.
DatagramAnswerer::AnswerTo Answering(std::string answer) {
    return [answer](std::string_view question) {
        std::string sent = answer;
        if (sent.size() >= originateAt + askedAt.size() && question.size() >= transmitAt + askedAt.size() &&
            sent.compare(originateAt, askedAt.size(), askedAt) == 0) {
            sent.replace(originateAt, askedAt.size(), question.substr(transmitAt, askedAt.size()));
        }
        return sent;
    };
}

// January 2026 first, and then a day and a year before it, five years after it, all ones in the seconds (2036), and
// answers that a client discards: not synchronised, of stratum 16, and a stray one to another question.
std::vector<Sample> SntpSamples(const app::Options&) {
    constexpr std::uint32_t january2026 = 3'976'416'000u, day = 24 * 60 * 60;
    return {{"sntp", 0, SntpAnswer(january2026)},
            {"sntp a day back", 0, SntpAnswer(january2026 - day)},
            {"sntp a year back", 0, SntpAnswer(january2026 - 365 * day)},
            {"sntp five years ahead", 0, SntpAnswer(january2026 + 1826 * day)},
            {"sntp all ones", 0, SntpAnswer(0xFFFF'FFFFu)},
            {"sntp not synchronised", 0, SntpAnswer(january2026, 3)},
            {"sntp stratum 16", 0, SntpAnswer(january2026, 0, 16)},
            {"sntp stray", 0, SntpAnswer(january2026, 0, 2, std::string(8, '\x01'))}};
}

// A server that answers the question carries its transmit time back whatever else it gets wrong, so most damage spares
// that field: damage there only makes a stray answer, which the client discards unread.
std::string MutateSntp(Mutator& mutator, const Sample& sample, std::span<const std::string> others) {
    std::string bytes = mutator.Mutate(sample.bytes, others);
    if (bytes.size() >= originateAt + askedAt.size() && !mutator.OneIn(3)) {
        bytes.replace(originateAt, askedAt.size(), sample.bytes, originateAt, askedAt.size());
    }
    return bytes;
}

bool ReadSntp(FuzzPlace&, const Sample&, const std::string& bytes) {
    QF::Manager::SntpPacket question{0x1B};
    std::ranges::copy(askedAt, question.begin() + transmitAt);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return QF::Manager::ReadSntpAnswer({data, bytes.size()}, question).has_value();
}

app::Options InFolderWithTimeServer(app::Options options, const std::filesystem::path& folder,
                                    const std::string& server) {
    options.host.dataFolder = folder;
    options.host.settings.push_back("time.server=" + server);
    return options;
}

// A new start in that folder, with a time server that gives the answer.
struct StartWithTime {
    StartWithTime(const app::Options& options, const std::filesystem::path& folder, const std::string& answer)
        : server(Answering(answer)), place(InFolderWithTimeServer(options, folder, server.Address())) {}

    const DatagramAnswerer server;
    FuzzPlace place;
};

// The daily bonus is taken at a start in January 2026. Then the app starts again with the answer as its time server's,
// and the lobby's daily matters reckon with the time it gives: one on the same date or before does not make the bonus
// due again.
void PlaySntp(const app::Options& options, const Sample&, const std::string& bytes) {
    const RemovedAtEnd folder{NewTemporaryFolder("burrowick-fuzz-time")};
    engine::DateTime rewarded;
    {
        StartWithTime first(options, folder.path, SntpSamples(options).front().bytes);
        first.place.App();
        QF::Manager::TimeMgr::SetLastRewardedDateTime();
        rewarded = QF::Manager::TimeMgr::GetLaunchDateTime();
    }
    StartWithTime again(options, folder.path, bytes);
    Driver& driver = again.place.App();
    driver.Wait(3);
    if (QF::Manager::TimeMgr::CanRewardBeenGiven() &&
        QF::Manager::TimeMgr::GetLaunchDateTime().Day() <= rewarded.Day()) {
        throw DriveError("a start on a date not later than the last reward's made the daily bonus due again");
    }
    TouchAtRandom(driver, bytes, touchesPerLevel);
}

// HTTP answers, whole. Most damage goes to the body, which a server may send however it likes.
std::string HttpAnswer(std::string_view body, int status = 200) {
    return fmt::format("HTTP/1.1 {} OK\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}", status,
                       body.size(), body);
}

std::string MutateHttp(Mutator& mutator, const Sample& sample, std::span<const std::string> others) {
    if (mutator.OneIn(3)) return mutator.Mutate(sample.bytes, others);
    const std::size_t head = sample.bytes.find("\r\n\r\n") + 4;
    std::vector<std::string> bodies;
    for (const std::string& other : others) bodies.push_back(other.substr(other.find("\r\n\r\n") + 4));
    return HttpAnswer(mutator.Mutate(sample.bytes.substr(head), bodies), mutator.OneIn(8) ? 500 : 200);
}

constexpr std::string_view dripping = " dripping", stalling = " stalling";

// Each answer whole, and the first also dripping and stalling, to be cut off at the client's time limit.
std::vector<Sample> HttpSamples(const std::string& name, std::initializer_list<std::string> answers) {
    std::vector<Sample> samples;
    for (const std::string& answer : answers) samples.push_back({name, 0, answer});
    for (const std::string_view pace : {dripping, stalling})
        samples.push_back({name + std::string(pace), 0, *answers.begin()});
    return samples;
}

AnswerServer::Pace PaceOf(const Sample& sample) {
    if (sample.path.ends_with(dripping)) return AnswerServer::Pace::Dripping;
    return sample.path.ends_with(stalling) ? AnswerServer::Pace::Stalling : AnswerServer::Pace::Whole;
}

// The time limit is the game's mechanism, made short so that the slow answers cost the run little. Its clock runs
// as the driver's virtual one does: it stands while the call has a moment of real time to finish, and then runs.
platform::HttpResponse Fetch(FuzzPlace& place, const Sample& sample, const std::string& bytes,
                             platform::HttpRequest request) {
    place.Server().SetAnswer(bytes, PaceOf(sample));
    request.url = place.Server().Address() + request.url;
    request.timeLimit = 250ms;
    engine::World clock;
    platform::HttpCall call(std::move(request));
    platform::AwaitNewHttpCalls();
    while (!call.IsDone()) clock.Step();
    return *call.Response();
}

std::vector<Sample> LocationSamples(const app::Options&) {
    return HttpSamples("geo", {HttpAnswer(R"({"status":"success","country":"Germany","countryCode":"DE"})"),
                               HttpAnswer(R"({"status":"fail","message":"private range"})")});
}

bool ReadLocation(FuzzPlace& place, const Sample& sample, const std::string& bytes) {
    const platform::HttpResponse response = Fetch(place, sample, bytes, {.url = "/json/?fields=49155"});
    Cobbleroot::GDPR::IsInEurope(response);
    return response.Succeeded();
}

std::vector<Sample> CommonConfigSamples(const app::Options&) {
    return HttpSamples("config", {HttpAnswer(R"({"return_code":"0000","return_data":{"ATT_ENABLE":1}})"),
                                  HttpAnswer(R"({"return_code":"9999","return_data":{}})")});
}

bool ReadCommonConfig(FuzzPlace& place, const Sample& sample, const std::string& bytes) {
    const platform::HttpResponse response =
        Fetch(place, sample, bytes,
              {.method = "POST", .url = "/integration-backend/Api/CommonConfig.php", .body = "packet_param=1"});
    Orvane::ATT::AppTrackingTransparencyServerRequest::AllowsPrompt(response);
    return response.Succeeded();
}

// The client reads nothing of the answer but whether it came.
std::vector<Sample> AppEventAnswerSamples(const app::Options&) {
    return HttpSamples("appevent", {HttpAnswer(R"({"Status":"OK","Error":""})"),
                                    HttpAnswer(R"({"Status":"FAIL","Error":"bad key"})", 403)});
}

bool ReadAppEventAnswer(FuzzPlace& place, const Sample& sample, const std::string& bytes) {
    return Fetch(place, sample, bytes,
                 {.method = "PUT", .url = "/event", .headers = {"Content-Type: application/json"}, .body = "{}"})
        .Succeeded();
}

std::vector<Sample> RestoreSamples(const app::Options&) {
    using namespace Orvane::AppEvent;
    EventQueue queue;
    queue.push_back(std::make_shared<AppEventSend>(1, AppEventData{"session_start", "u-1", "d-1", std::nullopt}));
    queue.push_back(std::make_shared<AppEventSend>(
        2, AppEventData{"level_clear", "u-1", "d-1", std::vector<EvParam>{EvParam("level"), EvParam("game")}}));
    queue.push_back(nullptr);
    return {{AppConfig::RestoreFileName, 0, RestoreText(queue)}};
}

// What the client does with what it restores: sends each event's body, and writes the queue out again.
bool ReadRestoreFile(FuzzPlace&, const Sample&, const std::string& bytes) {
    using namespace Orvane::AppEvent;
    const auto queue = ParseRestoreText(bytes);
    if (!queue) return false;
    std::size_t size = RestoreText(*queue).size();
    for (const auto& event : *queue) size += event ? event->ToByte().size() : 0;
    return size > 0;
}

// The app finds the file where it keeps unsent events, and sends them to a server that takes everything.
void PlayRestoreFile(const app::Options& givenOptions, const Sample&, const std::string& bytes) {
    app::Options options = givenOptions;
    const std::filesystem::path folder = NewTemporaryFolder("burrowick-fuzz-events");
    const RemovedAtEnd removal{folder};
    options.host.dataFolder = folder;
    const std::string file = std::string(Orvane::AppEvent::AppConfig::RestoreFileName) + ".json";
    if (!engine::ReplaceFile(folder / file, bytes)) throw DriveError("the damaged events could not be written");
    AnswerServer server;
    server.SetAnswer(HttpAnswer(R"({"Status":"OK"})"));
    options.host.settings.push_back("appevent.url=" + server.Address());
    FuzzPlace place(options);
    place.App().Wait(5);
    TouchAtRandom(place.App(), bytes, touchesPerLevel);
}

// The storage layer opens the save as the game does at its start; one that it finds damaged it moves aside.
bool ReadSave(FuzzPlace&, const Sample& sample, const std::string& bytes) {
    const RemovedAtEnd folder{NewTemporaryFolder("burrowick-fuzz-save")};
    if (!engine::ReplaceFile(folder.path / sample.path, bytes)) throw DriveError("the damaged save was not written");
    return !engine::SaveFile(folder.path).WasDamaged();
}

} // namespace

RemovedAtEnd::~RemovedAtEnd() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TouchAtRandom(Driver& driver, const std::string& bytes, int touches) {
    std::mt19937 random(std::hash<std::string>()(bytes));
    const Vec2 size = driver.Fit().stage;
    std::uniform_real_distribution<float> x(0, size.x), y(0, size.y);
    for (int touch = 0; touch < touches; ++touch) {
        if (touch % 2 == 0) {
            driver.Tap({x(random), y(random)});
        } else {
            driver.Drag({x(random), y(random)}, {x(random), y(random)});
        }
        driver.Wait(1);
    }
}

FuzzPlace::FuzzPlace(app::Options givenOptions) : options(std::move(givenOptions)) {
    overlayFolder = NewTemporaryFolder("burrowick-fuzz");
    overlay = std::make_unique<engine::AssetOverlay>(overlayFolder);
    if (options.host.dataFolder.empty()) options.host.dataFolder = overlayFolder / "data";
    std::filesystem::create_directories(options.host.dataFolder);
}

FuzzPlace::~FuzzPlace() {
    app.reset();
    server.reset();
    overlay.reset();
    std::error_code ignored;
    std::filesystem::remove_all(overlayFolder, ignored);
}

std::filesystem::path FuzzPlace::Overlay(const std::string& assetPath) const {
    const std::filesystem::path file = overlayFolder / assetPath;
    std::filesystem::create_directories(file.parent_path());
    return file;
}

Driver& FuzzPlace::App() {
    if (!app) {
        app.emplace(options);
        app->Await("the save to be read", [] { return GLOBAL::bLoadEnd; });
    }
    return *app;
}

AnswerServer& FuzzPlace::Server() {
    if (!server) server.emplace();
    return *server;
}

std::span<const Reader> Readers() {
    static const Reader readers[] = {
        {"rb", "Rondabel levels", [](const app::Options&) { return AssetSamples("RB_levels", NumberIn); }, MutateAny,
         ReadLevelFile<RB::LoadLevel>, PlayLevel<rb, SCENE::RONDABEL>},
        {"gm", "Glimmerax levels", [](const app::Options&) { return AssetSamples("GM_Levels/Levels", NumberIn); },
         MutateAny, ReadLevelFile<ballshot::LoadLevel>, PlayLevel<gm, SCENE::GLIMMERAX>},
        {"px", "Pellimor levels", [](const app::Options&) { return AssetSamples("levels/PX_Levels/Levels", NumberIn); },
         MutateAny, ReadLevelFile<LoadPellimor>, PlayLevel<px, SCENE::PELLIMOR>},
        {"qz", "Quorzel levels", [](const app::Options&) { return AssetSamples("levels/QZ", NumberIn); }, MutateAny,
         ReadLevelFile<match3::LoadLevelProfile>, PlayLevel<qz, SCENE::QUORZEL>},
        {"fmp", "Flumpet levels",
         [](const app::Options&) {
             return AssetSamples("FMP_MAP", [](std::string_view path) { return NumberIn(path) + 1; });
         },
         MutateAny, ReadLevelFile<LoadFlumpet>, PlayLevel<fmp, SCENE::FLUMPET>},
        {"fmp-records", "Flumpet's record and sound settings", FlumpetRecordSamples, MutateAny, ReadFlumpetRecord,
         nullptr},
        {"kw", "Knotwhirl's ciphered levels",
         [](const app::Options&) { return AssetSamples("Knotwhirl/Levels", NumberIn); }, MutateKnotwhirl,
         ReadLevelFile<Knotwhirl::Utils::DataUtil::ReadLevel>, PlayLevel<kw, SCENE::KNOTWHIRL>},
        {"models", "room and part models", ModelSamples, MutateAny, ReadModel, nullptr},
        {"settings", "settings files", SettingsSamples, MutateAny, ReadSettings, nullptr},
        {"save", "saves", SaveSamples, MutateSave, ReadSave, PlaySave, false},
        {"sntp", "time servers' answers", SntpSamples, MutateSntp, ReadSntp, PlaySntp},
        {"appevent", "the event server's answers", AppEventAnswerSamples, MutateHttp, ReadAppEventAnswer, nullptr},
        {"config", "the common-config server's answers", CommonConfigSamples, MutateHttp, ReadCommonConfig, nullptr},
        {"geo", "the location service's answers", LocationSamples, MutateHttp, ReadLocation, nullptr},
        {"restore", "the file of unsent events", RestoreSamples, MutateAny, ReadRestoreFile, PlayRestoreFile},
    };
    return readers;
}

} // namespace drive
