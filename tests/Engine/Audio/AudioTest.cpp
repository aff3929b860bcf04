/*
 * Exercises the sound player against real files, both closed and opened on the dummy output, so no
 * sound hardware is needed. The fixture writes one playable tone and one broken file, a catalog
 * finds them by key, and the tests read the outcome from the effects list and the captured error
 * log. Load and Play work before Open; decoding waits until the output is open.
 */
#include "Engine/Audio/Audio.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

// A folder of sounds: a short valid tone and a file that only claims to be one.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        std::filesystem::create_directories(folder / "sounds");
        WriteTone(folder / "sounds" / "Blip.wav");
        std::ofstream(folder / "sounds" / "Garbage.wav") << "RIFF, but nothing of a wave";
    }
    // A test's catalog and player are locals, gone before this runs, so they no longer use the
    // folder when it is deleted.
    ~AudioTest() override { std::filesystem::remove_all(folder); }

    static void WriteTone(const std::filesystem::path& path) {
        // At 22050 samples a second, 2205 samples last a tenth of a second.
        const std::uint32_t rate = 22050, samples = 2205;
        std::vector<char> bytes;
        // Appends the lowest byte first, as WAV requires: 22050 is 0x5622, so four bytes come out
        // as 22 56 00 00.
        auto put = [&bytes](std::uint32_t value, int size) {
            for (int i = 0; i < size; ++i)
                bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        // Copies exactly four characters, leaving out the terminating zero that would shift the
        // fields after it.
        auto tag = [&bytes](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
        tag("RIFF");
        // The size counts what follows this field: 36 header bytes plus 2205 * 2 bytes of samples,
        // 4446 in total.
        put(36 + samples * 2, 4);
        tag("WAVE");
        tag("fmt ");
        // Format block of 16 bytes: PCM, one channel, the rate, 44100 bytes a second, 2 bytes per
        // sample frame, 16 bits.
        put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
        tag("data");
        put(samples * 2, 4);
        // A square wave with a period of 50 samples, so 22050 / 50 = 441 Hz. The cast wraps -8000
        // to 57536, its 16-bit two's complement form.
        for (std::uint32_t i = 0; i < samples; ++i)
            put(static_cast<std::uint16_t>(i % 50 < 25 ? 8000 : -8000), 2);
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
    }

    // Initialised before the constructor body, which already writes into it. The process id keeps
    // test processes running at the same time apart.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("beach-audio-" + std::to_string(::getpid()));
};

TEST_F(AudioTest, ClosedAudioCountsPlaysWithoutTouchingADevice) {
    test_support::LogCapture log;
    AssetCatalog catalog(folder);
    Audio audio(catalog);
    // While closed, Load succeeds without decoding, which is why loaded is still false below.
    EXPECT_TRUE(audio.Load("sounds/Blip"));
    audio.Play("sounds/Blip");
    audio.Play("sounds/Blip");
    ASSERT_EQ(audio.effects().size(), 1u);
    EXPECT_EQ(audio.effects()[0].plays, 2);
    EXPECT_FALSE(audio.effects()[0].loaded);
    EXPECT_FALSE(audio.isOpen());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(AudioTest, DummyOutputDecodesWhatWasLoadedBeforeAndPlaysIt) {
    test_support::LogCapture log;
    AssetCatalog catalog(folder);
    Audio audio(catalog);
    audio.Load("sounds/Blip");
    ASSERT_TRUE(audio.Open(AudioOutput::Dummy));
    EXPECT_TRUE(audio.effects()[0].loaded);
    audio.Play("sounds/Blip");
    EXPECT_EQ(audio.effects()[0].plays, 1);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(AudioTest, MissingOrUnreadableSoundsLogOnceAndStaySilent) {
    test_support::LogCapture log;
    AssetCatalog catalog(folder);
    Audio audio(catalog);
    ASSERT_TRUE(audio.Open(AudioOutput::Dummy));
    EXPECT_FALSE(audio.Load("sounds/Nothing"));
    EXPECT_FALSE(audio.Load("sounds/Garbage"));
    audio.Play("sounds/Nothing");
    audio.Play("sounds/Garbage");
    audio.Play("sounds/Garbage");
    // Five calls, two errors: the failed loads report, and the later plays of the same keys add
    // nothing.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("no sound \"sounds/Nothing\""), std::string::npos);
    EXPECT_NE(log.errors[1].find("Garbage.wav is no readable sound"), std::string::npos);
    // Index 1 is Garbage, since the missing sound takes an entry too. Plays are counted even for a
    // broken sound.
    EXPECT_TRUE(audio.effects()[1].broken);
    EXPECT_EQ(audio.effects()[1].plays, 2);
}

TEST_F(AudioTest, VolumeIsClampedAndMuteIsKeptApart) {
    AssetCatalog catalog(folder);
    Audio audio(catalog);
    audio.SetVolume(3.0f);
    EXPECT_EQ(audio.volume(), 1.0f);
    audio.SetVolume(-1.0f);
    EXPECT_EQ(audio.volume(), 0.0f);
    audio.SetVolume(0.5f);
    // NaN compares false with both limits and would slip through a plain clamp, so it has to leave
    // the old volume in place.
    audio.SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(audio.volume(), 0.5f);
    audio.SetMuted(true);
    EXPECT_TRUE(audio.muted());
    EXPECT_EQ(audio.volume(), 0.5f);
}

}  // namespace
}  // namespace engine
