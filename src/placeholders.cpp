// Stand-ins for the procedures that are not built yet, so that their callers link.
#include <string>
#include <string_view>

#include "cuvela/cuvela.h"
#include "runtime/ui/message.h"

namespace cuvela {
namespace {

void notBuiltYet(std::string_view name) { notice(std::string{name} + ": todavía no está disponible."); }

}  // namespace

// clang-format off

// centres
// end of centres

// reports
void MENUIMP(const PatientKey&, DayNumber, int) { notBuiltYet("MENUIMP"); }
void DRI(const PatientKey&, bool) { notBuiltYet("DRI"); }
void DEM(const PatientKey&, int, int, DayNumber) { notBuiltYet("DEM"); }
void RCP(const PatientKey&, bool) { notBuiltYet("RCP"); }
void HC(const PatientKey&, bool) { notBuiltYet("HC"); }
void HC_SELEC(const PatientKey&, bool) { notBuiltYet("HC_SELEC"); }
void LAB(const PatientKey&, bool) { notBuiltYet("LAB"); }
void ECORENAL(const PatientKey&, bool) { notBuiltYet("ECORENAL"); }
void REPINFPSICO(const PatientKey&, bool) { notBuiltYet("REPINFPSICO"); }
void REPINFAMBIENTAL(const PatientKey&, bool) { notBuiltYet("REPINFAMBIENTAL"); }
void REPINFAMBIENTALOLD(const PatientKey&, bool) { notBuiltYet("REPINFAMBIENTALOLD"); }
void IMPCPD(const PatientKey&, DayNumber) { notBuiltYet("IMPCPD"); }
void DATOSCENTRO(int) { notBuiltYet("DATOSCENTRO"); }
// end of reports

// discharges
void OPTRANSITO(int) { notBuiltYet("OPTRANSITO"); }
// end of discharges

// orders
// end of orders

// clang-format on

}  // namespace cuvela
