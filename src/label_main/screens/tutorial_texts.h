#pragma once

#include <array>
#include <string_view>

namespace label {

// The first-game tutorial, by step.
inline constexpr std::array<std::string_view, 33> Tutorial_list{
    "WELCOME TO TUNECREST WORLD",
    "You will be able to manage a large music label",
    "And I will show you how to do it right",
    "Using the top menu, you can move between management panels",
    "In this panel you can manage your label, take loans, manage youtube channel and many others",
    "Here you can manage your record studio, movie studio and headquarter",
    "By using this panel you can sign contracts with artists.",
    "Here you can create new album, produce new music videos and start a concert tour.",
    "Using this button you go to the next turn.",
    "This button takes you to the menu, you can save the game here, send your score or close the game",
    "By using this button you can improve the skills of your CEO",
    "Ok. Let's go back to the label management panel for a moment",
    "Use this button to check current goals.",
    "If you achieve all the goals, your label will go to a new level. You will then get access to better artists",
    "Using 'Worldwide' button you can upgrade your branches around the world.",
    "Ok. That's it for now. Hire an artist and producer. Then start working on a new album",
    "Here you must specify the marketing budget of the album. A larger budget means better sales. Remember not to "
    "spend all your cash, your label needs money for ongoing expenses and other improvements",
    "Here you set the budget for guest appearances and choose the Executive Director. In the early stages of the game, "
    "select 'better album quality'. This will increase the quality of the album",
    "At the first levels of the game, do not spend too much money on guest performances, this is important when you "
    "start producing music videos",
    "Congratulations! Your artist has started working on a new album.",
    "Now it's your turn to provide him best working environment.",
    "Here you can see the studio requirements. Meet them all then the album will have high quality",
    "To meet the requirements, go to the 'studio' tab and select the required equipment. This is very important",
    "A well-fitted studio can significantly increase the quality of the album. In the future, also remember to improve "
    "your headquarter, it can also significantly increase the quality of your albums",
    "Congratulations! The album has been released, but this is only the beginning",
    "Your next challenge is to keep the album popular as possible",
    "Use the promote button to start promoting the album.",
    "The quality of the promotion depends on the skills of your CEO and the marketing power of your label.",
    "During the promotion, click the green arrow so that the red bar is in the black area (where the white arrow "
    "points)",
    "You will then activate a special popularity bonus",
    "Keep album popularity above 90, then you will receive a significant sale bonus!",
    "In the future, you can also promote the album through social media and music videos. Good music videos can "
    "greatly increase the popularity of the album and increase sales.",
    "Ok. That's it! If you have any questions please visit our channel on youtube and facebook. Have a nice game!",
};

// Three hints on streaming, three on the first video, and one on the stream charts.
inline constexpr std::array<std::string_view, 7> Tutorial_list2{
    "Remember that you can increase the number of streams if you increase your budget",
    "When you release the album, increase budget then you will get a large amount of streams, then decrease(after a "
    "few rounds from the album's release), this is the best action",
    "Release good music video can also significantly increase song streams. Good Luck!",
    "Congratulations, you released your first music video!",
    "Improve your headquarter and hire a video specialist that will significantly increase the quality of your music "
    "videos.",
    "At the beginning, the profits from the music videos will not be large, but over time you will increase "
    "subscribers of your yt channel then views and earnings will increase!",
    "You get the score every time when your stream is in the top list. The higher position is the more points!",
};

}  // namespace label
