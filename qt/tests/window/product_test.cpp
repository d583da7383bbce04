/*
 * Tests the product view of the window by putting a catalogue entry into "productView" and reading
 * its title, facts, tagline, what's-new block, history sheet, action button with its reason line,
 * website button and text formats. The Product fixture builds on LineUpWindow's stage, finds the
 * view and its "historySheet" child, and shows the first of sevenProducts before each test. Tests
 * set store state such as busy, pack root and launch readiness, then call show(), which settles so
 * the bindings have updated before any item is read.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QQuickItem>
#include <QTest>
#include <QUrl>

#include "line_up_fixture.hpp"
#include "line_up_window.hpp"
#include "page_probe.hpp"
#include "window_probe.hpp"
#include "window_stage.hpp"

namespace tarven::qt::test {
namespace {

// Stands in for the desktop's handlers: records what would have opened.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    // URLs the desktop would have opened, in click order.
    QList<QUrl> urls;

public slots:
    // A slot because QDesktopServices::setUrlHandler invokes the handler by method name, here
    // "open".
    void open(const QUrl& url) { urls << url; }
};

class Product : public LineUpWindow {
protected:
    void SetUp() override {
        LineUpWindow::SetUp();
        // If the base set-up failed fatally there is no stage to search, so the rest is skipped.
        if (HasFatalFailure()) return;
        view = stage.item("productView");
        ASSERT_NE(view, nullptr);
        // The sheet is found with findChild rather than findItem; its items are reached through
        // its contentItem in sheetItem().
        sheet = view->findChild<QObject*>("historySheet");
        ASSERT_NE(sheet, nullptr);
        show(sevenProducts().first().toMap());
    }

    void show(const QVariantMap& entry) {
        // Each show resets discoverPage's productRow to 0 and replaces the entry; settle() lets
        // the bindings catch up before anything is read.
        stage.item("discoverPage")->setProperty("productRow", 0);
        view->setProperty("entry", entry);
        stage.settle();
    }
    QQuickItem* item(const char* name) const { return findItem(view, name); }
    QString text(const char* name) const { return item(name)->property("text").toString(); }
    bool shown(const char* name) const { return item(name)->isVisible(); }
    QStringList facts() const {
        QStringList values;
        // Fact values in tree order; for the first product these are version, size, game version
        // and site.
        for (QQuickItem* value : itemsNamed(view, "factValue")) values << value->property("text").toString();
        return values;
    }
    QString sizeText(const QVariant& bytes) const {
        QVariant text;
        // sizeText is a QML function on the view, called through the meta-object with a QVariant
        // argument and return, so its formatting can be checked on raw byte counts without
        // building an entry.
        QMetaObject::invokeMethod(view, "sizeText", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, bytes));
        return text.toString();
    }
    QQuickItem* sheetItem(const char* name) const {
        return findItem(sheet->property("contentItem").value<QQuickItem*>(), name);
    }
    bool sheetOpen() const { return sheet->property("opened").toBool(); }
    void openSheet() {
        clickOn(window, item("historyButton"));
        // The click only starts the opening; waitUntil runs the event loop until opened turns
        // true, and the assertion fails if it never does.
        ASSERT_TRUE(waitUntil([&] { return sheetOpen(); }));
        stage.settle();
    }

    QQuickItem* view = nullptr;
    QObject* sheet = nullptr;
};

// An empty map leaves every fact on its placeholder and the action button labelled "Get" but
// disabled.
TEST_F(Product, AnEmptyEntryShowsWhatIsMissing) {
    show({});
    EXPECT_EQ(text("productTitle"), "");
    EXPECT_FALSE(shown("productName"));
    EXPECT_FALSE(shown("productTagline"));
    EXPECT_EQ(facts(), QStringList({"Not published", "Not published", "Not stated", "Not published"}));
    EXPECT_FALSE(shown("whatsNew"));
    EXPECT_EQ(text("reasonLine"), "This product is not installed from here.");
    EXPECT_EQ(findItem(item("actionButton"), "label")->property("text").toString(), "Get");
    EXPECT_FALSE(item("actionButton")->isEnabled());
    EXPECT_FALSE(item("websiteButton")->isEnabled());
}

// One MB is 1048576 bytes and rounding is half up: 52428 bytes is 0.04999 MB and gives 0.0, 52429
// is 0.05000 and gives 0.1, 262144 is 0.25 and gives 0.3. Null, zero, negative and non-numeric
// input give "Not published".
TEST_F(Product, SizeTextWritesMegabytesWithOneDecimalHalfUp) {
    const struct {
        QVariant bytes;
        const char* text;
    } cases[] = {{QVariant(), "Not published"}, {0, "Not published"},    {-1, "Not published"},
                 {"abc", "Not published"},  {1, "0.0 MB"},           {52428, "0.0 MB"},
                 {52429, "0.1 MB"},         {262144, "0.3 MB"},      {1048576, "1.0 MB"},
                 {1572864, "1.5 MB"},       {qint64(10737418240), "10240.0 MB"}};
    for (const auto& c : cases) EXPECT_EQ(sizeText(c.bytes), c.text) << c.bytes.toString();
    // Never the language's decimal comma.
    stage.store().applyLanguage("de");
    EXPECT_EQ(sizeText(1572864), "1.5 MB");
}

TEST_F(Product, VerbFollowsTheBrandStateAndCallsItsSlot) {
    const struct {
        const char* block;
        const char* label;
        const char* call;
    } cases[] = {{"merrin", "Update", "update(merrin)"},
                 {"zenth", "Open", "launch()"},
                 {"plumet", "Get", "install(plumet)"},
                 {"vobble", "Get", nullptr}};  // another author's: asks for the notice first
    for (const auto& c : cases) {
        show(catalogApp(c.block, c.block));
        // Cleared after show so only the click's call is compared.
        stage.store().clearCalls();
        QQuickItem* action = item("actionButton");
        EXPECT_EQ(findItem(action, "label")->property("text").toString(), c.label) << c.block;
        EXPECT_TRUE(action->isEnabled()) << c.block;
        EXPECT_EQ(text("reasonLine"), "") << c.block;
        clickOn(window, action);
        EXPECT_EQ(stage.store().calls(), c.call ? QStringList{c.call} : QStringList{}) << c.block;
        // Resets busy so each case starts idle whatever the previous click did.
        stage.store().setBusy(false, "", false);
    }
    // "vobble" is the last case, so an open consent dialog here comes from its click.
    EXPECT_TRUE(window->findChild<QObject*>("consentDialog")->property("opened").toBool());
}

TEST_F(Product, ActionIsOffWithAReasonWhenItCannotRun) {
    const struct {
        const char* what;
        const char* block;
        bool busy;
        const char* packRoot;
        bool canLaunch;
        bool retired;
        const char* reason;
    } cases[] = {
        {"get, no folder", "plumet", false, "", true, false, "Choose a Minecraft folder on the Models page first."},
        {"update, no folder", "merrin", false, "", true, false, "Choose a Minecraft folder on the Models page first."},
        {"open, launcher off", "zenth", false, "/f", false, false, "Install a product first."},
        {"open, busy", "zenth", true, "/f", false, false, "Wait for the current task to finish."},
        {"get, busy", "plumet", true, "/f", true, false, ""},
        {"update, busy", "merrin", true, "/f", true, false, ""},
        {"no block", "", false, "/f", true, false, ""},
    };
    // setLaunch gets an empty reason when launching is possible, otherwise "Wait…" while busy and
    // "Install a product first." when not: the "open, busy" case passes busy true and canLaunch
    // false and so expects the wait sentence. Busy get and update, and an empty block, are
    // disabled with no reason text.
    for (const auto& c : cases) {
        stage.store().setBusy(c.busy, "", false);
        stage.store().setPackRoot(c.packRoot);
        stage.store().setLaunch(c.canLaunch, c.canLaunch ? "" : c.busy ? "Wait for the current task to finish."
                                                                          : "Install a product first.");
        show(catalogApp(c.block, "P", {{"retired", c.retired}}));
        stage.store().clearCalls();
        EXPECT_FALSE(item("actionButton")->isEnabled()) << c.what;
        EXPECT_EQ(text("reasonLine"), c.reason) << c.what;
        EXPECT_EQ(shown("reasonLine"), *c.reason != 0) << c.what;
        // A click on the disabled button must record no store call.
        clickOn(window, item("actionButton"));
        EXPECT_TRUE(stage.store().calls().isEmpty()) << c.what;
    }
    // The launcher turning ready clears the reason at once.
    stage.store().setBusy(false, "", false);
    stage.store().setLaunch(true, "");
    show(catalogApp("zenth", "ZENTH"));
    EXPECT_TRUE(item("actionButton")->isEnabled());
    EXPECT_FALSE(shown("reasonLine"));

    // Retired and not installable: the archive line sits above the reason line, compared by their
    // y positions.
    show(catalogApp("tamsel", "Tamsel", {{"retired", true}, {"installable", false}}));
    EXPECT_EQ(text("archiveLine"), "This product is archived and cannot be installed.");
    EXPECT_EQ(text("reasonLine"), "This product is not installed from here.");
    EXPECT_LT(item("archiveLine")->y(), item("reasonLine")->y());
    EXPECT_FALSE(item("actionButton")->isEnabled());
}

TEST_F(Product, NamesFactsAndTaglines) {
    // productName shows only when the title differs from the catalogue name, as for entry 4; entry
    // 0's title is its name and hides it.
    show(sevenProducts().at(4).toMap());
    EXPECT_EQ(text("productTitle"), "フェニック");
    EXPECT_TRUE(shown("productName"));
    EXPECT_EQ(text("productName"), "Fennick");
    show(sevenProducts().first().toMap());
    EXPECT_EQ(text("productTitle"), "Merrin");
    EXPECT_FALSE(shown("productName"));
    EXPECT_EQ(facts(), QStringList({"1.4.2", "1.5 MB", "1.21.1", "https://example.org/merrin"}));

    QStringList taglines;
    // The seven known blocks give seven distinct taglines once duplicates are removed; unknown,
    // empty and differently cased blocks such as "Merrin" show none.
    for (const char* block : {"merrin", "zenth", "plumet", "fennick", "vobble", "nivlen", "tamsel"}) {
        show(catalogApp("x", "X", {{"brand_block", block}}));
        EXPECT_TRUE(shown("productTagline")) << block;
        taglines << text("productTagline");
    }
    taglines.removeDuplicates();
    EXPECT_EQ(taglines.size(), 7);
    for (const char* block : {"quorine", "varro", "", "Merrin"}) {
        show(catalogApp("x", "X", {{"brand_block", block}}));
        EXPECT_FALSE(shown("productTagline")) << block;
    }
}

TEST_F(Product, WhatsNewAndTheVersionHistory) {
    ASSERT_TRUE(shown("whatsNew"));
    EXPECT_EQ(text("newestVersion"), "Version 1.4.2 · 12/10/26");
    EXPECT_EQ(text("newestSummary"), "Creatures keep to their spawn rules in every biome.");
    QStringList items;
    for (QQuickItem* line : itemsNamed(view, "sectionItem")) items << line->property("text").toString();
    EXPECT_EQ(items, QStringList({"\u2022  Spawns in deserts", "\u2022  A crash on leaving a world"}));

    // A date that is not valid leaves the separator at the end.
    stage.store().setFeed("merrin", mapOf({{"version", "2.0"}, {"dateLabel", ""}}), {});
    stage.settle();
    EXPECT_EQ(text("newestVersion"), "Version 2.0 · ");
    EXPECT_FALSE(shown("newestSummary"));
    stage.store().setFeed("merrin", mapOf({{"version", ""}}), {});
    stage.settle();
    EXPECT_FALSE(shown("whatsNew"));
}

TEST_F(Product, HistorySheetSizeContentAndClosing) {
    openSheet();
    // With the window at its starting size the sheet measures 640 by 520; after the resize below
    // it measures 620 by 480.
    EXPECT_EQ(sheet->property("width").toReal(), 640);
    EXPECT_EQ(sheet->property("height").toReal(), 520);
    QStringList lines;
    for (const char* name : {"historyVersion", "historySummary"})
        for (QQuickItem* line : itemsNamed(sheet->property("contentItem").value<QQuickItem*>(), name))
            if (line->isVisible()) lines << line->property("text").toString();
    EXPECT_EQ(lines, QStringList({"Version 1.4.2 · 12/10/26", "Version 1.4.1 · 11/2/26",
                                  "Creatures keep to their spawn rules.", "Smaller download"}));

    // Each of the three ways to close is checked in turn: Escape, a click at (10, 10) outside the
    // sheet, and the close button.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !sheetOpen(); }));
    openSheet();
    clickAt(window, QPoint(10, 10));
    EXPECT_TRUE(waitUntil([&] { return !sheetOpen(); }));
    openSheet();
    clickOn(window, sheetItem("closeButton"));
    EXPECT_TRUE(waitUntil([&] { return !sheetOpen(); }));

    // The minimum size is cleared so the resize to 700 by 560 is not clamped.
    window->setMinimumSize(QSize(0, 0));
    window->resize(700, 560);
    ASSERT_TRUE(waitUntil([&] { return window->width() == 700; }));
    openSheet();
    EXPECT_EQ(sheet->property("width").toReal(), 620);
    EXPECT_EQ(sheet->property("height").toReal(), 480);
}

TEST_F(Product, OpensOnlyWebAddresses) {
    OpenedUrls opened;
    // Handlers go on every scheme in the cases, so a rejected scheme that still opened would show
    // up in opened.urls. Only http and https addresses with a host and no spaces open, in either
    // case; the fact line shows the site as given either way.
    for (const char* scheme : {"https", "http", "file", "javascript", "smb"})
        QDesktopServices::setUrlHandler(scheme, &opened, "open");
    const struct {
        const char* site;
        bool opens;
    } cases[] = {{"https://example.org/merrin", true}, {"HTTP://example.org", true},
                 {"file:///etc/passwd", false},        {"javascript:x", false},
                 {"smb://host/share", false},          {"example.org", false},
                 {"https://", false},                  {"https://example.org/a b", false}};
    for (const auto& c : cases) {
        show(catalogApp("merrin", "Merrin", {{"site", c.site}}));
        opened.urls.clear();
        EXPECT_EQ(item("websiteButton")->isEnabled(), c.opens) << c.site;
        EXPECT_EQ(facts().last(), c.site) << c.site;
        clickOn(window, item("websiteButton"));
        EXPECT_EQ(opened.urls, c.opens ? QList<QUrl>{QUrl(c.site)} : QList<QUrl>{}) << c.site;
    }
    // Handlers are removed so later tests see the desktop's defaults again.
    for (const char* scheme : {"https", "http", "file", "javascript", "smb"}) QDesktopServices::unsetUrlHandler(scheme);
}

// Markup and an image tag are fed through the catalogue and the feed; each text item must hold
// them unchanged, with textFormat set to plain.
TEST_F(Product, ShowsCatalogueAndFeedTextLiterally) {
    const QString markup = "<b>x</b>";
    const QString image = "<img src=\"file:///etc/hostname\">";
    stage.store().setFeed("merrin", mapOf({{"version", markup}, {"summary", image}}),
                          {mapOf({{"label", markup}, {"releases", QVariantList{mapOf({{"version", markup},
                                                                                      {"summary", image}})}}})});
    show(catalogApp("merrin", markup, {{"native_name", markup}}));
    openSheet();
    QList<QQuickItem*> texts{item("productTitle"), item("productName"), item("newestVersion"), item("newestSummary"),
                             sheetItem("historyVersion"), sheetItem("historySummary")};
    for (QQuickItem* shown : texts) {
        EXPECT_EQ(shown->property("textFormat").toInt(), 0) << shown->objectName();  // Text.PlainText
        EXPECT_TRUE(shown->property("text").toString().contains(markup) ||
                    shown->property("text").toString() == image)
            << shown->objectName();
    }
}

}  // namespace
}  // namespace tarven::qt::test

#include "product_test.moc"
