import QtQuick
import Tarven.Store

// Holds the place of the Album page until its contents land.
Item {
    objectName: "albumPage"
}
