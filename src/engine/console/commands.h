#pragma once

#include <charconv>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

// The debug console's commands. A handler takes whole numbers and single words:
//     commands.Add("coin", "coin [amount]", [](std::int64_t amount) { ... });
class Commands {
public:
    struct Command {
        std::string name;
        std::string description;
        std::function<bool(std::span<const std::string>)> run; // False when the arguments do not fit.
    };

    template <typename Handler>
    void Add(std::string name, std::string description, Handler handler) {
        commands.push_back({std::move(name), std::move(description), Parsing(std::function(std::move(handler)))});
    }

    // An unknown command, or arguments that do not fit it, log an error and give false.
    bool Run(std::string_view line) const;

    const std::vector<Command>& All() const { return commands; }

private:
    template <typename T>
    static bool Parse(const std::string& word, T& value) {
        if constexpr (std::is_integral_v<T>) {
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
            return error == std::errc() && end == word.data() + word.size();
        } else {
            value = word;
            return true;
        }
    }

    template <typename... Args>
    static auto Parsing(std::function<void(Args...)> handler) {
        return [handler](std::span<const std::string> words) {
            if (words.size() != sizeof...(Args)) return false;
            std::tuple<std::decay_t<Args>...> arguments;
            auto word = words.begin();
            if (!std::apply([&](auto&... argument) { return (Parse(*word++, argument) && ...); }, arguments))
                return false;
            std::apply(handler, arguments);
            return true;
        };
    }

    std::vector<Command> commands;
};

} // namespace engine
