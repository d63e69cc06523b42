/*
 * Turns the sheet a page asked for into a GTK page setup. The size is first looked up among the
 * papers GTK knows, and a custom paper is made only when none matches; either way page_setup_for
 * owns the result and frees it once the setup holds its own copy.
 */
#include "platform/print_paper.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace tendral::platform {
namespace {

// Sizes within this much of a standard paper are that paper (GTK rounds its own sizes to 0.1 mm).
constexpr double same_size_mm = 0.5;

GtkPaperSize* standard_paper_of_size(double width_mm, double height_mm) {
  GtkPaperSize* found = nullptr;
  GList* papers = gtk_paper_size_get_paper_sizes(FALSE);
  for (GList* item = papers; item != nullptr; item = item->next) {
    auto* paper = static_cast<GtkPaperSize*>(item->data);
    // Width and height are compared in that order: 216 x 279 is within 0.1 and 0.4 mm of US Letter
    // and matches, 279 x 216 does not.
    if (found == nullptr && std::fabs(gtk_paper_size_get_width(paper, GTK_UNIT_MM) - width_mm) < same_size_mm &&
        std::fabs(gtk_paper_size_get_height(paper, GTK_UNIT_MM) - height_mm) < same_size_mm) {
      found = gtk_paper_size_copy(paper);
    }
    // The loop runs on after a match because every entry must be freed; the match survives as a
    // copy.
    gtk_paper_size_free(paper);
  }
  g_list_free(papers);
  return found;
}

// Shortest form, whatever the locale's decimal mark: "80", "131", "215.9".
std::string millimetre_text(double mm) {
  char text[32];
  // Rounded to tenths first, so 79.96 gives "80"; to_chars adds no terminator, hence the explicit
  // end.
  auto written = std::to_chars(text, text + sizeof text, std::round(mm * 10) / 10);
  return std::string(text, written.ptr);
}

GtkPaperSize* custom_paper(double width_mm, double height_mm) {
  std::string width = millimetre_text(width_mm);
  std::string height = millimetre_text(height_mm);
  std::string name = "custom_" + width + "x" + height + "mm";
  std::string display_name = width + " × " + height + " mm";
  return gtk_paper_size_new_custom(name.c_str(), display_name.c_str(), width_mm, height_mm, GTK_UNIT_MM);
}

}  // namespace

GObjectRef<GtkPageSetup> page_setup_for(const PrintPaper& paper) {
  auto setup = GObjectRef<GtkPageSetup>::adopt(gtk_page_setup_new());
  GtkPaperSize* size = standard_paper_of_size(paper.width_mm, paper.height_mm);
  if (size == nullptr) size = custom_paper(paper.width_mm, paper.height_mm);
  // Landscape would swap the sides; portrait keeps a 131 x 80 sheet wider than high.
  gtk_page_setup_set_orientation(setup.get(), GTK_PAGE_ORIENTATION_PORTRAIT);
  gtk_page_setup_set_paper_size(setup.get(), size);
  gtk_paper_size_free(size);
  gtk_page_setup_set_top_margin(setup.get(), paper.margin_mm, GTK_UNIT_MM);
  gtk_page_setup_set_bottom_margin(setup.get(), paper.margin_mm, GTK_UNIT_MM);
  gtk_page_setup_set_left_margin(setup.get(), paper.margin_mm, GTK_UNIT_MM);
  gtk_page_setup_set_right_margin(setup.get(), paper.margin_mm, GTK_UNIT_MM);
  return setup;
}

}  // namespace tendral::platform
