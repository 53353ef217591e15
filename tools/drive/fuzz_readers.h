#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/options.h"
#include "drive/answer_server.h"
#include "drive/driver.h"
#include "drive/mutations.h"
#include "engine/assets/assets.h"

namespace drive {

// A valid file of a reader's kind: an asset path, the level it holds if any, and its bytes.
struct Sample {
    std::string path;
    int level = 0;
    std::string bytes;
};

// What the readers of one worker share: a running app for those that need its folders, a place for files that
// stand in for the assets, and a server for answers.
class FuzzPlace {
public:
    explicit FuzzPlace(app::Options options);
    ~FuzzPlace();

    const app::Options& Options() const { return options; }
    // Where a file with this asset path stands in for the shipped one.
    std::filesystem::path Overlay(const std::string& assetPath) const;
    Driver& App();
    AnswerServer& Server();

private:
    app::Options options;
    std::filesystem::path overlayFolder;
    std::unique_ptr<engine::AssetOverlay> overlay;
    std::optional<Driver> app;
    std::optional<AnswerServer> server;
};

// One reader of outside data, with the files that it reads when all is well.
struct Reader {
    std::string_view name;
    std::string_view reads;
    std::vector<Sample> (*samples)(const app::Options& options);
    std::string (*mutate)(Mutator& mutator, const Sample& sample, std::span<const std::string> others);
    // Whether the reader took the bytes; a reader that refuses them does so as the game expects it to. Any other
    // exception is a fault.
    bool (*read)(FuzzPlace& place, const Sample& sample, const std::string& bytes);
    // Plays the game on what the reader took, in an app of its own; nothing for a reader whose caller does no more.
    void (*play)(const app::Options& options, const Sample& sample, const std::string& bytes);
    // Whether an error in the log while playing is a fault: it is, once the reader has taken the input, unless the
    // game itself reads more of it and may refuse that.
    bool playsWithoutErrors = true;
};

std::span<const Reader> Readers();

// Removes its file or folder, with all inside, when it goes.
struct RemovedAtEnd {
    std::filesystem::path path;
    ~RemovedAtEnd();
};

// Taps and drags at random over the whole window, each followed by a second of play; the same bytes give the same
// touches.
void TouchAtRandom(Driver& driver, const std::string& bytes, int touches);

} // namespace drive
