#include "app/menus.h"

#include <algorithm>
#include <stdexcept>

#include "app/catalogue.h"
#include "cuvela/cuvela.h"
#include "dorvane/patients.h"
#include "peltrix/tables.h"
#include "runtime/values/strings.h"
#include "shared/dialog.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

MenuItem menu(std::string caption, std::vector<MenuItem> items) { return {std::move(caption), {}, std::move(items)}; }

const MenuItem line;

void chooseCurrentCentre() { (void)tables::centres().choose(GLO.Cuenta); }

/// A procedure that works on one patient, or on one centre's data, makes no sense before there is a centre.
Handler inCurrentCentre(Handler procedure) {
  return [procedure = std::move(procedure)] {
    const Read centre = Centros.exists(is(CEN.CodigoCentro, GLO.Cuenta));
    if (centre.found()) return procedure();
    if (centre.missing()) notice("Primero agregue un centro en Archivos / Centros de Diálisis.");
    tellIfFailed(centre, Centros);
  };
}

/// A procedure's menu item does first what the procedure needs: one that works on a patient asks for the patient.
Handler itemOf(const Procedure& procedure) {
  switch (procedure.needs) {
    case Needs::Nothing: return procedure.open;
    case Needs::CurrentCentre: return inCurrentCentre(procedure.open);
    case Needs::Patient:
      return inCurrentCentre([open = procedure.open] {
        Pacientes.clear();
        if (call(Request::Select, PACIENTES)) open();
      });
    case Needs::Centre:
    case Needs::TransitOrder: break;
  }
  throw std::logic_error{concat("No menu item can open ", procedure.name, ": only its list can.")};
}

/// Puts an item at its path, opening the submenus on the way, with a line before the first thing that it adds.
void place(std::vector<MenuItem>& menus, std::string_view path, bool lineBefore, Handler action) {
  std::vector<MenuItem>* items = &menus;
  const auto add = [&](MenuItem item) {
    if (lineBefore) items->push_back(line);
    lineBefore = false;
    items->push_back(std::move(item));
    return std::prev(items->end());
  };
  for (std::size_t slash = 0; (slash = path.find('/')) != std::string_view::npos; path.remove_prefix(slash + 1)) {
    const std::string caption{path.substr(0, slash)};
    auto submenu = std::ranges::find(*items, caption, &MenuItem::caption);
    if (submenu == items->end()) submenu = add(menu(caption, {}));
    items = &submenu->items;
  }
  if (std::ranges::find(*items, path, &MenuItem::caption) != items->end()) {
    throw std::logic_error{concat("Two menu items at ", path, ".")};
  }
  add({std::string{path}, std::move(action)});
}

}  // namespace

std::vector<MenuItem> mainMenus(Handler quit) {
  std::vector<MenuItem> menus;
  for (const Procedure& procedure : catalogue()) {
    if (!procedure.menu.empty()) place(menus, procedure.menu, procedure.lineBefore, itemOf(procedure));
  }
  place(menus, "&Archivos/&Elegir Centro Actual", false, chooseCurrentCentre);
  place(menus, "&Archivos/&Salir", true, std::move(quit));
  return menus;
}

}  // namespace cuvela
