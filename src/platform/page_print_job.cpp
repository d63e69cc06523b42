#include "platform/page_print_job.hpp"

#include <algorithm>
#include <cmath>

#include "json/json_text.hpp"
#include "platform/download_names.hpp"

namespace tendral::platform {
namespace {

// A sheet outside these bounds is a mistake of the page, not paper: 200 inches
// is the largest page PDF readers accept, and a long ticket stays far below it.
constexpr double smallest_side_mm = 10;
constexpr double largest_side_mm = 5080;

// Room for a readable name; file systems refuse names longer than 255 bytes.
constexpr std::size_t longest_title_bytes = 100;

std::optional<double> millimetres(const json::JsonValue& paper, const char* key) {
  if (!paper.contains(key) || !paper[key].is_number()) return std::nullopt;
  double value = paper[key].get<double>();
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<PrintPaper> read_paper(const json::JsonValue& paper) {
  if (!paper.is_object()) return std::nullopt;
  std::optional<double> width = millimetres(paper, "widthMm");
  std::optional<double> height = millimetres(paper, "heightMm");
  std::optional<double> margin = millimetres(paper, "marginMm");
  if (!width || !height || !margin) return std::nullopt;
  auto sensible_side = [](double side) { return side >= smallest_side_mm && side <= largest_side_mm; };
  if (!sensible_side(*width) || !sensible_side(*height)) return std::nullopt;
  if (*margin < 0 || 2 * *margin >= std::min(*width, *height)) return std::nullopt;
  return PrintPaper{*width, *height, *margin};
}

// Cuts at a character boundary, so that the name stays valid UTF-8.
std::string_view leading_bytes(std::string_view text, std::size_t most) {
  if (text.size() <= most) return text;
  std::size_t end = most;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

PagePrintJob read_page_print_job(std::string_view record) {
  Result<json::JsonValue> parsed = json::parse_json(record);
  if (!parsed || !parsed->is_object()) return {};
  const json::JsonValue& fields = *parsed;
  PagePrintJob job;
  if (fields.contains("title") && fields["title"].is_string()) job.title = fields["title"].get<std::string>();
  if (fields.contains("paper")) job.paper = read_paper(fields["paper"]);
  return job;
}

std::string print_file_name(std::string_view title) {
  // A title is one name: "Etiqueta 1/3" must not lose its start to a folder.
  std::string flat(leading_bytes(title, longest_title_bytes));
  std::replace_if(flat.begin(), flat.end(), [](char c) { return c == '/' || c == '\\'; }, '-');
  std::string name = safe_file_name(flat, "documento");
  while (name.back() == ' ') name.pop_back();
  return name + ".pdf";
}

}  // namespace tendral::platform
