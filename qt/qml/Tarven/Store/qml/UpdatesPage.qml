import QtQuick
import Tarven.Store

// Holds the place of the Updates page until its contents land.
Item {
}
