# Build settings shared by the desktop program and the web build.
#
# Every remote service the program talks to, and the key that update packages
# must be signed with, is chosen here when the build is configured
# (cmake -DTENDRAL_API_ORIGIN=https://api.example.com ...), never written into
# the code. The defaults point at the local stand-in of the remote services
# (node standin/src/server.mjs) and agree with web/.env.
#
# The services the web application calls are origins (scheme, host, optional
# port); the desktop's content security policy allows exactly those. The voice
# service is the origin of its WebSocket (ws or wss), the only socket the page
# opens besides the hosted project's. The update download host and the
# official-link hosts are bare host names, always reached over https.
#
# The desktop side reads them from the generated header config/build_settings.hpp
# (target tendral_build_settings); the web build receives the ones it reads
# under its own names, see tendral_web_build_settings below.

set(TENDRAL_API_ORIGIN "http://127.0.0.1:8787" CACHE STRING
  "Origin of the remote API server (http or https, host, optional port)")
set(TENDRAL_HOSTED_PROJECT_ORIGIN "http://127.0.0.1:8787" CACHE STRING
  "Origin of the hosted authentication and data project (http or https, host, optional port)")
set(TENDRAL_HOSTED_PUBLISHABLE_KEY "standin-publishable-key" CACHE STRING
  "Public (publishable) key of the hosted project; it ships inside the web application")
set(TENDRAL_SUPPORT_ORIGIN "http://127.0.0.1:3100" CACHE STRING
  "Origin of the tenant-support service (http or https, host, optional port)")
# The stand-in signs agent addresses on its tenant-support port; production is wss://api.elevenlabs.io.
set(TENDRAL_VOICE_ORIGIN "ws://127.0.0.1:3100" CACHE STRING
  "Origin of the voice service's conversation socket (ws or wss, host, optional port)")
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

set(TENDRAL_ORIGIN_SETTINGS TENDRAL_API_ORIGIN TENDRAL_HOSTED_PROJECT_ORIGIN TENDRAL_SUPPORT_ORIGIN)
set(TENDRAL_SOCKET_ORIGIN_SETTINGS TENDRAL_VOICE_ORIGIN)
set(TENDRAL_HOST_SETTINGS
  TENDRAL_DOWNLOAD_HOST TENDRAL_DIAN_MICROSITE_HOST TENDRAL_DIAN_CATALOG_TEST_HOST
  TENDRAL_DIAN_CATALOG_PRODUCTION_HOST TENDRAL_DIAN_MAIN_SITE_HOST TENDRAL_CERTIFICATE_VENDOR_HOST)

# A value that carried a path, a quote or a blank would silently change the
# security policy or the addresses built from it.
set(tendral_host_pattern "[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?")
function(tendral_check_origin setting scheme example)
  set(value "${${setting}}")
  set(value_is_bad FALSE)
  set(port "")
  if(value MATCHES "^${scheme}s?://${tendral_host_pattern}(:([1-9][0-9]*))?$")
    set(port "${CMAKE_MATCH_3}")
  else()
    set(value_is_bad TRUE)
  endif()
  if(value_is_bad OR port GREATER 65535)
    message(FATAL_ERROR "${setting} must be an origin: ${scheme}:// or ${scheme}s://, a host name and an optional port "
                        "(for example ${example}), with no path, no trailing slash and no quote; got '${value}'")
  endif()
endfunction()
foreach(setting IN LISTS TENDRAL_ORIGIN_SETTINGS)
  tendral_check_origin(${setting} http "https://api.example.com or http://127.0.0.1:8787")
endforeach()
foreach(setting IN LISTS TENDRAL_SOCKET_ORIGIN_SETTINGS)
  tendral_check_origin(${setting} ws "wss://api.elevenlabs.io or ws://127.0.0.1:3100")
endforeach()
foreach(setting IN LISTS TENDRAL_HOST_SETTINGS)
  if(NOT "${${setting}}" MATCHES "^${tendral_host_pattern}$")
    message(FATAL_ERROR "${setting} must be a bare host name (no scheme, port or path), got '${${setting}}'")
  endif()
endforeach()
if(NOT "${TENDRAL_HOSTED_PUBLISHABLE_KEY}" MATCHES "^[A-Za-z0-9._-]+$")
  message(FATAL_ERROR "TENDRAL_HOSTED_PUBLISHABLE_KEY must be letters, digits, '.', '_' or '-', "
                      "got '${TENDRAL_HOSTED_PUBLISHABLE_KEY}'")
endif()
if(NOT "${TENDRAL_UPDATE_PUBKEY}" MATCHES "^[A-Za-z0-9+/]+=*$")
  message(FATAL_ERROR "TENDRAL_UPDATE_PUBKEY must be standard base64")
endif()

# The settings the web application reads, as pairs of its variable name and the
# setting that fills it. The one list, so the embedded application calls exactly
# the origins the desktop's policy allows, and its official links name the same
# pages as the desktop's link table.
set(tendral_web_build_settings
  VITE_REMOTE_API_BASE_URL TENDRAL_API_ORIGIN
  VITE_HOSTED_PROJECT_URL TENDRAL_HOSTED_PROJECT_ORIGIN
  VITE_HOSTED_PUBLISHABLE_KEY TENDRAL_HOSTED_PUBLISHABLE_KEY
  VITE_TENANT_SUPPORT_BASE_URL TENDRAL_SUPPORT_ORIGIN
  VITE_DIAN_MICROSITE_HOST TENDRAL_DIAN_MICROSITE_HOST
  VITE_DIAN_CATALOG_TEST_HOST TENDRAL_DIAN_CATALOG_TEST_HOST
  VITE_DIAN_CATALOG_PRODUCTION_HOST TENDRAL_DIAN_CATALOG_PRODUCTION_HOST
  VITE_DIAN_MAIN_SITE_HOST TENDRAL_DIAN_MAIN_SITE_HOST
  VITE_CERTIFICATE_VENDOR_HOST TENDRAL_CERTIFICATE_VENDOR_HOST)

# The same as "NAME=value" items, for `cmake -E env` around the web build.
set(tendral_web_build_environment "")
set(pairs ${tendral_web_build_settings})
while(pairs)
  list(POP_FRONT pairs web_name setting)
  list(APPEND tendral_web_build_environment "${web_name}=${${setting}}")
endwhile()

# Written only when a value changes, so the web build can depend on it and is
# redone when the build is configured with other services.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(tendral_web_build_settings_file ${CMAKE_BINARY_DIR}/web-build-settings.env)
  list(JOIN tendral_web_build_environment "\n" web_settings_text)
  file(CONFIGURE OUTPUT ${tendral_web_build_settings_file} CONTENT "${web_settings_text}\n" @ONLY)
endif()
