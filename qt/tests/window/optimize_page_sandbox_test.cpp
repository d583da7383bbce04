// The Optimize page over the real optimiser bridge, on real children in a
// sandbox: a tick and "Pause Selected Apps" stop a row's processes, its
// "Resume" lets them run again.
#include <gtest/gtest.h>

#include <memory>

#include <QQuickItem>
#include <QTest>

#include "qt/optimiser/optimize_bridge.hpp"
#include "page_stage.hpp"
#include "core/tests/optimiser/child_programs/proc_facts.hpp"
#include "core/tests/optimiser/child_programs/sandbox_children.hpp"
#include "core/tests/support/sandbox.hpp"

namespace tarven::qt::test {
namespace {

TEST(OptimizePageSandbox, PauseAndResumeARowFromThePage) {
    TARVEN_RUN_IN_SANDBOX();
    tarven::test::SandboxChildren kids;
    // Neither a privilege helper nor a sound: the page's road needs neither.
    OptimizeBridge bridge(QStringLiteral("/nonexistent/helper"), QStringLiteral("/nonexistent/sound"));
    auto stage = std::make_unique<WindowStage>();
    stage->publishOptimize(&bridge);
    QQuickWindow* window = stage->load();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    stage->showPage("optimize");
    stage->settle();
    QQuickItem* page = stage->page(5);
    clickOn(window, findItem(page, "tab1"));

    QQuickItem* row = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (row = findItem(page, "row:worker-a")) != nullptr; }));
    stage->settle();
    clickOn(window, findItem(row, "pick"));
    clickOn(window, findItem(page, "pauseButton"));
    auto both = [&](char state) {
        return tarven::test::process_state(kids.worker_a1) == state &&
               tarven::test::process_state(kids.worker_a2) == state;
    };
    ASSERT_TRUE(waitUntil([&] { return both('T'); }));
    ASSERT_TRUE(waitUntil([&] {
        row = findItem(page, "row:worker-a");
        return row && textOf(findItem(row, "rowNote")) == "Paused";
    }));
    EXPECT_EQ(tarven::test::process_state(kids.worker_b), 'S');
    EXPECT_EQ(textOf(findItem(page, "outcomeLine")), "All done.");
    stage->settle();

    clickOn(window, findItem(row, "resumeButton"));
    EXPECT_TRUE(waitUntil([&] { return both('S'); }));
    stage.reset();  // the window goes before the bridge
}

}  // namespace
}  // namespace tarven::qt::test
