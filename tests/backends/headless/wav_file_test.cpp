// WAV files as players and measuring tools read them: the header, the samples, the clipping.
#include "backends/headless/wav_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace sr {
namespace {

// The test writes a small file with writeWav(), reads it back whole and checks the header fields
// at their byte offsets, then the samples, so the writer is checked against the format and not
// against a reader of its own.
std::vector<unsigned char> bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// WAV numbers are little-endian, so the loop starts at the highest byte: 0x22, 0x56 gives 0x5622,
// which is 22050.
std::uint32_t field(const std::vector<unsigned char>& b, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
  return v;
}

TEST(WavFile, WritesA16BitMonoFileWithClippedSamples) {
  auto path = std::filesystem::temp_directory_path() / "sr_wav_file_test.wav";
  ASSERT_TRUE(writeWav(path.string(), Pcm{22050, {0.f, 0.5f, -1.f, 2.f, -3.f}}));
  std::vector<unsigned char> b = bytesOf(path);
  // Removed before the checks on the content, so that a failing one leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_EQ(b.size(), 44u + 10u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  EXPECT_EQ(field(b, 4, 4), b.size() - 8);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(field(b, 22, 2), 1u);  // channels
  EXPECT_EQ(field(b, 24, 4), 22050u);
  EXPECT_EQ(field(b, 34, 2), 16u);  // bits
  EXPECT_EQ(field(b, 40, 4), 10u);
  std::vector<std::int16_t> samples;
  for (std::size_t at = 44; at < b.size(); at += 2)
    samples.push_back(static_cast<std::int16_t>(field(b, at, 2)));
  // The scale is 32767 on both sides, so -1 gives -32767 and not -32768; 0.5 gives 16383.5,
  // rounded to 16384.
  EXPECT_EQ(samples, (std::vector<std::int16_t>{0, 16384, -32767, 32767, -32767}));
}

TEST(WavFile, AFolderThatCannotTakeTheFileReportsFailure) {
  EXPECT_FALSE(writeWav("/nonexistent-folder/x.wav", Pcm{8000, {0.f}}));
}

}  // namespace
}  // namespace sr
