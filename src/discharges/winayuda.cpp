/*
 * Puts up help, with thirty seconds as its time, on how to type an affiliate number: all the
 * digits the coverage asks for, zeros added at the front, no blanks, dashes or slashes, and a
 * letter, if there is one, first. It is text only and checks no number.
 */
#include "cuvela/cuvela.h"
#include "discharges/timed_notice.h"

namespace cuvela {

void WINAYUDA() {
  // One sentence can run over two labels, so new wording has to be split by hand.
  showTimedNotice(
      "FORMACION DEL NRO. DE AFILIADO", std::chrono::seconds{30},
      Rows{
          label(
              "Ingrese el nro completo del afiliado, con la cantidad de dígitos requerida por la cobertura, si fuera "),
          label("necesario agregue tantos ceros(0) - AL PRINCIPIO - como dígitos corresponda para completar dicho "
                "número"),
          label("NO DEJE ESPACIOS EN BLANCO, NI AL PRINCIPIO NI INTERMEDIOS. NO INGRESE GUIONES NI BARRAS"),
          label("Solo Nros. como se muestra en el siguiente Ejemplo").style(Style::Heading),
          label("Por Ejemplo: 15598765687600").style(Style::Title).align(Align::Centre),
          label("Si el nro. de afiliado posee letra, ingresela al principio, sin dejar espacios en blanco entre la "
                "misma y el nro."),
          label("Por Ejemplo: A15598765687600").style(Style::Title).align(Align::Centre),
          label("   Muchas Gracias").align(Align::Right),
      });
}

}  // namespace cuvela
