#pragma once

#include <algorithm>
#include <future>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/workers.h"

namespace engine {

// Things that a worker makes (Made) and that are then put on the graphics device (Shown, built from a Made). Each is
// made once however many ask for it, is not made at all if they all lose interest first, and is kept for a while
// after its last use. Use it only while drawing.
template <typename Made, typename Shown>
class Commissions {
public:
    struct Order {
        std::string subject; // What it shows. Another version of the same subject may stand in for it.
        std::string version;
        std::function<Made()> make;
        bool urgent = false;
    };

    // Hold it for as long as the thing is wanted.
    struct Ticket {
        std::string subject, version;
        std::shared_ptr<std::promise<Made>> promise = std::make_shared<std::promise<Made>>();
        std::future<Made> made = promise->get_future();
        std::shared_ptr<Shown> shown;

        bool IsPending() const { return made.valid(); }
    };

    explicit Commissions(std::size_t keptBytes) : keptBytes(keptBytes) {}

    std::shared_ptr<Ticket> Place(Order order) {
        std::erase_if(tickets, [](const auto& entry) { return entry.second.expired(); });
        std::weak_ptr<Ticket>& known = tickets[{order.subject, order.version}];
        if (auto ticket = known.lock()) return ticket;
        auto ticket = std::make_shared<Ticket>(Ticket{std::move(order.subject), std::move(order.version)});
        known = ticket;
        SharedWorkers().Submit(
            [wanted = std::weak_ptr(ticket->promise), make = std::move(order.make)] { Fulfil(wanted, make); },
            order.urgent);
        return ticket;
    }

    // Null while it is pending, and if making it failed.
    std::shared_ptr<Shown> Collect(const std::shared_ptr<Ticket>& ticket) {
        if (ticket->IsPending() && ticket->made.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            try {
                ticket->shown = std::make_shared<Shown>(ticket->made.get());
            } catch (const std::exception& error) {
                LogError("{} cannot be drawn: {}", ticket->subject, error.what());
            }
        }
        if (ticket->shown) Keep(ticket);
        return ticket->shown;
    }

    // The version of a subject that was collected last, or null.
    std::shared_ptr<Shown> StandIn(const std::string& subject) const {
        const auto found = std::ranges::find(kept, subject, &Ticket::subject);
        return found == kept.end() ? nullptr : (*found)->shown;
    }

private:
    static void Fulfil(const std::weak_ptr<std::promise<Made>>& wanted, const std::function<Made()>& make) {
        const auto promise = wanted.lock();
        if (!promise) return;
        try {
            promise->set_value(make());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    }

    void Keep(const std::shared_ptr<Ticket>& ticket) {
        if (!kept.empty() && kept.front() == ticket) return;
        std::erase(kept, ticket);
        kept.insert(kept.begin(), ticket);
        std::size_t bytes = 0, count = 0;
        while (count < kept.size() && bytes < keptBytes) bytes += kept[count++]->shown->Bytes();
        kept.resize(count);
    }

    std::size_t keptBytes;
    std::map<std::pair<std::string, std::string>, std::weak_ptr<Ticket>> tickets;
    std::vector<std::shared_ptr<Ticket>> kept; // The most recently used first.
};

} // namespace engine
