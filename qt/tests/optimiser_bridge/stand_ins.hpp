// The privilege helper and the sound player as stand-in scripts, linked into
// a temporary folder of their own where they leave what they were given.
#pragma once

#include <QStringList>
#include <QTemporaryDir>

namespace tarven::test {

class StandIns {
public:
    StandIns();

    QString helper() const;       // the privilege helper to give the bridge
    QString soundPlayer() const;  // the sound player to give the bridge
    QString missing() const;      // a program that does not exist

    void helperExits(int code);
    void helperSleeps(int seconds);

    // What the helper was last run with; empty when it never ran.
    QStringList helperArguments() const;
    // The helper's pid, or 0 when it never ran.
    qint64 helperPid() const;
    // One entry per play of the sound, its arguments.
    QStringList soundPlays() const;

private:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

}  // namespace tarven::test
