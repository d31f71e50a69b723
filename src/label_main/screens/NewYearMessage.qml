import QtQuick
import Tunecrest.Kit

Banner {
    icon: "celebration"
    confetti: true

    Figure { text: "HAPPY NEW YEAR!"; tone: Theme.gold }
}
