/*
 * Holds Spanish texts shown to the operator, fixed ones as constants and one that is completed
 * with the platform's reason.
 */
#pragma once
// The operator-facing texts of the official-link and printing commands.

#include <string>
#include <string_view>

namespace tendral::shell::links::messages {

inline constexpr std::string_view link_not_allowed = "El enlace solicitado no está autorizado.";
inline constexpr std::string_view browser_not_opened = "No pudimos abrir el navegador predeterminado.";
inline constexpr std::string_view main_window_missing = "No encontramos la ventana principal para imprimir.";

// The description is appended unchanged, so "sin impresora" gives "No pudimos abrir la impresión:
// sin impresora".
inline std::string print_not_opened(std::string_view platform_description) {
  return "No pudimos abrir la impresión: " + std::string(platform_description);
}

}  // namespace tendral::shell::links::messages
