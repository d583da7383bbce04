// The product list fetched from the configured address over HTTPS, with the
// test server's certificate as the only one trusted.
#include <QVariant>

#include "program_road.hpp"
#include "road_steps.hpp"

namespace tarven::qt::road {
namespace {

class ServedListRoad : public ProgramRoad {};

TEST_F(ServedListRoad, TheConfiguredAddressFillsTheLineUp) {
    writeConfig({{"manifest_url", address("road-list.json")}});
    const int status = runProgram({}, [&](const StartedProgram& program) {
        ASSERT_TRUE(waitForIdleStore(program));
        EXPECT_EQ(program.store.manifestUrl(), address("road-list.json"));
        EXPECT_EQ(program.store.catalog()->property("totalCount").toInt(), 7);
        EXPECT_EQ(textOf(item(program, QStringLiteral("countLine"))), "7 products");
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(requestsFor("/files/road-list.json"), 1);
}

}  // namespace
}  // namespace tarven::qt::road
