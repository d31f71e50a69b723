/*
 * Fills a fixed set of table rows from a top list and hides the rows that the list cannot fill.
 */
#include "albums/screens/chart_rows.h"

namespace label {

void draw_chart(ChartRows& rows, const TopList& chart) {
  for (int index = 0; index < rows.size(); ++index) {
    ChartRow& row = rows[index];
    // With 10 rows and 7 entries, indexes 7 to 9 are hidden and skipped, so at() stays in range.
    row.set_shown(index < std::ssize(chart));
    if (!row.shown()) continue;
    const AlbumSold& entry = chart.at(index);
    row.Number.set(std::to_string(index + 1) + ".");
    row.Title.set(entry.name);
    row.Sold.set(entry.sold);
    row.highlight.set_shown(entry.MyCD);
  }
}

}  // namespace label
