/*
 * Damages sample files from a seed, feeds them to the readers in batches, and sums the results up
 * as one line of JSON. Fuzz goes through the readers and FuzzReader splits a reader's inputs into
 * batches, each run by FeedBatch in a child process of its own. The child sends its Tally back as
 * JSON text, which the parent adds up; a batch without an answer counts as lost and as a fault. An
 * input depends on the seed, the reader's name and its number, not on the inputs before it, so one
 * can be made again alone.
 */
#include "drive/fuzz.h"

#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <tuple>

#include "drive/fuzz_readers.h"
#include "drive/workers.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

// Weak, so the program links without a sanitizer too; the address is then null, and WatchWorker
// tests it before the call.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

constexpr int batchSize = 20;
// Far beyond what any input takes, even under the sanitizers; past it the reader counts as hung.
constexpr unsigned longestSecondsPerInput = 20;

// What a worker is feeding, for the last words of one that dies.
char feeding[160] = "";

// Runs inside signal handlers, so it keeps to write and strlen on a fixed buffer: formatting or
// allocating there could deadlock on a lock that the interrupted code holds.
void SayWhatWasFed() {
    const char* words[] = {"fuzz: died feeding ", feeding, "\n"};
    for (const char* text : words) {
        if (write(STDERR_FILENO, text, std::strlen(text)) < 0) return;
    }
}

// The exit status only has to differ from 0, for InChild then drops the batch.
void OnHang(int) {
    const char* words = "fuzz: a reader hung\n";
    if (write(STDERR_FILENO, words, std::strlen(words)) >= 0) SayWhatWasFed();
    _exit(5);
}

// Raises the signal again under its default action, so that the child still dies of it and InChild
// sees no normal exit.
void OnCrash(int signal) {
    SayWhatWasFed();
    ::signal(signal, SIG_DFL);
    raise(signal);
}

void WatchWorker() {
    ::signal(SIGALRM, OnHang);
    // A sanitizer reports crashes itself and calls back before it ends the process; the handlers
    // below would take those signals from it.
    if (__sanitizer_set_death_callback) return __sanitizer_set_death_callback(SayWhatWasFed);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::signal(signal, OnCrash);
}

// Mixes the name in byte by byte, so that readers draw different damage for the same number. The
// cast matters: a plain char may be signed, and a byte above 127 would then give another seed on
// another platform.
std::uint64_t InputSeed(std::uint64_t seed, std::string_view reader, int number) {
    std::uint64_t hash = 14695981039346656037ull ^ seed;
    for (const char c : reader) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash ^ (static_cast<std::uint64_t>(number) * 0x9E3779B97F4A7C15ull);
}

// Refers to a sample inside Inputs, which must outlive it.
struct Input {
    const Sample& sample;
    std::string bytes;
};

// The valid files of a reader, and the damaged inputs made from them.
struct Inputs {
    Inputs(const app::Options& options, const Reader& reader) : reader(reader), samples(reader.samples(options)) {
        for (const Sample& sample : samples) others.push_back(sample.bytes);
    }

    // Starts a new mutator for each input, which first picks the sample and then damages it.
    // Changing the order of these draws changes what a known seed and number stand for.
    Input Make(std::uint64_t seed, int number) const {
        Mutator mutator(InputSeed(seed, reader.name, number));
        const Sample& sample = samples[mutator.Below(samples.size())];
        return {sample, reader.mutate(mutator, sample, others)};
    }

    const Reader& reader;
    std::vector<Sample> samples;
    std::vector<std::string> others;
};

// Serves twice: in the child for one batch, and in the parent for the sum of a reader's batches.
struct Tally {
    int taken = 0;
    int refused = 0;
    int played = 0;
    double slowestMs = 0; // Of one input, read and played.
    int slowestInput = 0;
    Json faults = Json::array();

    void Add(const Json& batch) {
        taken += batch["taken"].get<int>();
        refused += batch["refused"].get<int>();
        played += batch["played"].get<int>();
        if (batch["slowestMs"].get<double>() > slowestMs) {
            slowestMs = batch["slowestMs"].get<double>();
            slowestInput = batch["slowestInput"].get<int>();
        }
        for (const Json& fault : batch["faults"]) faults.push_back(fault);
    }

    Json Counts() const {
        return {{"taken", taken},
                {"refused", refused},
                {"played", played},
                {"slowestMs", std::round(slowestMs)},
                {"slowestInput", slowestInput}};
    }
};

// Feeds one input, and then plays it if the reader took it. A fault is thrown.
void Feed(const app::Options& options, const Reader& reader, FuzzPlace& place, const Input& input, bool play,
          Tally& tally) {
    // A DataError is the proper way to refuse damaged input. Any other exception leaves here
    // before the count, so a faulty input may be neither taken nor refused.
    bool took = false;
    try {
        took = reader.read(place, input.sample, input.bytes);
    } catch (const engine::DataError&) {
    }
    ++(took ? tally.taken : tally.refused);
    if (!took || !play || !reader.play) return;
    // The count runs on through the batch, so only its growth during this play tells about this
    // input.
    const int errorsBefore = engine::LoggedErrorCount();
    reader.play(options, input.sample, input.bytes);
    ++tally.played;
    if (reader.playsWithoutErrors && engine::LoggedErrorCount() > errorsBefore) {
        throw DriveError("the reader took it, but the game logged an error on it");
    }
}

