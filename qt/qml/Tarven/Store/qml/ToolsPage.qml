import QtQuick
import Tarven.Store

// Holds the place of the Tools page until its contents land.
Item {
}
