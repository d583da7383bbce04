import QtQuick
import Tarven.Store

// Holds the place of the Library page until its contents land.
Item {
}
