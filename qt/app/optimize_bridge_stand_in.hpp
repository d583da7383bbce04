// Holds the place of the optimiser bridge ("optimize") until the real one
// joins the program: made after the album bridge, it starts no work and has
// nothing to resume at quit.
#pragma once

#include <QObject>

namespace tarven::qt {

class OptimizeBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy CONSTANT)

public:
    explicit OptimizeBridge(QObject* parent = nullptr) : QObject(parent) {}
    bool busy() const { return false; }
};

}  // namespace tarven::qt
