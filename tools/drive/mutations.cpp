/*
 * Makes damaged copies of files with a seeded random generator. Mutate and MutateText copy the
 * original and apply one to three randomly picked changes in place, so a later change works on
 * what an earlier one left. The number changes find their target by scanning the text, JSON or
 * not, while SwapJsonValue edits the parsed tree and falls back on SwapNumber when the text does
 * not parse. All choices draw from the one generator, so adding, removing or reordering a draw
 * changes what a seed yields.
 */
#include "drive/mutations.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

// Numbers at and past the edges of the types that readers keep them in, and the words that some parsers take for
// NaN and infinity.
constexpr std::array oddNumbers = {
    "0",
    "-1",
    "-0",
    "1e999",
    "-1e999",
    "1e-999",
    "NaN",
    "nan",
    "inf",
    "-Infinity",
    "2147483647",
    "2147483648",
    "-2147483649",
    "4294967296",
    "9223372036854775807",
    "-9223372036854775809",
    "18446744073709551616",
    "99999999999999999999999",
    "3.4e38",
    "1.8e308",
    "-1.8e308",
    "1e-45",
    "0.5",
    "1000000",
    "100000000",
    "65536",
    ".",
    "-",
    "1e",
    "0x10",
    "00",
    "1.5",
};

// Values of every JSON type, empty and large, and texts of the kinds that fields take.
constexpr std::array oddValues = {
    "null",        "true",
    "false",       "\"\"",
    "\"a\"",       "\"a1-z9\"",
    "\"\\u0000\"", "[]",
    "{}",          "[null]",
    "[[],[]]",     "[0]",
    "[1e308]",     "{\"x\":1e308}",
    "[-1,-1,-1]",  "\"\\ud800\"",
    "\"zz\"",      "[0,0]",
    "[1,2,3,4]",   "\"-\"",
    "\"a1-a1\"",   "{\"x\":\"y\",\"y\":[]}",
};

// Mixes JSON's punctuation with bytes such as 0xff and 0x80, which cannot start a UTF-8 character.
constexpr std::array oddBytes = {'\0', '\xff', '\x7f', '\x80', '"', '{', '[', ']', '}', ',', ':', '\\', '\n', '-'};

// A sign or point counts only with a digit right behind it: "-5" and ".5" start a number, the dash
// in "a-b" does not, and "-.5" is found from its point on.
bool StartsNumber(const std::string& text, std::size_t at) {
    const char c = text[at];
    // The cast matters for bytes above 0x7f: where char is signed they are negative, and isdigit
    // is undefined for those.
    if (std::isdigit(static_cast<unsigned char>(c))) return true;
    return (c == '-' || c == '.') && at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1]));
}

// Returns the place after the run. Letters and signs are taken along so that "1e-5" or "0x10" is
// replaced whole, which also makes "3-4" a single run.
std::size_t NumberEnd(const std::string& text, std::size_t at) {
    while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '.' ||
                                text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    return at;
}

// Every value of a document, with a pointer that finds it again.
void ListValues(const Json& value, const Json::json_pointer& here, std::vector<Json::json_pointer>& into) {
    // A parent goes in before its children and the root comes first, so the list is never empty
    // and Below can draw from it.
    into.push_back(here);
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) ListValues(member, here / key, into);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) ListValues(value[i], here / i, into);
    }
}

// Where each number of the text starts.
std::vector<std::size_t> NumberStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!StartsNumber(text, at)) continue;
        starts.push_back(at);
        // The loop's own increment then skips the character that ended the run. Nothing is lost,
        // as that character can be neither digit, point nor sign.
        at = NumberEnd(text, at);
    }
    return starts;
}

} // namespace

std::string Mutator::OddValue() {
    // Some of these, such as "1e" and "nan", are not valid JSON, so a caller that parses the
    // result must expect failure.
    if (OneIn(2)) return oddNumbers[Below(oddNumbers.size())];
    return oddValues[Below(oddValues.size())];
}

