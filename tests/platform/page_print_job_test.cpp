// Reading what the page prepared for printing, and the name "Print to File" offers.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/page_print_job.hpp"

namespace tendral::platform {
namespace {

// Covers what happens between a page's print record and the print dialog: read_page_print_job
// turns JSON text into an optional paper and a title, and print_file_name turns a title into a PDF
// file name. Bad input raises no error in either; the reader leaves the unusable part empty and
// the namer falls back to a fixed name.
struct RecordCase {
  std::string name;
  std::string record;
  PagePrintJob job;
};
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class PagePrintRecord : public testing::TestWithParam<RecordCase> {};

TEST_P(PagePrintRecord, ReadsOnlyASensibleSheet) { EXPECT_EQ(read_page_print_job(GetParam().record), GetParam().job); }

// Paper is taken whole or not at all, and the title is judged separately: with a margin of 40 on a
// width of 80, 80 - 2 * 40 leaves nothing to print on, so the paper is dropped but "T" stays. In
// the same way a numeric title is dropped while its paper stays. Sizes written as text are not
// converted.
INSTANTIATE_TEST_SUITE_P(
    Records, PagePrintRecord,
    testing::Values(
        RecordCase{"ticket", R"({"title":"REMISIÓN R-0001","paper":{"widthMm":80,"heightMm":131,"marginMm":3}})",
                   {PrintPaper{80, 131, 3}, "REMISIÓN R-0001"}},
        RecordCase{"letter", R"({"paper":{"widthMm":215.9,"heightMm":279.4,"marginMm":12}})",
                   {PrintPaper{215.9, 279.4, 12}, ""}},
        RecordCase{"label_keeps_the_printer_page", R"({"title":"Etiqueta 1/3"})", {std::nullopt, "Etiqueta 1/3"}},
        RecordCase{"nothing_written", "", {}}, RecordCase{"not_json", "80mm", {}},
        RecordCase{"not_an_object", R"([80,131,3])", {}},
        RecordCase{"margins_leave_no_room", R"({"title":"T","paper":{"widthMm":80,"heightMm":131,"marginMm":40}})",
                   {std::nullopt, "T"}},
        RecordCase{"negative_margin", R"({"paper":{"widthMm":80,"heightMm":131,"marginMm":-1}})", {}},
        RecordCase{"margin_missing", R"({"paper":{"widthMm":80,"heightMm":131}})", {}},
        RecordCase{"sizes_as_text", R"({"paper":{"widthMm":"80","heightMm":"131","marginMm":3}})", {}},
        RecordCase{"longer_than_a_pdf_page", R"({"paper":{"widthMm":80,"heightMm":6000,"marginMm":3}})", {}},
        RecordCase{"thinner_than_paper", R"({"paper":{"widthMm":5,"heightMm":131,"marginMm":0}})", {}},
        RecordCase{"title_not_text", R"({"title":42,"paper":{"widthMm":80,"heightMm":131,"marginMm":3}})",
                   {PrintPaper{80, 131, 3}, ""}}),
    [](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

struct TitleCase {
  std::string name;
  std::string title;
  std::string file;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class PrintFileName : public testing::TestWithParam<TitleCase> {};

TEST_P(PrintFileName, IsOnePlainVisiblePdfName) { EXPECT_EQ(print_file_name(GetParam().title), GetParam().file); }

// A slash becomes "-" instead of cutting off what precedes it, so "Etiqueta 1/3" keeps both
// numbers. "../../.config/x" first reads as "..-..-.config-x" and then loses its leading dots,
// giving "-..-.config-x.pdf".
INSTANTIATE_TEST_SUITE_P(
    Titles, PrintFileName,
    testing::Values(TitleCase{"plain", "REMISIÓN R-0001", "REMISIÓN R-0001.pdf"},
                    TitleCase{"slashes_kept_inside_the_name", "Etiqueta 1/3", "Etiqueta 1-3.pdf"},
                    TitleCase{"no_folder_escape", "../../.config/x", "-..-.config-x.pdf"},
                    TitleCase{"hidden_made_visible", ".oculto", "oculto.pdf"},
                    TitleCase{"control_characters_removed", "Recibo\n12\x7f", "Recibo12.pdf"},
                    TitleCase{"trailing_blank_dropped", "Recibo 12 ", "Recibo 12.pdf"},
                    TitleCase{"empty", "", "documento.pdf"}, TitleCase{"only_blanks", "   ", "documento.pdf"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

// The limit is 100 bytes of title, not counting ".pdf", and a cut must not split a UTF-8
// character.
TEST(PrintFileName, ALongTitleIsCutBetweenCharacters) {
  std::string title;
  for (int i = 0; i < 80; ++i) title += "ñ";  // two bytes each
  std::string file = print_file_name(title);
  // The title has 160 bytes; 100 of them are exactly 50 whole characters.
  EXPECT_EQ(file, title.substr(0, 100) + ".pdf");
  // The leading "a" shifts the pairs by one, so the 50th "ñ" would take bytes 100 and 101. It is
  // left out whole, which leaves 1 + 98 = 99 bytes.
  EXPECT_EQ(print_file_name("a" + title), "a" + title.substr(0, 98) + ".pdf");
}

}  // namespace
}  // namespace tendral::platform
