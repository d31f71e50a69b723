import QtQuick
import Tunecrest.Kit

Heading {
    required property int genre

    text: ["RAP", "ELECTRONIC", "POP", "REGGAE", "ROCK", "METAL"][genre - 1]
}
