/*
 * Reads JSON into Records that know their place, and prints JSON back as text. Parse builds one
 * shared Document, and the Records made from it point into its tree and share its ownership, so a
 * Record stays valid after the one it came from is gone. The typed readers check kind and range
 * first and end in Fail, which puts file name and place into a DataError. Writing goes another
 * way: RecordText lays out a tree through Print, and WriteRecordFile hands that text to
 * ReplaceFile.
 */
#include "engine/storage/record.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"

namespace engine {
namespace {

using Tree = nlohmann::ordered_json;

constexpr std::size_t lineWidth = 116;

// A number that came from a float is written with the few digits that read back as that float.
std::string ScalarText(const Tree& value) {
    // 0.1f is held as the double 0.10000000149011612, which equals its float, so it prints as 0.1.
    // A value that needs a double's digits fails the comparison and goes to dump.
    if (value.is_number_float() && value.get<float>() == value.get<double>())
        return fmt::format("{}", value.get<float>());
    // With this handler bytes that are not valid UTF-8 are replaced, where the default one would
    // throw.
    return value.dump(-1, ' ', false, Tree::error_handler_t::replace);
}

// All on one line when there is no indent.
std::string Print(const Tree& value, std::optional<std::string> indent) {
    if (!value.is_structured()) return ScalarText(value);
    if (indent) {
        std::string line = Print(value, std::nullopt);
        // Judged by the first item alone. Such a list stays on one line however long it is.
        const bool onlyNumbers = value.is_array() && !value.empty() && value.front().is_number();
        if (onlyNumbers || indent->size() + line.size() <= lineWidth) return line;
    }
    // No indent passes down as no indent, so everything inside a one-line value is on that line
    // too.
    const auto inner = indent ? std::optional(*indent + "  ") : std::nullopt;
    std::string text;
    for (const auto& item : value.items()) {
        if (!text.empty()) text += inner ? "," : ", ";
        if (inner) text += "\n" + *inner;
        if (value.is_object()) text += ScalarText(item.key()) + ": ";
        text += Print(item.value(), inner);
    }
    if (indent) text += "\n" + *indent;
    return value.is_object() ? "{" + text + "}" : "[" + text + "]";
}

} // namespace

// The Records point into root, so it must not change once the first of them is made.
struct Record::Document {
    std::string fileName;
    Tree root;
};

Record::Record(std::shared_ptr<const Document> document, const Tree& value, std::string place)
    : document(std::move(document)), value(&value), place(std::move(place)) {}

Record Record::Parse(std::string_view text, std::string fileName) {
    // This comes before the parse, since the catch below could not help against a stack that has
    // run out.
    if (NestsTooDeep(text))
        throw DataError(fileName, fmt::format("lists and objects nest deeper than {}", deepestJson));
    try {
        // The name is copied, not moved, because the catch still needs it.
        const auto document = std::make_shared<Document>(fileName, Tree::parse(text));
        return {document, document->root, ""};
    } catch (const Tree::exception& error) {
        throw DataError(fileName, error.what());
    }
}

bool NestsTooDeep(std::string_view json) {
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (inText) {
            // Skips the escaped character, so that the quote in \" does not end the text and let
            // brackets after it count.
            if (c == '\\') ++at;
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // The 64th open bracket still passes; the 65th gives true.
            if (++depth > deepestJson) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

Record Record::FromAsset(std::string_view path) {
    return Parse(ReadAsset(path), std::string(path));
}

std::optional<Record> Record::FromFile(const std::filesystem::path& file) {
    if (const auto text = ReadFile(file)) return Parse(*text, file.string());
    std::error_code ignored;
    // A file that is there but gives no text is a fault, so that it is not taken for a missing
    // one.
    if (std::filesystem::exists(file, ignored)) throw DataError(file.string(), "cannot be read");
    return std::nullopt;
}

void Record::Fail(std::string_view fault) const {
    throw DataError(document->fileName, place.empty() ? std::string(fault) : fmt::format("{} {}", place, fault));
}

bool Record::Has(std::string_view field) const {
    // Gives false, without a fault, when the value is no object at all.
    return value->contains(std::string(field));
}

Record Record::operator[](std::string_view field) const {
    if (!value->is_object()) Fail("must be an object");
    const std::string path = fmt::format("{}{}{}", place, place.empty() ? "" : ".", field);
    const auto member = value->find(std::string(field));
    // The fault is raised from a Record with the missing field's path, so it reads "pins[2].row is
    // missing" and does not blame pins[2].
    if (member == value->end()) Record(document, *value, path).Fail("is missing");
    return {document, *member, path};
}

std::vector<Record> Record::Items(int minCount, int maxCount) const {
    if (!value->is_array()) Fail("must be a list");
    if (std::ssize(*value) < minCount) Fail(fmt::format("must have at least {} items", minCount));
    if (std::ssize(*value) > maxCount) Fail(fmt::format("must have at most {} items", maxCount));
    std::vector<Record> items;
    for (const Tree& item : *value) items.push_back({document, item, fmt::format("{}[{}]", place, items.size())});
    return items;
}

bool Record::Bool() const {
    if (!value->is_boolean()) Fail("must be true or false");
    return value->get<bool>();
}

int Record::Int(int min, int max) const {
    if (!value->is_number_integer()) Fail("must be a whole number");
    // Compared as a double, which holds every int exactly, before narrowing: 4294967297 is refused
    // here, where get<int> could make it 1.
    const double number = value->get<double>();
    if (number < min || number > max) Fail(fmt::format("must be from {} to {}", min, max));
    return value->get<int>();
}

float Record::Float(float min, float max) const {
    if (!value->is_number()) Fail("must be a number");
    const float number = value->get<float>();
    if (number < min || number > max) Fail(fmt::format("must be from {} to {}", min, max));
    return number;
}

std::string Record::Text() const {
    if (!value->is_string()) Fail("must be a text");
    return value->get<std::string>();
}

Vec3 Record::Point3() const {
    if (value->is_object()) return {(*this)["x"].Float(), (*this)["y"].Float(), Has("z") ? (*this)["z"].Float() : 0};
    const std::vector<Record> axes = Items(2, 3);
    return {axes[0].Float(), axes[1].Float(), axes.size() > 2 ? axes[2].Float() : 0};
}

std::string RecordText(const Tree& record) {
    // An empty indent means the outermost level of the spread layout; no indent at all would force
    // one line.
    return Print(record, "") + "\n";
}

bool WriteRecordFile(const std::filesystem::path& file, const Tree& record) {
    return ReplaceFile(file, RecordText(record));
}

} // namespace engine
