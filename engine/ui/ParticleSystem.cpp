/*
 * Simulates a burst on the CPU and draws it as quads. Play fills the particle list from the seeded
 * generator, Update ages and moves what is in it, and PopulateMesh turns the survivors into tinted
 * quads. Changes to the list mark the mesh dirty, while an empty list ends Update early, so an
 * idle system asks for no rebuild.
 */
#include "engine/ui/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/ShapeMesh.h"
#include "engine/ui/Sprite.h"

namespace tavrin {
namespace {
constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void ParticleSystem::SetSprite(const Sprite* sprite) {
    if (_sprite == sprite) return;
    _sprite = sprite;
    SetMaterialDirty();
    SetVerticesDirty();
}

TextureId ParticleSystem::Texture() const { return SpriteDrawable(_sprite) ? _sprite->texture : 0; }

// xorshift32: tiny, and the same on every platform (the standard distributions are not).
void ParticleSystem::SetSeed(uint32_t seed) { _state = seed ? seed : 0x9E3779B9u; }

// The state must never be 0, because the shifts would keep it 0 for good; hence SetSeed swaps a
// zero seed. The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and
// never 1.
float ParticleSystem::NextUnit() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state >> 8) * (1.0f / 16777216.0f);
}

ParticleSystem::Particle ParticleSystem::Spawn() {
    // These four draws happen in a fixed order; reordering them changes what a given seed replays.
    // With direction 90 and spread 360 the angle runs from -90 to just under 270 degrees.
    const float angle = (directionDegrees + (NextUnit() - 0.5f) * spreadDegrees) * DegreesToRadians;
    const float speed = Between(speedMinUnits, speedMaxUnits);
    const float lifetime = Between(lifetimeMinSeconds, lifetimeMaxSeconds);
    const float size = Between(sizeMinUnits, sizeMaxUnits);
    return {{0, 0}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0, lifetime, size};
}

void ParticleSystem::Play() {
    _particles.clear();
    for (int i = 0; i < burstCount; ++i) {
        Particle p = Spawn();
        // Dropped only after spawning, so it still uses up its four draws. A zero lifetime would
        // make PopulateMesh divide by zero.
        if (p.lifetimeSeconds > 0) _particles.push_back(p);
    }
    MarkMeshDirty();
}

void ParticleSystem::Stop() {
    _particles.clear();
    MarkMeshDirty();
}

void ParticleSystem::Update() {
    if (_particles.empty()) return;
    const Time& time = GetTime();
    const auto dt = static_cast<float>(useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    for (size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.ageSeconds += dt;
        if (p.ageSeconds >= p.lifetimeSeconds) {
            p = _particles.back();  // order does not matter, and this never allocates
            _particles.pop_back();
            // The index stays put: the slot now holds the former last particle, which has not been
            // aged this frame.
            continue;
        }
        // Velocity changes first, so this frame's move already includes the new gravity.
        p.velocity = p.velocity + gravityUnits * dt;
        p.position = p.position + p.velocity * dt;
        ++i;
    }
    MarkMeshDirty();
}

void ParticleSystem::PopulateMesh(UiMesh& mesh, const Rect&) {
    const Rect uv = SpriteDrawable(_sprite) ? QuadUv(*_sprite) : Rect{0, 0, 1, 1};
    const Color tint = GetColor();
    for (const Particle& p : _particles) {
        const float t = p.ageSeconds / p.lifetimeSeconds;
        const float size = p.size * Lerp(1.0f, endSizeScale, t);
        const Rect quad{p.position.x - size * 0.5f, p.position.y - size * 0.5f, size, size};
        mesh.AddQuad(quad, uv, Color32::From(Multiply(Lerp(startColor, endColor, t), tint)));
    }
}

}  // namespace tavrin
