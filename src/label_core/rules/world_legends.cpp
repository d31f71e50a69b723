/*
 * Copies a constant table of twenty-four album rows into game.state.Legends, one record for each
 * row. The rows hold only what is written by hand; the copy adds an id from game.next_id() and a
 * picture number taken from the row's position. The order of the table is therefore data in
 * itself. Nothing is cleared first, so Create_Legends counts on an empty list and on running once
 * for a new game.
 */
#include "label_core/rules/world_legends.h"

namespace label {
namespace {

// A row is filled by position, not by member name. The neighbouring numbers price, sold and rep
// accept plain integer literals, and the four texts are all plain pointers, so two swapped values
// of the same kind would still compile. The pointers refer to string literals, which live as long
// as the program, so the table can be constexpr and needs no cleanup.
struct LegendRow {
  const char* artist;
  const char* name;
  // Finished text such as "14 March 1971", passed on unparsed. The rows are not sorted by it: the
  // first is from 1971 and the second from 1967.
  const char* release;
  // Set by hand and not derived from sold: the ninth row costs 21,000,000 with 19,600,000 sold,
  // while the eighteenth costs 1,000,000 with 27,000,000 sold.
  Money price;
  Count sold;
  // Runs from 2 to 15 in this table.
  int rep;
  const char* desc;
};

// In the order of their cover pictures.
constexpr std::array kLegends{
    LegendRow{
        "Juniper Vale", "Porch Light Sermons", "14 March 1971", 500'000, 8'400'000, 2,
        "Recorded in nine nights in a farmhouse kitchen. The crickets on the last track were never meant to stay."},
    LegendRow{"The Copper Larks", "Second-Hand Summer", "2 June 1967", 1'000'000, 10'600'000, 4,
              "Four school friends, one borrowed organ and twelve songs that every wedding band still has to know."},
    LegendRow{"Marlon Teague", "Midnight Arithmetic", "19 November 1982", 2'000'000, 31'000'000, 3,
              "Seven of its nine tracks became singles. For two years it was hard to find a radio that played anything "
              "else."},
    LegendRow{"Glass Harbour", "Tide Tables", "8 September 1977", 1'000'000, 21'000'000, 5,
              "The band had stopped speaking to each other by the second week of recording. The harmonies have never "
              "been bettered."},
    LegendRow{"Odessa Crane", "Velvet Voltage", "27 January 1984", 3'000'000, 37'000'000, 6,
              "A gospel voice set against a wall of synthesizers. It taught a whole decade how to dance."},
    LegendRow{
        "Iron Meridian", "Furnace Hymns", "11 August 1980", 900'000, 19'300'000, 4,
        "The loudest record of its year, cut live in a closed steelworks. Guitar shops still ban its opening riff."},
    LegendRow{"Little Wren", "Paper Moons", "5 May 1995", 700'000, 16'400'000, 4,
              "Written at nineteen in a laundrette. Its plain, furious songs spoke for a generation of daughters."},
    LegendRow{"Northside Parable", "Concrete Psalms", "23 April 1994", 3'000'000, 16'700'000, 5,
              "One street, one winter, ten stories. The album that made critics take rap verses for literature."},
    LegendRow{
        "The Halcyon Engine", "Far Side of Sleep", "1 March 1974", 21'000'000, 19'600'000, 5,
        "A single piece of music in ten movements. It stayed on the charts for eleven years without a hit single."},
    LegendRow{"Celeste Okoro", "Gold in the Morning", "16 October 1992", 11'000'000, 21'600'000, 3,
              "Most of the vocals are first takes. The title song has closed more films than any other."},
    LegendRow{"Kingsley Dawes", "Salt and Lion", "30 July 1978", 1'000'000, 11'000'000, 2,
              "The record that carried the sound of one island yard around the world."},
    LegendRow{"Static Orchard", "Nowhere Fast Enough", "12 September 1991", 3'300'000, 12'200'000, 2,
              "Made for the price of a used van. Within a year every label was hunting for a band in torn jumpers."},
    LegendRow{"The Pemberton Five", "Carousel Street", "26 May 1968", 17'000'000, 26'100'000, 8,
              "Brass bands, tape loops and a choir of postmen. After it, an album was no longer just a pile of songs."},
    LegendRow{"Vera Solano", "Heartbreak Atlas", "24 January 2011", 5'000'000, 20'500'000, 6,
              "Eleven letters to the same person, none of them sent. It sold in years when nobody was buying albums."},
    LegendRow{
        "Canyon Radio", "Last Motel West", "8 December 1976", 2'800'000, 29'600'000, 5,
        "Sunburnt guitars and a six-minute ballad about a road with no exit. A fixture of every long drive since."},
    LegendRow{"Rook Mercer", "Public Apology", "23 May 2000", 22'000'000, 17'500'000, 5,
              "Funny, cruel and dazzlingly fast. Banned by three hundred stations, it broke the first-week sales "
              "record anyway."},
    LegendRow{"Neon Cartographers", "Night Grid", "12 March 2001", 25'000'000, 17'000'000, 7,
              "Two masked producers rebuilt disco from spare parts. Clubs and concert halls both claim it."},
    LegendRow{"Thunder Assembly", "Stairwell of Kings", "8 November 1972", 1'000'000, 27'000'000, 8,
              "It came without a name on the sleeve and needed none. Half folk tale, half earthquake."},
    LegendRow{"Aurelia Fontaine", "Immaculate Weather", "13 November 1989", 25'000'000, 17'000'000, 12,
              "Every song came with a new look and a new scandal. The blueprint of the modern pop star."},
    LegendRow{"Silas Monroe", "Amber Rain", "25 June 1985", 17'000'000, 23'000'000, 15,
              "He wrote, sang and played every note himself. The closing solo is said to have made the engineer weep."},
    LegendRow{"Black Lantern Choir", "Ashes of August", "12 August 1990", 11'000'000, 14'000'000, 3,
              "Slower and heavier than anything they had done, it took metal from the cellar to the stadium."},
    LegendRow{"Sugar Parade", "Friends Forever Maybe", "4 November 1996", 12'000'000, 13'000'000, 3,
              "Five strangers from an audition became the biggest group on earth in one summer."},
    LegendRow{
        "Ellis Quartermain", "Blue Hour Sketches", "17 August 1959", 1'500'000, 12'000'000, 3,
        "Two afternoons, no rehearsal and a few scales on a napkin. For millions it is the only jazz record they own."},
    LegendRow{"Polar Youth", "Signals Home", "21 May 1997", 5'000'000, 12'000'000, 4,
              "An anxious, beautiful album about machines and motorways that sounds truer every year."},
};

}  // namespace

void Create_Legends(LabelGame& game) {
  // Raised before use, so the pictures count from 1: the first row gets 1, the third gets 3 and
  // the last gets 24. A row inserted in the middle would move every later album on to the next
  // picture, so a new row belongs at the end unless the pictures are renumbered too.
  int background = 0;
  for (const LegendRow& row : kLegends) {
    // In the background entry, the left name is the record's member and the right one the local
    // counter. Designated initializers must keep the order in which the record declares its
    // members, so id and background stand between values copied from the row. next_id() is called
    // once for each row.
    game.state.Legends.push_back({.artist = row.artist,
                                  .name = row.name,
                                  .id = game.next_id(),
                                  .background = ++background,
                                  .price = row.price,
                                  .desc = row.desc,
                                  .sold = row.sold,
                                  .rep = row.rep,
                                  .release = row.release});
  }
}

}  // namespace label
