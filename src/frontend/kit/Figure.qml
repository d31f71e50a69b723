import QtQuick

// The key number of a screen or a card.
Heading {
    size: Theme.large
}
