#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Loopback traffic must never go through a proxy of the environment.
    qputenv("NO_PROXY", "127.0.0.1,localhost");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
