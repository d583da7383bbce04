/*
 * Checks the window's theme tokens and the desktop scheme reading. The Tokens fixture loads the
 * window through a WindowStage, looks tokens up by name, and compares colours with the tables
 * below channel by channel. It also checks the window's own colour as the appearance changes
 * between dark, light and "system". The last test feeds assorted values to
 * DesktopScheme::portalPreference and checks the preference it returns.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>

#include "qt/qml/desktop_scheme.hpp"
#include "window_probe.hpp"
#include "window_stage.hpp"

namespace tarven::qt::test {
namespace {

// Builds a colour from float channels in the range 0 to 1.
QColor rgba(double r, double g, double b, double a) { return QColor::fromRgbF(float(r), float(g), float(b), float(a)); }

// The window's colour tokens as a person would look them up: dark, light.
struct ColourToken {
    const char* name;
    QColor dark;
    QColor light;
};

// Each row gives a token name, then its dark colour, then its light colour.
const ColourToken colourTokens[] = {
    {"canvas", QColor("#030305"), QColor("#F4F4F7")},
    {"canvasTop", QColor("#030305"), QColor("#FFFFFF")},
    {"glassTint", rgba(14 / 255.0, 15 / 255.0, 19 / 255.0, 0.58), rgba(250 / 255.0, 250 / 255.0, 253 / 255.0, 0.62)},
    {"rim", rgba(1, 1, 1, 0.14), rgba(0, 0, 0, 0.09)},
    {"shadow", QColor(Qt::transparent), rgba(0, 0, 0, 0.08)},
    {"sheenStart", rgba(1, 1, 1, 0.10), rgba(1, 1, 1, 0.10)},
    {"sheenMid", rgba(1, 1, 1, 0.01), rgba(1, 1, 1, 0.01)},
    {"sheenEnd", rgba(1, 1, 1, 0.04), rgba(1, 1, 1, 0.04)},
    {"caustic", rgba(1, 1, 1, 0.14), rgba(1, 1, 1, 0.55)},
    {"text", QColor("#FFFFFF"), QColor("#1D1D1F")},
    {"textSecondary", QColor("#98989D"), QColor("#58585D")},
    {"textTertiary", QColor("#7C7C80"), QColor("#76767B")},
    {"hairline", rgba(1, 1, 1, 0.08), rgba(0, 0, 0, 0.08)},
    {"fill", rgba(1, 1, 1, 0.12), rgba(0, 0, 0, 0.07)},
    {"fillPressed", rgba(1, 1, 1, 0.24), rgba(0, 0, 0, 0.16)},
    {"pill", rgba(1, 1, 1, 0.14), rgba(0, 0, 0, 0.08)},
    {"accent", QColor("#5AA9FF"), QColor("#005BB5")},
    {"accentFill", QColor("#0071E3"), QColor("#0071E3")},
    {"accentFillPressed", QColor("#0062C4"), QColor("#005BB5")},
    {"accentText", QColor("#FFFFFF"), QColor("#FFFFFF")},
    {"danger", QColor("#FF453A"), QColor("#D70015")},
    {"success", QColor("#30D158"), QColor("#248A3D")},
};

// The three ambient colours use the same hues in both modes; only their alpha differs, lower in
// light mode.
const QColor ambientDark[] = {rgba(0.263, 0.220, 0.792, 0.30), rgba(0.220, 0.741, 0.973, 0.18),
                              rgba(0.859, 0.153, 0.467, 0.16)};
const QColor ambientLight[] = {rgba(0.263, 0.220, 0.792, 0.13), rgba(0.220, 0.741, 0.973, 0.10),
                               rgba(0.859, 0.153, 0.467, 0.08)};

// Colours go through float channels, so exact equality could fail on rounding; each channel is
// allowed a difference below 1e-6.
bool sameColour(const QColor& a, const QColor& b) {
    return std::abs(a.redF() - b.redF()) < 1e-6f && std::abs(a.greenF() - b.greenF()) < 1e-6f &&
           std::abs(a.blueF() - b.blueF()) < 1e-6f && std::abs(a.alphaF() - b.alphaF()) < 1e-6f;
}

class Tokens : public ::testing::Test {
protected:
    void SetUp() override {
        window = stage.load();
        ASSERT_NE(window, nullptr);
    }
    // The appearance test installs a dark palette for the whole application. Restoring the default
    // here keeps later tests from seeing a dark desktop.
    void TearDown() override { QGuiApplication::setPalette(QPalette()); }

    WindowStage stage;
    QQuickWindow* window = nullptr;
};

TEST_F(Tokens, EveryTokenHoldsItsValueInBothModes) {
    for (const bool dark : {true, false}) {
        stage.store().setAppearance(dark ? "dark" : "light");
        SCOPED_TRACE(dark ? "dark" : "light");
        EXPECT_EQ(stage.token("dark").toBool(), dark);
        for (const ColourToken& token : colourTokens) {
            const QColor wanted = dark ? token.dark : token.light;
            const QColor actual = stage.token(token.name).value<QColor>();
            EXPECT_TRUE(sameColour(actual, wanted)) << token.name << " is " << actual.name(QColor::HexArgb);
        }
        const QVariantList ambient = stage.token("ambient").toList();
        ASSERT_EQ(ambient.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(sameColour(ambient[i].value<QColor>(), dark ? ambientDark[i] : ambientLight[i])) << i;
    }
    // The loop ends in light mode, where accentFillPressed and accent are both #005BB5, so the two
    // must be equal.
    EXPECT_EQ(stage.token("accentFillPressed").value<QColor>(), stage.token("accent").value<QColor>());

    const struct {
        const char* name;
        double value;
    } constants[] = {{"gutter", 16},          {"pageMargin", 40},     {"spacing", 16},       {"sidebarWidth", 200},
                     {"radiusCard", 22},      {"radiusControl", 14},  {"radiusSmall", 7},    {"pressSpring", 1378},
                     {"pressDamping", 0.6},   {"snappySpring", 525},  {"snappyDamping", 0.76},
                     {"pageSpring", 300},     {"pageDamping", 0.87}};
    for (const auto& constant : constants) EXPECT_DOUBLE_EQ(stage.token(constant.name).toDouble(), constant.value) << constant.name;
}

TEST_F(Tokens, AppearanceSwitchesLiveAndSystemFollowsTheDesktop) {
    stage.store().setAppearance("dark");
    EXPECT_EQ(window->color(), QColor("#030305"));
    stage.store().setAppearance("light");
    EXPECT_EQ(window->color(), QColor("#F4F4F7"));

    // "system" reads the desktop: a light palette here, then a dark one.
    stage.store().setAppearance("system");
    EXPECT_FALSE(stage.token("dark").toBool());
    EXPECT_EQ(window->color(), QColor("#F4F4F7"));
    QPalette darkDesktop;
    // Only the Window colour is set to a dark grey. The switch to dark may not be immediate, so
    // the test waits for the dark token.
    darkDesktop.setColor(QPalette::Window, QColor("#202020"));
    QGuiApplication::setPalette(darkDesktop);
    EXPECT_TRUE(waitUntil([&] { return stage.token("dark").toBool(); }));
    EXPECT_EQ(window->color(), QColor("#030305"));

    // A forced mode wins over the desktop.
    stage.store().setAppearance("light");
    EXPECT_EQ(window->color(), QColor("#F4F4F7"));
}

TEST(DesktopSchemeTest, ReadsThePortalPreference) {
    const struct {
        QVariant value;
        int preference;
    } cases[] = {{QVariant(1u), 1}, {QVariant(2u), 2}, {QVariant(0u), 0}, {QVariant(7u), 0},
                 {QVariant(QStringLiteral("dark")), 0}, {QVariant::fromValue(QDBusVariant(QVariant(1u))), 1}, {QVariant(), 0}};
    for (const auto& c : cases) EXPECT_EQ(DesktopScheme::portalPreference(c.value), c.preference) << c.value.typeName();
}

}  // namespace
}  // namespace tarven::qt::test
