// The window loaded in the dark over the stand-in store's line-up, shown and
// laid out: the starting point of the Discover, Product and consent checks.
#pragma once

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTest>

#include "line_up_fixture.hpp"
#include "window_stage.hpp"

namespace tarven::qt::test {

class LineUpWindow : public ::testing::Test {
protected:
    void SetUp() override {
        stage.store().setAppearance("dark");
        fillLineUp(stage.store());
        window = stage.load();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        stage.settle();
    }

    WindowStage stage;
    QQuickWindow* window = nullptr;
};

}  // namespace tarven::qt::test
