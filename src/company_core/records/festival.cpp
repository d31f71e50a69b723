/*
 * Looks up the Polish text for what an award does, by the number of its place.
 */
#include "company_core/records/festival.h"

#include <array>
#include <string_view>

namespace company {
namespace {

// The order matters: entry 0 belongs to place 1.
constexpr auto kEffectTexts = std::to_array<std::string_view>({
    "Gra pozostaje w sprzedaży przez kolejne 2 miesiące.\nZwiększona sprzedaż tytułu",
    "Zainteresowanie grą wzrasta\nGra trafia do sprzedaży na kolejny miesiąc",
    "Gra trafia do sprzedaży na kolejne 2 miesiące\nFirma zyskuje nowych fanów",
    "Gra trafia do sprzedaży na kolejne 3 miesiące",
    "Firma uzyskuje dostęp do nowej technologii",
    "Gra pozostaje w sprzedaży przez kolejne 2 miesiące.\nBonus technologiczny",
});

}  // namespace

std::string Award::pl_text_q(int profit) {
  // Place 6 reads the last entry. The default `profit` of 0 must stop here, since the cast of -1
  // would give a huge index.
  if (profit < 1 || profit > std::ssize(kEffectTexts)) return {};
  return std::string(kEffectTexts[static_cast<std::size_t>(profit - 1)]);
}

}  // namespace company
