#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/Graphic.h"

namespace tavrin {

struct Sprite;

// A burst of particles drawn as quads (a sprite, or plain squares) in the object's pivot-local space, so it
// moves with its object. Each Play throws burstCount particles from the pivot in a cone, which fly under
// gravity and blend from startColor to endColor (the graphic's colour tints both) until their lifetime ends.
// The random stream is seeded, so a run replays the same bursts; each Play continues the stream.
// Put it on an object of its own: an object draws one graphic. It never catches the pointer.
class ParticleSystem : public Graphic {
public:
    ParticleSystem() { raycastTarget = false; }

    int burstCount = 24;
    float lifetimeMinSeconds = 0.5f, lifetimeMaxSeconds = 0.9f;
    float speedMinUnits = 400, speedMaxUnits = 900;  // per second
    float directionDegrees = 90;                      // centre of the cone; 90 is up
    float spreadDegrees = 360;                        // width of the cone
    Vec2 gravityUnits{0, -1800};                      // per second squared
    float sizeMinUnits = 14, sizeMaxUnits = 26;
    float endSizeScale = 1;                           // size at the end of life, relative to the start
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    bool useUnscaledTime = false;

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite);
    void SetSeed(uint32_t seed);

    // Starts a new burst, replacing one in flight.
    void Play();
    // Removes every particle at once.
    void Stop();
    bool IsPlaying() const { return !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    TextureId Texture() const override;

protected:
    void Update() override;
    void OnDisable() override { Stop(); }
    void PopulateMesh(UiMesh& mesh, const Rect& localRect) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float ageSeconds;
        float lifetimeSeconds;
        float size;
    };
    float NextUnit();  // [0, 1)
    float Between(float a, float b) { return a + (b - a) * NextUnit(); }
    Particle Spawn();

    const Sprite* _sprite = nullptr;
    uint32_t _state = 0x9E3779B9u;
    std::vector<Particle> _particles;
};

}  // namespace tavrin
