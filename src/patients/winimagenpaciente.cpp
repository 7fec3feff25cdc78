/*
 * Shows a patient's photo with the name below it, in a window that closes when it is clicked.
 */
#include "cuvela/cuvela.h"
#include "shared/dialog.h"

namespace cuvela {

void WINIMAGENPACIENTE(std::string_view photoPath, std::string_view patientName) {
  const Text<100> path{photoPath};
  const Text<50> name{patientName};
  Dialog window{""};
  window.onClick([&] { window.close(); });
  window.run(Rows{image(path).width(64).lines(28), label(name.text()).style(Style::Data).align(Align::Centre)});
}

}  // namespace cuvela
