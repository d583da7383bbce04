// The picture pipeline: 200 textures from a local server that answers each
// request after 50 ms. Four downloads at once make the ideal
// ceil(200 / 4) x 50 ms = 2.5 s; the server reports the most requests it
// ever had open at once, which must be exactly 4.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "qt/album/album_worker.hpp"
#include "album_server.hpp"

namespace {

constexpr int pictures = 200;

void BM_TwoHundredPicturesAt50ms(benchmark::State& state) {
    tarven::test::AlbumServer server;
    if (!server.started()) {
        state.SkipWithError("the test server did not start");
        return;
    }
    const QByteArray png = [&] {
        QFile file(server.files() + QStringLiteral("/assets/img/recipes/oak_log.png"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    for (int i = 0; i < pictures; ++i) server.putFile(QStringLiteral("assets/img/recipes/p%1.png").arg(i), png);
    int answered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir cache;
        tarven::qt::album::AlbumWorker worker(cache.path(),
                                              {QUrl(server.http(QStringLiteral("/slow/50/"))), true},
                                              33554432, nullptr);
        // A real event loop: polling waits would add their own sleeps.
        QEventLoop loop;
        answered = 0;
        const auto count = [&] {
            if (++answered == pictures) loop.quit();
        };
        QObject::connect(&worker, &tarven::qt::album::AlbumWorker::pictureReady, count);
        QObject::connect(&worker, &tarven::qt::album::AlbumWorker::pictureFailed, count);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        state.ResumeTiming();
        for (int i = 0; i < pictures; ++i) worker.requestPicture(QStringLiteral("p%1").arg(i));
        loop.exec();
        if (answered != pictures) {
            state.SkipWithError("not every picture was answered");
            return;
        }
    }
    state.counters["answered"] = answered;
    state.counters["peak_open"] = server.openPeak();
    state.counters["ideal_s"] = 2.5;
}
BENCHMARK(BM_TwoHundredPicturesAt50ms)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("NO_PROXY", "127.0.0.1,localhost");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
