#pragma once

#include <functional>
#include <utility>

namespace engine {

namespace detail {
void OnResetStatics(std::function<void()> reset);
}

// Storage for a static variable that must not outlive one run of the app:
//     inline int& iNewStar = engine::Static(2);
// It returns to its start value whenever a World is destroyed, so an app built afterwards starts clean.
template <typename T>
T& Static(T start = T{}) {
    T* value = new T(start); // Reachable through the reset list for the life of the process.
    detail::OnResetStatics([value, start = std::move(start)] { *value = start; });
    return *value;
}

void ResetStatics();

} // namespace engine
