# Build settings shared by the desktop program and the web build.
#
# Every remote host the program talks to, and the key that update packages
# must be signed with, is chosen here when the build is configured
# (cmake -DTENDRAL_API_HOST=... ), never written into the code. Hosts are bare
# names: no scheme, no port, no path.
#
# The desktop side reads them from the generated header config/build_settings.hpp
# (target tendral_build_settings); the web build receives each one as an
# environment variable of the same name with the prefix VITE_
# (VITE_TENDRAL_API_HOST, ...), see tendral_web_build_environment below.

set(TENDRAL_API_HOST "api.tendral.com.co" CACHE STRING
  "Host of the remote API server (https)")
set(TENDRAL_SUPPORT_HOST "soporte.tendral.com.co" CACHE STRING
  "Host of the tenant-support service (https)")
set(TENDRAL_VOICE_API_HOST "api.elevenlabs.io" CACHE STRING
  "API host of the voice service (wss)")
set(TENDRAL_SUPABASE_DOMAIN "supabase.co" CACHE STRING
  "Domain whose subdomains serve the hosted database service (https and wss)")
set(TENDRAL_DOWNLOAD_HOST "descargas.tendral.com.co" CACHE STRING
  "Host that publishes the update manifest /latest.json (https)")
# Base64 of the two-line minisign public-key file of the release signing key.
set(TENDRAL_UPDATE_PUBKEY
  "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgNDI0N0E4RjU4ODYyM0MzOQpSV1E1UEdLSTlhaEhRcS9Pa1dmd0FXOUNhaW9xRXZVNzkxeVltUUZIcFhDRTM1WUpEb0FTa3NQcQo="
  CACHE STRING "Public key that update packages must verify against (base64 of the minisign .pub file)")
set(TENDRAL_DIAN_MICROSITE_HOST "micrositios.dian.gov.co" CACHE STRING
  "Host of the tax authority's electronic-invoicing micro-site")
set(TENDRAL_DIAN_CATALOG_TEST_HOST "catalogo-vpfe-hab.dian.gov.co" CACHE STRING
  "Host of the tax authority's invoicing catalogue, enablement environment")
set(TENDRAL_DIAN_CATALOG_PRODUCTION_HOST "catalogo-vpfe.dian.gov.co" CACHE STRING
  "Host of the tax authority's invoicing catalogue, production environment")
set(TENDRAL_DIAN_MAIN_SITE_HOST "www.dian.gov.co" CACHE STRING
  "Host of the tax authority's main web site")
set(TENDRAL_CERTIFICATE_VENDOR_HOST "tiendaweb.andesscd.com.co" CACHE STRING
  "Host of the digital-certificate vendor's shop")

set(TENDRAL_HOST_SETTINGS
  TENDRAL_API_HOST TENDRAL_SUPPORT_HOST TENDRAL_VOICE_API_HOST TENDRAL_SUPABASE_DOMAIN
  TENDRAL_DOWNLOAD_HOST TENDRAL_DIAN_MICROSITE_HOST TENDRAL_DIAN_CATALOG_TEST_HOST
  TENDRAL_DIAN_CATALOG_PRODUCTION_HOST TENDRAL_DIAN_MAIN_SITE_HOST TENDRAL_CERTIFICATE_VENDOR_HOST)

# A host that carried a scheme, a port, a path or a quote would silently change
# the security policy or the addresses built from it.
foreach(setting IN LISTS TENDRAL_HOST_SETTINGS)
  if(NOT "${${setting}}" MATCHES "^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$")
    message(FATAL_ERROR "${setting} must be a bare host name, got '${${setting}}'")
  endif()
endforeach()
if(NOT "${TENDRAL_UPDATE_PUBKEY}" MATCHES "^[A-Za-z0-9+/]+=*$")
  message(FATAL_ERROR "TENDRAL_UPDATE_PUBKEY must be standard base64")
endif()

# The settings as "VITE_<name>=<value>" items, for `cmake -E env` around the web build.
set(tendral_web_build_environment "")
foreach(setting IN LISTS TENDRAL_HOST_SETTINGS ITEMS TENDRAL_UPDATE_PUBKEY)
  list(APPEND tendral_web_build_environment "VITE_${setting}=${${setting}}")
endforeach()
