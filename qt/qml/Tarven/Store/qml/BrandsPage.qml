import QtQuick
import Tarven.Store

// Holds the place of the Models page until its contents land.
Item {
}
