#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/audio/RecordingAudioBackend.h"
#include "game/core/SaveData.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/SoundService.h"
#include "platform/haptics/RecordingHapticsBridge.h"
#include "tests/support/TestSupport.h"

namespace tavrin::test {

// A started scene on the manual clock with its tween manager, a canvas fed by a test input queue, the
// sound service on a recording audio backend and haptics on a recording bridge.
class MotionFixture : public ::testing::Test {
protected:
    MotionFixture() {
        Resources::SetRoot(AssetsDir());
        Audio::SetBackend(&audio);
        Haptics::ResetForTests();
        Haptics::SetBridge(&haptics);
        s.scene.AddSystem(tweens);
        canvas.SetInput(&input);
        SoundService& sound = s.scene.CreateObject("Sound").AddComponent<SoundService>();
        sound.Init(save);
        std::vector<SoundService::NamedClip> table;
        for (std::string_view name : SoundService::EffectNames) {
            clips.push_back({std::string(name), {}});
            table.push_back({std::string(name), &clips.back()});
        }
        sound.SetSfxClips(std::move(table));
        s.Frames(1);
    }
    ~MotionFixture() override {
        Haptics::ResetForTests();
        EngineContext::Current().Reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            s.Frames(1);
            canvas.BuildDrawList();
        }
    }
    // Frames until `seconds` of game time have passed since now.
    void Seconds(double seconds) {
        const double until = s.scene.GetTime().time + seconds - 1e-9;
        for (int i = 0; i < 36000 && s.scene.GetTime().time < until; ++i) Frames(1);
    }

    // A child centred on its anchor point at an offset (canvas units, y up).
    static GameObject& Box(GameObject& parent, const char* name, Vec2 position = {}, Vec2 size = {100, 100}) {
        GameObject& o = parent.CreateChild(name);
        o.rect.anchoredPosition = position;
        o.rect.sizeDelta = size;
        return o;
    }
    static Vec2 Screen(Vec2 offsetFromCentre) {
        return CanvasToScreen({CanvasWidthUnits / 2 + offsetFromCentre.x, CanvasHeightUnits / 2 + offsetFromCentre.y});
    }

    std::vector<std::string> Sounds() const { return audio.PlayedClips(); }
    int LightImpacts() const {
        int n = 0;
        for (const auto& call : haptics.calls) n += call == RecordingHapticsBridge::Call{"impact", int32_t{0}};
        return n;
    }

    RecordingAudioBackend audio;
    RecordingHapticsBridge haptics;
    SaveData save;
    std::deque<AudioClip> clips;  // addresses stay put as it grows
    ManualScene s;
    TweenManager tweens{s.scene.GetTime()};
    GameObject& root = s.scene.CreateObject("Canvas");
    UiCanvas& canvas = root.AddComponent<UiCanvas>();
    InputQueue input;
};

}  // namespace tavrin::test
