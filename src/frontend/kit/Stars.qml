import QtQuick

// A rating strip.
Picture {
    size: 26
    alignLeft: true
}