std::string Mutator::Mutate(const std::string& original, std::span<const std::string> others) {
    std::string bytes = original;
    // The number of rounds is drawn once, ahead of the loop; drawing it in the condition would use
    // up random numbers on each pass.
    for (int round = 0, rounds = Rounds(); round < rounds; ++round) {
        // Of the 12 draws, 9 to 11 reach the default, so Nudge comes up 3 times in 12 and
        // SwapJsonValue twice.
        switch (Below(12)) {
            case 0: FlipBits(bytes); break;
            case 1: Truncate(bytes); break;
            case 2: Insert(bytes); break;
            case 3: Splice(bytes, others); break;
            case 4: Nest(bytes); break;
            case 5: Repeat(bytes); break;
            case 6: SwapNumber(bytes); break;
            case 7:
            case 8: SwapJsonValue(bytes); break;
            default: Nudge(bytes); break;
        }
    }
    return bytes;
}

std::string Mutator::MutateText(const std::string& original, std::span<const std::string> others) {
    std::string text = original;
    for (int round = 0, rounds = Rounds(); round < rounds; ++round) {
        switch (Below(8)) {
            case 0: Truncate(text); break;
            case 1: Splice(text, others); break;
            case 2: Repeat(text); break;
            case 3: SwapNumber(text); break;
            case 4:
            case 5: SwapJsonValue(text); break;
            default: Nudge(text); break;
        }
    }
    return text;
}

// Mostly one change, so that many inputs get past the first check and into what follows it.
int Mutator::Rounds() {
    // Gives 1 half of the time, and 2 or 3 a quarter of the time each.
    return OneIn(2) ? 1 : 2 + static_cast<int>(Below(2));
}

void Mutator::Nudge(std::string& text) {
    const std::vector<std::size_t> starts = NumberStarts(text);
    // Without a number to change, bits are flipped instead of letting the round pass idle.
    if (starts.empty()) return FlipBits(text);
    const std::size_t at = starts[Below(starts.size())];
    const std::size_t end = NumberEnd(text, at);
    // strtod stops at the first character that does not fit, so the run "3-4" reads as 3, and
    // adding 1 replaces the whole run with "4".
    const double number = std::strtod(text.substr(at, end - at).c_str(), nullptr);
    const std::array nearby = {number + 1, number - 1, -number, number * 2, number * 10, 0.0, number + 0.5};
    const double nudged = nearby[Below(nearby.size())];
    // A whole result is written without a point, so 7 becomes "8" and not "8.000000", which an
    // integer field might refuse. The bound keeps the cast within long long; an infinite result
    // fails it and is written as a word.
    text.replace(at, end - at,
                 nudged == std::floor(nudged) && std::abs(nudged) < 1e15
                     ? std::to_string(static_cast<long long>(nudged))
                     : std::to_string(nudged));
}

// A run of numbers made one: points on top of each other, sizes of nothing, shapes without area.
void Mutator::Flatten(std::string& text) {
    const std::vector<std::size_t> starts = NumberStarts(text);
    if (starts.empty()) return Insert(text);
    const std::size_t first = Below(starts.size());
    const std::size_t last = std::min(starts.size(), first + 1 + Below(40));
    const std::size_t from = starts[first];
    const std::string value = OneIn(2) ? "0" : text.substr(from, NumberEnd(text, from) - from);
    // From the back, so that the places in front stay where they were.
    for (std::size_t i = last; i-- > first;) text.replace(starts[i], NumberEnd(text, starts[i]) - starts[i], value);
}

void Mutator::FlipBits(std::string& bytes) {
    // Below needs a count of at least 1: with 0, its count - 1 wraps round to the largest size_t.
    if (bytes.empty()) return;
    for (std::size_t n = 1 + Below(8); n > 0; --n) {
        char& byte = bytes[Below(bytes.size())];
        // The second choice flips a single bit: with bit 5, 'a' (0x61) becomes 'A' (0x41).
        byte = OneIn(3) ? oddBytes[Below(oddBytes.size())] : static_cast<char>(byte ^ (1 << Below(8)));
    }
}

void Mutator::Truncate(std::string& bytes) {
    // The + 1 allows the full length, which cuts nothing, and keeps the draw valid for an empty
    // text.
    bytes.resize(Below(bytes.size() + 1));
}

