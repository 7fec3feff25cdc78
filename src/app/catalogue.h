#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace cuvela {

/// What a procedure shows, for whoever goes through all of one kind.
enum class Kind : std::uint8_t {
  List,    ///< records in rows, whose form opens on Change or Insert; some open straight into it
  Window,  ///< a window of its own: a launcher, a question, a notice
  Report,  ///< prints into the preview
  Form,    ///< a form or a question that only other windows open, over what they leave in the buffers
};

/// What must stand in the record buffers before a procedure opens, as the window that opens it leaves them.
enum class Needs : std::uint8_t {
  Nothing,
  CurrentCentre,  ///< a current centre that exists
  Patient,        ///< a patient of the current centre in PAC, as the patient list leaves it
  Centre,         ///< a centre in CEN, as the centres' list leaves it
  TransitOrder,   ///< a transit order in OPT, as their list leaves it
};

/// A procedure with a window or a report.
struct Procedure {  // NOLINT(clang-analyzer-optin.performance.Padding): some seventy rows, fields in column order
  std::string_view name;
  Kind kind;
  /// Opens it over what `needs` names; none for a form.
  void (*open)() = nullptr;
  Needs needs = Needs::Nothing;
  /// The path of its menu item with its accelerators, "&Tablas/PA&MI/&Sucursales"; empty when it has none.
  std::string_view menu = {};
  /// Whether a line stands before its item, or before the submenu that its item opens.
  bool lineBefore = false;
};

/// Every such procedure of the library; those of the main menus first, in the menus' order. The menus, the gallery and
/// the tests that go through every list, window or report take them from here.
std::span<const Procedure> catalogue();

}  // namespace cuvela
