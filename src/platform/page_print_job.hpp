#pragma once
// What the page prepared for the next print, as the shell reads it before it
// starts the print operation: WebKitGTK's print ignores the page's CSS page
// size, so the page also writes the paper it wants, and the title that the
// "Print to File" name is made from, into one attribute of its body. The
// paper can leave the record once WebKitGTK's print honours the CSS page size.
//
// The record is a JSON object, every member optional:
//   {"title": "REMISIÓN R-0001",
//    "paper": {"widthMm": 80, "heightMm": 131, "marginMm": 3}}
// A paper that is missing or not a sensible sheet leaves the printer's own.

#include <optional>
#include <string>
#include <string_view>

namespace tendral::platform {

// The attribute of the page's body that holds the record.
inline constexpr std::string_view print_job_attribute = "data-tendral-print-job";

// One sheet, in millimetres, with the same margin on its four sides.
struct PrintPaper {
  double width_mm = 0;
  double height_mm = 0;
  double margin_mm = 0;
  friend bool operator==(const PrintPaper&, const PrintPaper&) = default;
};

struct PagePrintJob {
  std::optional<PrintPaper> paper;
  std::string title;
  friend bool operator==(const PagePrintJob&, const PagePrintJob&) = default;
};

// The record as the page wrote it; anything unreadable reads as "nothing said".
PagePrintJob read_page_print_job(std::string_view record);

// The file "Print to File" offers for a document of that title: the title as a
// plain file name (no folders, nothing hidden, not too long) with ".pdf", or
// "documento.pdf" when the title leaves nothing.
std::string print_file_name(std::string_view title);

}  // namespace tendral::platform
