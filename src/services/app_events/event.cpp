/*
 * Turns events into JSON and reads them back. EvParam sorts a value into text or number;
 * AppEventSend then builds its two texts, the request body and the restore file's element, which
 * embeds that body. RestoreText() joins the elements, and ParseRestoreText() rebuilds events
 * through the same constructor, so a restored one makes its texts afresh.
 */
#include "services/app_events/event.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/storage/record.h"

namespace Orvane::AppEvent {
namespace {

using Json = nlohmann::ordered_json;

// Put before the restore text; nlohmann's parser skips it, so reading needs no step for it.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Halves go to the even digit.
double Rounded(double value) {
    // 0.1234567 becomes 123456.7, then 123457, then 0.123457. This also clears the noise of a
    // widened float: 3.99f comes out as 3.99. From 1e15 up a value passes as it is, as do NaN and
    // infinity, which fail the comparison and are dumped as null.
    const double scale = std::pow(10.0, EvParam::DecimalPlaceLimit);
    return std::abs(value) < 1e15 ? std::nearbyint(value * scale) / scale : value;
}

std::string Text(const Json& json) {
    // Invalid UTF-8 becomes the replacement character; by default dump() would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <typename T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

template <typename T>
std::optional<T> Nullable(const Json& object, const char* member) {
    // Tested first because a const operator[] on a missing member is undefined. A member of the
    // wrong type makes get() throw, which rejects the whole restore file.
    if (!object.contains(member) || object[member].is_null()) return std::nullopt;
    return object[member].get<T>();
}

Json ToJson(const EvParams& parameters) {
    if (!parameters) return nullptr;
    Json list = Json::array();
    for (const EvParam& parameter : *parameters) {
        list.push_back({{"key", parameter.Key},
                        {"string_value", OrNull(parameter.StringValue)},
                        {"numeric_value", OrNull(parameter.NumericValue)}});
    }
    return list;
}

AppEventData ReadEventData(const Json& json) {
    AppEventData data{.EvName = json.at("ev_name").get<std::string>(),
                      .UserId = Nullable<std::string>(json, "user_id").value_or(""),
                      .PUserId = Nullable<std::string>(json, "p_user_id").value_or("")};
    const auto list = Nullable<std::vector<Json>>(json, "params");
    if (!list) return data;
    // Made even for an empty list, so that [] and null stay apart after a restore.
    data.Params.emplace();
    for (const Json& item : *list) {
        EvParam& parameter = data.Params->emplace_back(item.at("key").get<std::string>());
        parameter.StringValue = Nullable<std::string>(item, "string_value");
        parameter.NumericValue = Nullable<double>(item, "numeric_value");
    }
    return data;
}

} // namespace

EvParam::EvParam(std::string key, const Analytics::EventValue& value) : Key(std::move(key)) {
    std::visit(
        [this]<typename T>(const T& held) {
            if constexpr (std::is_same_v<T, std::string>) StringValue = held;
            if constexpr (std::is_floating_point_v<T>) NumericValue = Rounded(held);
            // bool is an integral type too and has to be excluded by name. Whole numbers stay
            // exact up to 2^53.
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) NumericValue = static_cast<double>(held);
        },
        value);
}

AppEventSend::AppEventSend(int idx, AppEventData eventData) : Idx(idx), EventData(std::move(eventData)) {
    const Json parameters = ToJson(EventData.Params);
    body = Text({{"ev_name", EventData.EvName},
                 {"user_id", EventData.UserId},
                 {"p_user_id", EventData.PUserId},
                 {"params", parameters}});
    // EventParam repeats the parameters already inside EventData; reading back takes them from
    // EventData alone.
    stored = fmt::format(R"({{"Idx":{},"EventData":{},"EventParam":{}}})", Idx, body, Text(parameters));
}

std::string RestoreText(const EventQueue& queue) {
    std::string text = fmt::format("{}[", byteOrderMark);
    for (const auto& event : queue) {
        // Compares addresses, not values, since two null elements would be equal and lose their
        // comma.
        if (&event != &queue.front()) text += ',';
        text += event ? std::string_view(event->Stored()) : "null";
    }
    return text += ']';
}

std::optional<EventQueue> ParseRestoreText(std::string_view text) try {
    if (engine::NestsTooDeep(text)) return std::nullopt;
    const Json list = Json::parse(text);
    if (!list.is_array()) return std::nullopt;
    EventQueue queue;
    for (const Json& item : list) {
        auto& event = queue.emplace_back();
        if (!item.is_null())
            event = std::make_shared<AppEventSend>(item.at("Idx").get<int>(), ReadEventData(item.at("EventData")));
    }
    return queue;
} catch (const Json::exception&) {
    return std::nullopt;
}

} // namespace Orvane::AppEvent
