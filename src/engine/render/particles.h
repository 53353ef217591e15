#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/art.h"
#include "engine/render/drawable.h"

namespace engine {

struct Between {
    float low = 0;
    float high = low;
};

// Distances are art pixels, times seconds, angles degrees.
struct ParticleDef {
    std::string art;
    int count = 12;      // In the burst, or alive at once in a stream.
    bool stream = false; // Each particle is born again when it dies.
    Between life{0.5f, 0.8f};
    Vec2 area{}; // The box that they are born in.
    Between speed{150, 350};
    float direction = 90;
    float spread = 360;
    float gravity = 0; // Downwards.
    float drag = 0;    // How fast the first speed dies away, in e-folds a second.
    Between size{0.6f, 1};
    float endSize = 0.3f; // As a share of the first.
    Between spin{};
    std::vector<Color> colors;
    bool additive = false;
    bool unscaled = false;
    bool destroysObject = false; // When a burst is over.
};

// A burst or a stream that plays from the moment it is enabled. Each particle's whole flight follows from its number
// and its age, so particles cost no logic and draw nothing from the game's generator.
class Particles : public Drawable {
public:
    explicit Particles(ParticleDef def);

    void Restart();
    // A stream's particles live out their lives, and no more are born.
    void StopEmitting() { stoppedAt = Now(); }

    void OnEnable() override { Restart(); }
    void Draw(Painter& painter) override;

private:
    double Now() const;
    void DrawParticle(Painter& painter, int number, float age) const;

    ParticleDef def;
    const Art& art;
    double startedAt = 0;
    std::optional<double> stoppedAt;
    std::uint64_t seed = 0;
};

// Plays a burst at that point of the parent; its object goes when it is over.
Object& Burst(Object& parent, Vec3 at, ParticleDef def);

} // namespace engine
