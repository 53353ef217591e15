/*
 * Holds a table of marks that callers open and close by id, then read as times or print to the
 * log. One clock reading, taken when the manager is built, is the zero point of the stored times.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace Orvane::Util {

// Named timing marks, for finding out where time goes. Times are milliseconds since the manager was made.
class TimelineManager {
public:
    using TagList = std::vector<std::string>;

    struct Timeline {
        std::string Id;
        std::int64_t StartTime = 0;
        // 0 stands for not ended yet; IsRunning relies on it.
        std::int64_t EndTime = 0;
        TagList Tags;
    };

    // Lasts for the manager's life, as no method turns it back.
    void DisableTimeline() { _disable = true; }
    bool IsDisabled() const { return _disable; }
    void StartTimeline(const std::string& id, TagList tags = {});
    void EndTimeline(const std::string& id);
    bool DoesExist(const std::string& id) const { return _timelineTable.contains(id); }
    bool IsRunning(const std::string& id) const { return GetStartTime(id) > 0 && GetEndTime(id) == 0; }

    // Each is -1 for an id that has no mark.
    std::int64_t GetStartTime(const std::string& id) const {
        // at() keeps the lookup const; operator[] would add an empty mark for an unknown id.
        return DoesExist(id) ? _timelineTable.at(id).StartTime : -1;
    }
    std::int64_t GetEndTime(const std::string& id) const { return DoesExist(id) ? _timelineTable.at(id).EndTime : -1; }
    // A mark that ran from 1500 to 4000 gives 2500.
    std::int64_t GetElapsedTime(const std::string& id) const {
        return DoesExist(id) ? GetEndTime(id) - GetStartTime(id) : -1;
    }

    void PrintTimeline(const std::string& id);
    void PrintTimelineByTags(const TagList& tags);
    void PrintAllTimeline();
    void Clear() { _timelineTable.clear(); }

private:
    std::int64_t Elapsed() const { return engine::Now().milliseconds - _startTime.milliseconds; }
    std::string Describe(const std::string& id);
    std::string DescribeAllWith(const TagList& tags);

    std::map<std::string, Timeline> _timelineTable;
    engine::DateTime _startTime = engine::Now();
    bool _disable = false;
};

} // namespace Orvane::Util
