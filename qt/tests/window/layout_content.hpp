// The three line-ups the layout checks show through the real store bridge:
// nothing at all, the sample the program ships, and a rich one (40
// products, three release stories with six-bullet notes, brand rows to
// update, a busy server). The sample comes from the bridge's own reading of
// the sample product list; the others reach it the way its worker's answers
// do. Release notes always come from a folder the bridge reads itself.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "real_store.hpp"
#include "stand_in_optimize.hpp"

namespace tarven::qt::test {

enum class Content { Empty, Sample, Rich };

QString nameOf(Content content);

class LayoutContent {
public:
    LayoutContent();

    RealStore& real() { return *real_; }
    StoreBridge& bridge() { return real_->bridge(); }
    bool ready() const { return real_ && real_->started(); }

    // Puts `content` into the store and the optimiser stand-in and waits
    // until the store has read its release notes.
    void show(Content content, StandInOptimize& optimize);
    Content shown() const { return shown_; }
    // Changes the window's language as the start-up does and waits until
    // the store has read its release notes again.
    void applyLanguage(const QString& code);
    // Sets or clears the store's status line, which shows the task bar.
    void setStatusLine(const QString& sentence);
    // Fills the server page's agent reads for the rich content (the page
    // reads the agent itself when shown, so this follows its showing).
    void answerAgentReads();
    // The product whose page has the richest notes.
    QString productWithNotes() const;

private:
    void writeReleaseNotes(Content content);
    void reloadReleaseNotes();
    // Runs the worker's queue dry and delivers its answers.
    void drainWorker();

    QTemporaryDir notes_;
    std::unique_ptr<RealStore> real_;
    Content shown_ = Content::Sample;
};

}  // namespace tarven::qt::test
