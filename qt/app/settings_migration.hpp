// Moves the user's settings from the older per-user application-data folder
// into ~/.tarven: a copy into a staging folder, checked against the original,
// then one rename into place. The older folder is never changed; when any
// step fails this run keeps using it.
#pragma once

#include <QString>

namespace tarven::qt {

struct SettingsMigration {
    enum class Outcome { NothingToMigrate = 0, AlreadyMigrated = 1, Migrated = 2, MigrationFailed = 3 };

    QString folder;   // the data folder to use for this run
    Outcome outcome = Outcome::NothingToMigrate;
    QString message;  // a sentence for the log, empty when there is nothing to say
};

// Settles the data folder under `homeFolder` from `legacyFolder`.
SettingsMigration migrateSettingsFolder(const QString& homeFolder, const QString& legacyFolder);

// Copies the tree at `source` into `destination` (created with its parents).
// Links and entries that are neither folders nor regular files stop the copy.
// On false `message` says why; what was copied is left for the caller.
bool copyTree(const QString& source, const QString& destination, QString& message);

// True when every entry of `source` is in `copy` with the same kind and size,
// and files of at most 1 MiB hold the same bytes. Extra entries are allowed.
bool verifyCopy(const QString& source, const QString& copy);

// Renames `from` to `to` only when nothing exists under `to`, not even an
// empty folder. False on any failure.
bool renameWithoutReplacing(const QString& from, const QString& to);

// Removes the folder tree at `path`; a link or a file there is removed itself,
// so a planted link never leads the removal into another tree.
void removeTree(const QString& path);

}  // namespace tarven::qt
