// The names a brand row's fields carry across the store's boundary: the
// worker builds each row as a QVariantMap under these keys, the brand model
// reads them, and its roles and entryFor() hand them on to the window and the
// bridge under the same spelling. Header-only, so that the worker can share
// it without linking the models.
#pragma once

namespace tarven::qt::brand_row {

// What the worker puts in every row.
inline constexpr char block[] = "block";
inline constexpr char modId[] = "modId";
inline constexpr char latest[] = "latest";
inline constexpr char fileName[] = "fileName";
inline constexpr char fileSize[] = "fileSize";
inline constexpr char projectUrl[] = "projectUrl";
inline constexpr char license[] = "license";
inline constexpr char state[] = "state";
inline constexpr char stateMessage[] = "stateMessage";
inline constexpr char installedVersion[] = "installedVersion";
inline constexpr char availableVersion[] = "availableVersion";
inline constexpr char installedJar[] = "installedJar";
inline constexpr char isUpdate[] = "isUpdate";
inline constexpr char firstInstallOffer[] = "firstInstallOffer";
inline constexpr char thirdParty[] = "thirdParty";
inline constexpr char clientOnly[] = "clientOnly";
inline constexpr char needsFabricApi[] = "needsFabricApi";
inline constexpr char retired[] = "retired";

// What the brand model works out from a row and hands on.
inline constexpr char stateText[] = "stateText";
inline constexpr char canInstall[] = "canInstall";
inline constexpr char canUpdate[] = "canUpdate";
inline constexpr char installed[] = "installed";

}  // namespace tarven::qt::brand_row
