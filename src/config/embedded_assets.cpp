/*
 * Finds embedded files in a constant table and decompresses them anew on each lookup. Files and
 * pages go through the same binary search, so both lists must be sorted by key in byte order. An
 * unknown key and a stream that cannot be decoded both give nothing, so a caller cannot tell them
 * apart.
 */
#include "config/embedded_assets.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include <brotli/decode.h>

namespace tendral::config {
namespace {

template <class Row>
const Row* find_by_key(std::span<const Row> rows, std::string_view key) {
  auto found = std::lower_bound(rows.begin(), rows.end(), key,
                                [](const Row& row, std::string_view wanted) { return row.key < wanted; });
  // The search gives the first row not below the key, which is a different row when the key is
  // absent.
  if (found == rows.end() || found->key != key) return nullptr;
  return &*found;
}

struct DecoderDeleter {
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

std::optional<std::string> decompress(std::string_view stream) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;
  constexpr std::size_t chunk = 4096;
  std::string output;
  output.reserve(stream.size());
  std::array<std::uint8_t, chunk> input_buffer{};
  std::array<std::uint8_t, chunk> output_buffer{};
  std::size_t consumed = 0;
  std::size_t available_in = 0;
  const std::uint8_t* next_in = input_buffer.data();
  for (;;) {
    // The decoder moves next_in and available_in itself, so the buffer is refilled just when it is
    // used up; an earlier refill would overwrite unread input.
    if (available_in == 0 && consumed < stream.size()) {
      available_in = std::min(chunk, stream.size() - consumed);
      std::copy_n(stream.data() + consumed, available_in, input_buffer.data());
      consumed += available_in;
      next_in = input_buffer.data();
    }
    // The whole output buffer is offered each round, so chunk - available_out is the number of
    // bytes this round wrote.
    std::size_t available_out = chunk;
    std::uint8_t* next_out = output_buffer.data();
    BrotliDecoderResult result =
        BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    output.append(reinterpret_cast<const char*>(output_buffer.data()), chunk - available_out);
    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Bytes after the end of the stream mean the entry is not one stream.
        if (available_in != 0 || consumed != stream.size()) return std::nullopt;
        return output;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        // The decoder wants more but all input is used, so the stream is cut short; without this
        // test the loop would not end.
        if (consumed == stream.size()) return std::nullopt;
        break;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        break;
      case BROTLI_DECODER_RESULT_ERROR:
        return std::nullopt;
    }
  }
}

}  // namespace

std::optional<std::string> lookup_asset(const EmbeddedAssetTable& table, std::string_view key) {
  const AssetEntry* entry = find_by_key(table.files, key);
  if (entry == nullptr) return std::nullopt;
  return decompress(entry->brotli_data);
}

std::span<const AssetEntry> list_assets(const EmbeddedAssetTable& table) { return table.files; }

std::vector<PolicyHash> asset_policy_hashes(const EmbeddedAssetTable& table, std::string_view page_key) {
  // The table's script hashes go to every page; a page without a row of its own gets these alone.
  std::vector<PolicyHash> hashes(table.script_hashes.begin(), table.script_hashes.end());
  if (const PageHashes* page = find_by_key(table.pages, page_key)) {
    hashes.insert(hashes.end(), page->hashes.begin(), page->hashes.end());
  }
  return hashes;
}

}  // namespace tendral::config
