import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "PODSUMOWANIE MIESIĄCA"
    icon: "event_available"
    closeHandler: ui.exit_new_round_panel
    preferredWidth: 1160

    Line {
        Stack {
            spacing: Theme.tight
            Layout.preferredWidth: 1

            Card {
                sunken: true
                glow: Theme.faded(profit.tone, 0.18)

                Line {
                    Fact { id: profit; widget: ui.profit; size: Theme.large; tone: value.startsWith("-") ? Theme.danger : Theme.money }
                    Chip { widget: ui.date; icon: "event"; tone: Theme.highlight }
                }
            }
            Card {
                sunken: true

                Fact { widget: ui.sold; inline: true }
                Fact { widget: ui.income_from_sold; inline: true }
                Fact { widget: ui.income; inline: true; size: Theme.lead; tone: Theme.money }
            }
            Card {
                sunken: true

                Fact { widget: ui.salary; inline: true }
                Fact { widget: ui.fixed_costs; inline: true }
                Fact { widget: ui.repayment_loan; inline: true }
                Fact { widget: ui.other_costs; inline: true }
                Fact { widget: ui.costs; inline: true; size: Theme.lead; tone: Theme.danger }
            }
        }
        Stack {
            spacing: Theme.tight
            Layout.preferredWidth: 1
            Layout.fillHeight: true

            Card {
                sunken: true
                Layout.fillHeight: true

                EmptyNote { widget: ui.no_games; icon: "sports_esports"; text: "Brak gier w sprzedaży i w produkcji"; Layout.fillHeight: false }
                Line {
                    widget: ui.GameInfo_panel
                    spacing: Theme.wide

                    GameBox { box: ui.cover; size: 290 }
                    Stack {
                        spacing: Theme.tight

                        Line {
                            spacing: Theme.tight

                            Icon { widget: ui.in_production; name: "construction"; color: Theme.gold; size: 24 }
                            Heading { widget: ui.GameInfo_text; size: Theme.lead; tone: Theme.gold }
                        }
                        Fact { widget: ui.game_sold; size: Theme.lead }
                        Fact { widget: ui.game_income; size: Theme.lead }
                        Fact { widget: ui.game_profit; size: Theme.lead; tone: value.startsWith("-") ? Theme.danger : Theme.money }
                        Line {
                            spacing: Theme.tight

                            IconButton { widget: ui.back; icon: "chevron_left"; handler: ui.click_back_cover; repeats: true }
                            IconButton { widget: ui.next; icon: "chevron_right"; handler: ui.click_next_cover; repeats: true }
                        }
                    }
                }
            }
            Card { sunken: true; ResearchProgress { research: ui.research } }
        }
    }

    actions: ActionButton { text: "DALEJ"; primary: true; handler: ui.exit_new_round_panel; Layout.preferredWidth: 264 }
}
