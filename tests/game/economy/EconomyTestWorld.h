#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/UtcClock.h"
#include "engine/ui/ImageDecoder.h"
#include "engine/ui/Sprite.h"
#include "game/core/SaveManager.h"
#include "game/economy/WalletService.h"
#include "tests/game/ui/MotionTestSupport.h"

namespace tavrin::test {

// The motion fixture plus a loaded save manager, a wallet on its record, a pinned UTC clock and icons.
class EconomyWorld : public MotionFixture {
protected:
    EconomyWorld() {
        // Game tests have no PNG codec: every icon file decodes to one pixel, so icons are real sprites.
        ImageDecoder::Set([](const std::filesystem::path&) {
            return std::optional<DecodedImage>(DecodedImage{1, 1, std::vector<uint8_t>(4, 255)});
        });
        SaveManager::SetDataFolder(dir.Path());
        SaveManager::EnsureInstanceExists(s.scene);
        wallet.Init(Data());
        SetUtc({2026, 3, 14}, 12 * 3600);
    }
    ~EconomyWorld() override {
        UtcClock::UseSystem();
        ClearSpriteCache();
        ImageDecoder::Set({});
    }

    SaveData& Data() { return SaveManager::I->Data; }
    static void SetUtc(UtcDate date, int64_t secondsIntoDay) {
        UtcClock::Set(UtcClock::FromDate(date) + secondsIntoDay * UtcClock::TicksPerSecond);
    }
    static void NextDays(int days) { UtcClock::Advance(days * UtcClock::TicksPerDay); }
    // A pending change reaches the disk only when something marked the save dirty.
    bool MarkedDirty() {
        const std::filesystem::path path = dir.Path() / SaveManager::FileName;
        std::filesystem::remove(path);
        SaveManager::I->ForceSaveNow();
        return std::filesystem::exists(path);
    }

    TempDir dir;
    WalletService& wallet = s.scene.CreateObject("Wallet").AddComponent<WalletService>();
};

}  // namespace tavrin::test
