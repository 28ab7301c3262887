#pragma once
// A runtime reading scenes and resources from a content folder of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "ContentFolder.h"
#include "Probes.h"
#include "engine/authoring/Json.h"
#include "engine/authoring/SceneBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace AuthoringTest {

class AuthoringFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Events().clear();
    Engine::Authoring::InstallSceneBuilder(rt, content.Root());
  }
  void TearDown() override { Events().clear(); }

  // "file:line:column" of the first `token` in a text, found by plain search: the place a message
  // about that value must name.
  static std::string At(const std::string& file, const std::string& text, const std::string& token, std::size_t from = 0) {
    const auto offset = text.find(token, from);
    EXPECT_NE(offset, std::string::npos) << token;
    const auto p = Engine::Authoring::PositionOf(text, offset);
    return file + ":" + std::to_string(p.line) + ":" + std::to_string(p.column);
  }

  ContentFolder content;
  LogCapture log;
  Engine::Runtime rt;
};

}  // namespace AuthoringTest
