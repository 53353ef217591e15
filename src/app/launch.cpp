#include "app/launch.h"

#include <iostream>

namespace app {
namespace {

// Says why on the terminal too, for whoever started the game from one.
template <typename Reason>
std::unique_ptr<CannotStart> Refuse(const Options& options, const Reason& reason) {
    std::cerr << reason.what() << '\n';
    return std::make_unique<CannotStart>(options, reason);
}

} // namespace

Launch::Launch(const Options& options) {
    try {
        app = std::make_unique<App>(options);
    } catch (const engine::FolderInUse& error) {
        refusal = Refuse(options, error);
    } catch (const engine::SaveUnreachable& error) {
        refusal = Refuse(options, error);
    }
}

engine::World& Launch::World() {
    return app ? app->world : refusal->world;
}

int Launch::Status() {
    return app && app->EndedSaved() ? 0 : 1;
}

} // namespace app
