#pragma once
// The page setup that puts a print job on the page's own paper. WebKitGTK lays
// the page out on the print operation's page setup and ignores the CSS page
// size, so without this every print comes out on the printer's default sheet.
// It can go once WebKitGTK's print operation honours the CSS page size.

#include <gtk/gtk.h>

#include "platform/gobject_ref.hpp"
#include "platform/page_print_job.hpp"

namespace tendral::platform {

// Portrait, the paper's size and its margin on every side. A standard paper of
// that size (US Letter, A4...) is named as such, so that a printer feeds it
// from its own tray; any other size is a custom paper (an 80 mm roll piece).
GObjectRef<GtkPageSetup> page_setup_for(const PrintPaper& paper);

}  // namespace tendral::platform
