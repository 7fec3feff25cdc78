/*
 * Shows a reminder to check that newly received OPs are activated, and closes it after five
 * seconds or at a left or right click, whichever comes first.
 */
#include <chrono>

#include "cuvela/cuvela.h"
#include "shared/dialog.h"

namespace cuvela {

void WINNOOLVIDAR() {
  Dialog window{""};
  // Holds the window by reference, so it is good only while this function runs.
  const Handler close = [&window] { window.close(); };
  window.setTimer(std::chrono::seconds{5}, close);
  window.onClick(close);
  window.onRightClick(close);
  window.run(Rows{
      label("SI DURANTE EL PRESENTE PERIODO HA RECIBIDO NUEVAS OPs. ").style(Style::Heading).align(Align::Centre),
      label("NO OLVIDE VERIFICAR QUE LAS MISMAS ESTEN  \"ACTIVADAS\"")
          .style(Style::Title)
          .colour(Colour::Red)
          .align(Align::Centre),
      label("EVITE DÉBITOS").style(Style::Heading).align(Align::Centre),
  });
}

}  // namespace cuvela