std::string FeedBatch(const app::Options& options, const Inputs& inputs, const FuzzRun& run, int batch) {
    const Reader& reader = inputs.reader;
    WatchWorker();
    engine::SetPrintedLogLevel(engine::LogLevel::Error);
    FuzzPlace place(options);
    Tally tally;
    // With first 100, count 50 and batch 2, this runs from 140 up to, but not including, 150; the
    // last batch may be short.
    const int end = std::min(run.first + run.count, run.first + (batch + 1) * batchSize);
    for (int number = run.first + batch * batchSize; number < end; ++number) {
        const Input input = inputs.Make(run.seed, number);
        *fmt::format_to_n(feeding, sizeof feeding - 1, "{} input {} (seed {}, from {})", reader.name, number, run.seed,
                          input.sample.path)
             .out = '\0';
        // One limit covers reading and playing together. The alarm is cancelled after a caught
        // fault too, or it could go off during later work.
        alarm(longestSecondsPerInput);
        const auto start = std::chrono::steady_clock::now();
        try {
            Feed(options, reader, place, input, run.play, tally);
        } catch (const std::exception& fault) {
            tally.faults.push_back({{"reader", reader.name}, {"input", number}, {"fault", fault.what()}});
            fmt::print(stderr, "fuzz: {}: {}\n", feeding, fault.what());
        }
        alarm(0);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (ms > tally.slowestMs) std::tie(tally.slowestMs, tally.slowestInput) = std::tuple(ms, number);
    }
    Json answer = tally.Counts();
    // Puts the exact time back over the rounded one. Batches of 3.2 and 3.4 ms would otherwise
    // both say 3, and the earlier would pass for the slowest.
    answer["slowestMs"] = tally.slowestMs;
    answer["faults"] = tally.faults;
    return answer.dump();
}

// Runs the job in a child process, so that a crash or a hang costs the rest of one batch and not a worker's share.
// Nothing when the child died.
std::optional<std::string> InChild(const std::function<std::string()>& job) {
    int readEnd = -1;
    const pid_t child = Spawn(
        [&](int writeEnd) {
            WriteAll(writeEnd, job());
            // Leaves without running the parent's exit handlers or static destructors in the
            // child. Status 0 comes only after the answer is written.
            _exit(0);
        },
        readEnd);
    std::string answer;
    char buffer[4096];
    // Reads to the end before waiting: a child with more to write than the pipe holds would block,
    // and waiting for it first would never end.
    for (ssize_t got; (got = read(readEnd, buffer, sizeof buffer)) > 0;) answer.append(buffer, got);
    close(readEnd);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return answer;
}

Json FuzzReader(const app::Options& options, const Reader& reader, const FuzzRun& run, Json& faults) {
    const Inputs inputs(options, reader);
    // Rounds up: 45 inputs make 3 batches, the last of 5.
    const int batches = (run.count + batchSize - 1) / batchSize;
    fmt::print(stderr, "{}: {} damaged {} from {} files\n", reader.name, run.count, reader.reads,
               inputs.samples.size());
    const auto answers = InWorkers(batches, [&](int batch) {
        // An empty text stands for a dead child. It is not valid JSON, so the parse below, with
        // exceptions off, marks it as discarded.
        return InChild([&] { return FeedBatch(options, inputs, run, batch); }).value_or("");
    });
    Tally tally;
    int lost = 0;
    for (int batch = 0; batch < batches; ++batch) {
        const Json answer = Json::parse(answers[batch], nullptr, false);
        if (answer.is_discarded()) {
            // The whole batch is lost, even inputs fed before the death, since a child answers
            // only at its end. Of 45 inputs, a dead batch 2 loses min(20, 5) = 5.
            lost += std::min(batchSize, run.count - batch * batchSize);
            tally.faults.push_back({{"reader", reader.name},
                                    {"inputs", fmt::format("{}..", run.first + batch * batchSize)},
                                    {"fault", "its worker died or hung"}});
            continue;
        }
        tally.Add(answer);
    }
    Json counts = {{"inputs", run.count}, {"lost", lost}};
    counts.update(tally.Counts());
    for (const Json& fault : tally.faults) faults.push_back(fault);
    return counts;
}

bool WriteInput(const app::Options& options, const Reader& reader, const FuzzRun& run) {
    return engine::ReplaceFile(run.writeTo, Inputs(options, reader).Make(run.seed, run.first).bytes);
}

} // namespace

bool Fuzz(app::Options options, const FuzzRun& run, std::ostream& summary) {
    options.debug = options.pastTutorial = true;
    engine::SetPrintedLogLevel(engine::LogLevel::Error);
    Json readers = Json::object(), faults = Json::array();
    for (const Reader& reader : Readers()) {
        if (!run.only.empty() && reader.name != run.only) continue;
        // Only one input is written, for the first reader that matches, and no summary follows.
        if (!run.writeTo.empty()) return WriteInput(options, reader, run);
        readers[std::string(reader.name)] = FuzzReader(options, reader, run, faults);
    }
    // Reached with nothing gathered only when the name fits no reader; without this a misspelt
    // name would pass as a clean run.
    if (readers.empty()) throw DriveError(fmt::format("there is no reader \"{}\"", run.only));
    summary << Json{{"seed", run.seed}, {"readers", readers}, {"faults", faults}}.dump() << std::endl;
    // Lost batches have added faults of their own, so they fail the run too.
    return faults.empty();
}

} // namespace drive
