import QtQuick

// A square button with only an icon.
ActionButton {
    text: ""
}
