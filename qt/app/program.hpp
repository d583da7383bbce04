// The program's start-up: identity, command line, data folder, start marker,
// the three bridges, the window, then the first page, size and smoke mode,
// and the event loop. `main` passes no seams; a test-only probe program
// passes them to watch and steer a real run.
#pragma once

#include <functional>

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QUrl>

class QGuiApplication;
class QQmlApplicationEngine;
class QObject;

namespace tarven::qt {

class AlbumBridge;
class StoreBridge;

// What the start-up asked of the window and the bridges, kept up to date
// while the program runs.
struct StartRecord {
    QString appearance;  // handed to the store, before its own rules
    QString language;
    QUrl albumSite;
    bool albumInsecure = false;
    QString albumLanguage;  // the last language handed to the album
    QString pageKey;        // what showPage was asked
    QSize windowSize;       // what --window resized the window to; invalid when not
    int albumRow = -1;      // the row a smoke run selected
};

// What the program has made, shown to a probe just before the event loop.
struct StartedProgram {
    QGuiApplication& application;
    QQmlApplicationEngine& engine;
    QObject* window;  // the first root object
    StoreBridge& store;
    AlbumBridge& album;
    const StartRecord& record;
};

struct ProgramSeams {
    QByteArray caBundlePath;  // the only certificates the store's core trusts
    QUrl mainDocument;        // loaded in place of Main when not empty
    std::function<void(const StartedProgram&)> beforeEventLoop;
};

// Runs the program; the result is its exit status. `seams` may be null.
int runProgram(int argc, char** argv, const ProgramSeams* seams);

}  // namespace tarven::qt