void Mutator::Insert(std::string& bytes) {
    std::string stray;
    for (std::size_t n = 1 + Below(16); n > 0; --n) {
        stray += OneIn(2) ? oddBytes[Below(oddBytes.size())] : static_cast<char>(Below(256));
    }
    bytes.insert(Below(bytes.size() + 1), stray);
}

void Mutator::Splice(std::string& bytes, std::span<const std::string> others) {
    if (others.empty()) return;
    const std::string& other = others[Below(others.size())];
    // The two cuts are independent: "abcd" cut at 2 and "wxyz" taken from 3 join to "abz".
    bytes = bytes.substr(0, Below(bytes.size() + 1)) + other.substr(Below(other.size() + 1));
}

void Mutator::SwapNumber(std::string& text) {
    const std::vector<std::size_t> starts = NumberStarts(text);
    if (starts.empty()) return Insert(text);
    const std::size_t at = starts[Below(starts.size())];
    text.replace(at, NumberEnd(text, at) - at, oddNumbers[Below(oddNumbers.size())]);
}

void Mutator::SwapJsonValue(std::string& text) {
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) return SwapNumber(text);
    std::vector<Json::json_pointer> places;
    ListValues(document, Json::json_pointer(), places);
    const Json::json_pointer place = places[Below(places.size())];
    const Json odd = Json::parse(OddValue(), nullptr, false);
    // The root has no parent, which cases 1 and 2 need, so it is always replaced whole.
    switch (place.empty() ? 0 : Below(4)) {
        // An odd number that is not JSON, such as "0x10", failed to parse and becomes null here.
        case 0: document[place] = odd.is_discarded() ? Json(nullptr) : odd; break;
        case 1:
            // Removes the parent's first member or last element, which need not be the chosen
            // place. The parent holds at least that place, so it is not empty.
            document[place.parent_pointer()].erase(document[place.parent_pointer()].is_object()
                                                       ? document[place.parent_pointer()].begin()
                                                       : document[place.parent_pointer()].end() - 1);
            break;
        case 2: {
            // A list grown far past what any board holds.
            Json& parent = document[place.parent_pointer()];
            if (parent.is_array()) {
                // Copied by value, because a reference to the last element would dangle once the
                // growing array moves its storage. A list of 3 ends with 5003 elements.
                const Json copy = parent.back();
                for (int n = 0; n < 5000; ++n) parent.push_back(copy);
            } else {
                document[place] = Json::array({document[place], document[place]});
            }
            break;
        }
        // Changes the type: a string turns into 0, and anything else into a string of its own
        // JSON, so 12 becomes "12".
        default: document[place] = Json(document[place].is_string() ? Json(0) : Json(document[place].dump())); break;
    }
    // Indented as the shipped files are, since some readers and people rely on the lines.
    text = document.dump(2);
    // Done on the finished text, since the tree cannot hold a malformed number.
    if (OneIn(4)) SwapNumber(text);
}

void Mutator::Nest(std::string& text) {
    // Either 100 to 299 levels, which a reader may still accept, or 100000, which strains one that
    // recurses.
    const std::size_t depth = OneIn(2) ? 100 + Below(200) : 100000;
    const bool objects = OneIn(2);
    std::string nested;
    for (std::size_t n = 0; n < depth; ++n) nested += objects ? "{\"a\":" : "[";
    nested += "0";
    // Closed, or left open as a cut file would be.
    const std::size_t closed = OneIn(2) ? depth : Below(depth);
    // Three arrays closed only once read "[[[0]".
    nested.append(closed, objects ? '}' : ']');
    text.insert(Below(text.size() + 1), nested);
}

void Mutator::Repeat(std::string& text) {
    if (text.empty()) return;
    const std::size_t from = Below(text.size());
    // The start lies inside the text, so at least one character remains and the count given to
    // Below is never 0.
    const std::size_t length = 1 + Below(std::min<std::size_t>(text.size() - from, 200));
    const std::string piece = text.substr(from, length);
    std::string copies;
    // The copies go in front of the piece itself: two of "ab" turn "xaby" into "xabababy". The
    // long case adds up to 400000 characters.
    for (std::size_t n = OneIn(2) ? 2 + Below(8) : 2000; n > 0; --n) copies += piece;
    text.insert(from, copies);
}

} // namespace drive
