#pragma once

#include <functional>
#include <string>
#include <vector>

namespace drive {

// There is one world to a process, so work on several cores takes several processes. Runs `job` for each number
// below `count` in forked workers and answers what it returned; a job whose worker died answers an empty text.
// Call it while no app exists and nothing has been drawn. BURROWICK_WORKERS limits how many run at once.
std::vector<std::string> InWorkers(int count, const std::function<std::string(int)>& job);

} // namespace drive
