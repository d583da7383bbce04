// The product list fetched from the configured address over HTTPS, with the
// test server's certificate as the only one trusted.
#include <QVariant>

#include "program_journey.hpp"
#include "journey_steps.hpp"

namespace tarven::qt::journey {
namespace {

class ServedListJourney : public ProgramJourney {};

TEST_F(ServedListJourney, TheConfiguredAddressFillsTheLineUp) {
    writeConfig({{"manifest_url", address("journey-list.json")}});
    const int status = runProgram({}, [&](const StartedProgram& program) {
        ASSERT_TRUE(waitForIdleStore(program));
        EXPECT_EQ(program.store.manifestUrl(), address("journey-list.json"));
        EXPECT_EQ(program.store.catalog()->property("totalCount").toInt(), 7);
        EXPECT_EQ(textOf(item(program, QStringLiteral("countLine"))), "7 products");
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(requestsFor("/files/journey-list.json"), 1);
}

}  // namespace
}  // namespace tarven::qt::journey
