/*
 * Keeps the permitted addresses in one constant table, which both lookups scan from the top, so a
 * new row serves them together.
 */
#include "shell/links/official_link_table.hpp"

#include "config/build_settings.hpp"

namespace tendral::shell::links {

namespace hosts = config::build_settings;

// The size must equal the number of rows: unfilled rows would be value-initialised, and an empty
// key would match one.
const std::array<OfficialLink, 6> official_link_table = {{
    {"dian-guide", hosts::dian_microsite_host,
     "/sistema-de-facturacion-electronica/instructivo-de-registro-y-habilitacion-en-factura-electronica-dian/"},
    {"dian-portal", hosts::dian_catalog_test_host, "/User/Login"},
    {"dian-requirements", hosts::dian_microsite_host,
     "/sistema-de-facturacion-electronica/que-requieres-para-factura-electronicamente/"},
    {"andes-certificate", hosts::certificate_vendor_host, "/auth/login"},
    {"dian-production-portal", hosts::dian_catalog_production_host, "/User/Login"},
    {"dian-current-requirements", hosts::dian_main_site_host,
     "/impuestos/factura-electronica/como-hacerlo/Paginas/ser-facturador-electronico.aspx"},
}};

// Nothing is put between host and path, so a path must begin with a slash and a host must carry no
// scheme.
std::string OfficialLink::url() const { return "https://" + std::string(host) + std::string(path); }

std::optional<std::string> official_link_url(std::string_view key) {
  for (const auto& link : official_link_table) {
    if (link.key == key) return link.url();
  }
  return std::nullopt;
}

bool is_official_link_url(std::string_view address) {
  for (const auto& link : official_link_table) {
    if (link.url() == address) return true;
  }
  return false;
}

}  // namespace tendral::shell::links
