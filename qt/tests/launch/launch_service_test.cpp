/*
 * Checks that LaunchService::open() makes one attempt only. It hands the opener function the bare
 * minecraft-launcher URL and turns the opener's boolean answer into the opened flag and a sentence
 * for the status line. The sentences are looked up in the LaunchService translation context. With
 * an empty opener the URL goes to the desktop's URL handlers instead, which a local QObject stands
 * in for here.
 */
#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

#include "qt/tests/gui_support/context_translator.hpp"
#include "qt/launch/launch_service.hpp"

namespace {

using tarven::qt::LaunchService;

const QString openSentence = "The Minecraft Launcher is open. Choose your Fabric profile and press Play.";
const QString closedSentence =
    "The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.";

// Checks the parts and the whole text, so that a URL with a host or a different path cannot pass.
void expectLauncherUrl(const QUrl& url) {
    EXPECT_EQ(url.scheme(), "minecraft-launcher");
    EXPECT_TRUE(url.host().isEmpty());
    EXPECT_EQ(url.path(), "/");
    EXPECT_EQ(url.toString(), "minecraft-launcher:///");
}

TEST(LaunchService, HandsTheLauncherUrlToTheOpenerAndWordsItsAnswer) {
    // The same checks run for an opener that succeeds and for one that fails.
    for (const bool answer : {true, false}) {
        QList<QUrl> received;
        const LaunchService service([&](const QUrl& url) {
            received.append(url);
            return answer;
        });
        const LaunchService::Result result = service.open();
        ASSERT_EQ(received.size(), 1) << "one attempt, no retry";
        expectLauncherUrl(received.first());
        EXPECT_EQ(result.opened, answer);
        EXPECT_EQ(result.message, answer ? openSentence : closedSentence);
    }
}

TEST(LaunchService, WordsTheResultInItsOwnTranslationContext) {
    // While the translator is installed, the message must equal the translator's text for the
    // sentence, so the lookup must use the LaunchService context.
    const tarven::qt::test::ContextTranslator translator("LaunchService");
    EXPECT_EQ(LaunchService([](const QUrl&) { return true; }).open().message,
              tarven::qt::test::ContextTranslator::translated(openSentence));
    EXPECT_EQ(LaunchService([](const QUrl&) { return false; }).open().message,
              tarven::qt::test::ContextTranslator::translated(closedSentence));
}

// Stands in for the desktop's handler of the launcher's scheme.
class LauncherHandler : public QObject {
    Q_OBJECT
public:
    // Every URL the handler slot received, in order.
    QList<QUrl> received;
public slots:
    void handle(const QUrl& url) { received.append(url); }
};

TEST(LaunchService, AnEmptyOpenerGoesThroughTheDesktopUrlHandlers) {
    LauncherHandler handler;
    // The slot is named as a string, so QDesktopServices calls handle() by name through the
    // meta-object system.
    QDesktopServices::setUrlHandler("minecraft-launcher", &handler, "handle");
    const LaunchService::Result result = LaunchService(LaunchService::Opener()).open();
    // Unset before any assertion, since a failing ASSERT returns early and would leave the handler
    // registered.
    QDesktopServices::unsetUrlHandler("minecraft-launcher");
    ASSERT_EQ(handler.received.size(), 1);
    expectLauncherUrl(handler.received.first());
    // The opening counts as done once the registered handler took the URL.
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(result.message, openSentence);
}

}  // namespace

#include "launch_service_test.moc"
