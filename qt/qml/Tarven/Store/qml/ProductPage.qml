import QtQuick
import Tarven.Store

// Holds the place of the Product page until its contents land.
Item {
}
