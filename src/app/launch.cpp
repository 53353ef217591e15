#include "app/launch.h"

#include <iostream>

namespace app {

Launch::Launch(const Options& options) {
    try {
        app = std::make_unique<App>(options);
    } catch (const engine::FolderInUse& error) {
        std::cerr << error.what() << '\n';
        refusal = std::make_unique<CannotStart>(options, error);
    } catch (const engine::SaveUnreachable& error) {
        std::cerr << error.what() << '\n';
        refusal = std::make_unique<CannotStart>(options, error);
    }
}

engine::World& Launch::World() {
    return app ? app->world : refusal->world;
}

int Launch::Status() {
    return app && app->EndedSaved() ? 0 : 1;
}

} // namespace app
