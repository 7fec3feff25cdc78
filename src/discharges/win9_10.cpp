/*
 * Puts up a notice, with sixty seconds as its time, when a discharge comes from a change of
 * modality, and gives the two steps to follow. Their order matters: the D.E.M. prints only from a
 * discharge record, so it has to be printed before the patient is readmitted. Nothing here prints
 * or readmits; the function just builds rows for showTimedNotice.
 */
#include "cuvela/cuvela.h"
#include "discharges/timed_notice.h"

namespace cuvela {

void WIN9_10() {
  // The steps stand in from the text around them.
  const auto step = [](std::string text) {
    return Line{label("").width(4), label(std::move(text)).style(Style::Title), stretch()};
  };
  const auto warning = [](std::string text) {
    return label(std::move(text)).style(Style::Heading).colour(Colour::Red);
  };
  showTimedNotice("", std::chrono::seconds{60},
                  Rows{
                      label("ATENCIÓN  !!").style(Style::Banner).align(Align::Centre),
                      label("Ud. está generando una baja por cambio de modalidad").style(Style::Title),
                      label("Siga los siguientes pasos:").style(Style::Heading),
                      step("1. IMPRIMA PRIMERO EL D.E.M"),
                      step("2. REINGRESE AL PACIENTE"),
                      warning("Respete el orden indicado debido a que los DEM solo pueden imprimirse sobre registros "
                              "de baja"),
                      warning("Al estar el paciente re-ingresado NO PODRÁ IMPRIMIR EL DEM"),
                      label("MUCHAS GRACIAS ").style(Style::Heading).align(Align::Right),
                  });
}

}  // namespace cuvela
