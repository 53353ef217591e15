/*
 * Stores timing marks by id and turns them into log text. A disabled manager ignores starts and
 * ends but still prints what its table holds. Printing goes through Describe, which tries to end a
 * running mark first, so a print can change the table.
 */
#include "framework/util/timeline_manager.h"

#include <algorithm>

#include "framework/util/log.h"

namespace Orvane::Util {

void TimelineManager::StartTimeline(const std::string& id, TagList tags) {
    if (!_disable) _timelineTable[id] = {.Id = id, .StartTime = Elapsed(), .Tags = std::move(tags)};
}

void TimelineManager::EndTimeline(const std::string& id) {
    if (!_disable && DoesExist(id)) _timelineTable[id].EndTime = Elapsed();
}

void TimelineManager::PrintTimeline(const std::string& id) {
    if (DoesExist(id)) Log::Info(Describe(id));
}

void TimelineManager::PrintTimelineByTags(const TagList& tags) {
    const std::string text = DescribeAllWith(tags);
    Log::Info(text.empty() ? "Couldn't get proper timelines with the tags." : text);
}

void TimelineManager::PrintAllTimeline() {
    Log::Info(DescribeAllWith({}));
}

std::string TimelineManager::Describe(const std::string& id) {
    // Comes before the times are read: with EndTime still 0, a mark started at 1500 would give
    // -1500 as its length.
    if (IsRunning(id)) EndTimeline(id);
    return fmt::format("[{0}]\nElapsedTime: {1} secs\nStartTime: {2}\nEndTime: {3}", id, GetElapsedTime(id) / 1000.0,
                       GetStartTime(id), GetEndTime(id));
}

std::string TimelineManager::DescribeAllWith(const TagList& tags) {
    std::multimap<std::int64_t, std::string> byStart;
    for (const auto& entry : _timelineTable) {
        const Timeline& mark = entry.second;
        const auto carries = [&](const std::string& tag) { return std::ranges::count(mark.Tags, tag) > 0; };
        // True for an empty tag list, which is how PrintAllTimeline gets the whole table.
        if (std::ranges::all_of(tags, carries)) byStart.emplace(mark.StartTime, mark.Id);
    }
    std::string text;
    for (const auto& [start, id] : byStart) text += Describe(id) + "\n\n";
    return text;
}

} // namespace Orvane::Util
