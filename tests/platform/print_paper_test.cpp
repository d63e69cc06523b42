// The page setup that WebKit lays the page out on: the page's own paper, with
// a standard paper named as such so that printers take it from their tray.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/print_paper.hpp"

namespace tendral::platform {
namespace {

// Builds a GTK page setup from a paper in millimetres and reads it back through GTK's own getters.
// Sizes, margins and orientation are checked for all cases; the expected name then decides whether
// GTK must see a custom paper or a standard one.
struct PaperCase {
  std::string name;
  PrintPaper paper;
  std::string paper_name;  // empty for a custom paper
};
void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }

class PageSetupOfPaper : public testing::TestWithParam<PaperCase> {};

TEST_P(PageSetupOfPaper, HasThePaperAndItsMargins) {
  const PrintPaper& paper = GetParam().paper;
  GObjectRef<GtkPageSetup> setup = page_setup_for(paper);
  // The size belongs to the setup, so it is not freed here and is valid only while setup lives.
  GtkPaperSize* size = gtk_page_setup_get_paper_size(setup.get());
  // GTK's width and height getters take orientation into account, so a landscape setup would swap
  // the two values checked below.
  EXPECT_EQ(gtk_page_setup_get_orientation(setup.get()), GTK_PAGE_ORIENTATION_PORTRAIT);
  // The tolerance absorbs rounding when GTK converts between units.
  EXPECT_NEAR(gtk_page_setup_get_paper_width(setup.get(), GTK_UNIT_MM), paper.width_mm, 0.01);
  EXPECT_NEAR(gtk_page_setup_get_paper_height(setup.get(), GTK_UNIT_MM), paper.height_mm, 0.01);
  for (double margin : {gtk_page_setup_get_top_margin(setup.get(), GTK_UNIT_MM),
                        gtk_page_setup_get_bottom_margin(setup.get(), GTK_UNIT_MM),
                        gtk_page_setup_get_left_margin(setup.get(), GTK_UNIT_MM),
                        gtk_page_setup_get_right_margin(setup.get(), GTK_UNIT_MM)}) {
    EXPECT_NEAR(margin, paper.margin_mm, 0.01);
  }
  if (GetParam().paper_name.empty()) {
    EXPECT_TRUE(gtk_paper_size_is_custom(size));
  } else {
    EXPECT_FALSE(gtk_paper_size_is_custom(size));
    EXPECT_EQ(std::string(gtk_paper_size_get_name(size)), GetParam().paper_name);
  }
}

// The last case is Letter with its sides swapped: it must stay a custom portrait sheet 279.4 wide,
// not become Letter turned round.
INSTANTIATE_TEST_SUITE_P(Papers, PageSetupOfPaper,
                         testing::Values(PaperCase{"ticket_roll_piece", {80, 131, 3}, ""},
                                         PaperCase{"us_letter", {215.9, 279.4, 12}, GTK_PAPER_NAME_LETTER},
                                         PaperCase{"a4", {210, 297, 10}, GTK_PAPER_NAME_A4},
                                         PaperCase{"landscape_letter_is_not_letter", {279.4, 215.9, 12}, ""}),
                         [](const testing::TestParamInfo<PaperCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tendral::platform
