#include "MiniGameRun.h"

#include <gtest/gtest.h>

#include "PngCompare.h"
#include "RunBinary.h"

namespace E2e {

namespace fs = std::filesystem;

void ExpectAPicture(const fs::path& shot, int width, int height, const std::string& area) {
  Image image;
  std::string error;
  ASSERT_TRUE(LoadPng(shot, image, &error)) << shot << ": " << error;
  EXPECT_EQ(image.width, width);
  EXPECT_EQ(image.height, height);
  KeepShot(shot, area);
}

std::size_t CountOf(const std::string& text, const std::string& fragment) {
  std::size_t n = 0;
  for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

}  // namespace E2e
