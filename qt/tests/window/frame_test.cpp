#include <gtest/gtest.h>

#include <QQuickItem>

#include "window_stage.hpp"

namespace tarven::qt::test {
namespace {

TEST(Frame, LoadsTheWindow) {
    WindowStage stage;
    QQuickWindow* window = stage.load();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), 1000);
}

}  // namespace
}  // namespace tarven::qt::test
