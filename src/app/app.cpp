#include "app/app.h"

#include "engine/scene/scenes.h"

namespace app {

using engine::Audio;

App::App(const Options& options)
    : host(options.host), audio(options.sound ? Audio::Output::Device : Audio::Output::Silent), world(options.seed) {
    if (!options.scene.empty()) world.GetScenes().LoadAsync(options.scene);
}

} // namespace app
